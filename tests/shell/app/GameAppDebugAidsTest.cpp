/*
 * Checks the debug aids the game shows and writes: the palette view drawn over the screen and the
 * PCX screenshots of the 3D view's frame. The fixture makes the game without preparing it, so each
 * test calls Prepare itself. It points the data roots at the test folder. It also resets the
 * global view frame buffer and view sizes in TearDown, because the tests set those directly.
 * Pixels are read back by locking the screen buffer. Screenshots are decoded and compared row by
 * row against the frame buffer, with the pitch padding removed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Drovane/files/DataPaths.h"
#include "Drovane/graphics/PaletteViewBuffer.h"
#include "Drovane/graphics/ScreenBuffer.h"
#include "PreparedGameFixture.h"
#include "pel3d/math/ViewFrameBuffer.h"
#include "platform/display/SystemPalette.h"
#include "platform/system/Clock.h"
#include "platform/window/MessageQueue.h"
#include "shell/app/GameAppDisplay.h"
#include "shell/app/GameAppModes.h"
#include "support/PcxDecoder.h"

namespace {

// The game made, not started, over the test's folders; a test that needs it prepares it.
class GameAppDebugAidsTest : public PreparedGame<CGameApp> {
protected:
  // MakeApp gets an empty string here, and the data paths are rooted in the test folder's program
  // and data directories. Tests that need a running display call Prepare(false).
  void SetUp() override {
    PreparedGame::SetUp();
    MakeApp("");
    gDataPaths.SetRoots(files.folder.Game("program"), files.folder.Game("data"));
  }
  // The view frame buffer and the render and display sizes are globals, set directly by the
  // screenshot tests. Clearing them keeps a freed or test-owned buffer from reaching the next
  // test.
  void TearDown() override {
    PreparedGame::TearDown();
    gViewFrameBuffer.pixels = nullptr;
    SetViewRenderSize(0, 0, 0);
    ResetViewDisplaySize();
  }

  // The read is done between Lock and Unlock, and a failed lock shows up as a test failure. The
  // row offset uses the buffer's stride, not its width.
  uint8_t ScreenPixel(int32_t x, int32_t y) {
    EXPECT_GT(app->Display().mpScreenBuffer->Lock(), 0);
    const uint8_t pixel = app->Display().mpScreenBuffer->mpBits[y * app->Display().mpScreenBuffer->mStride + x];
    app->Display().mpScreenBuffer->Unlock();
    return pixel;
  }

  // The frame's rows without the bytes between them.
  static std::vector<uint8_t> Rows(const uint8_t* pixels, int32_t width, int32_t height, int32_t pitch) {
    std::vector<uint8_t> rows;
    // With width 20 and pitch 24, each row copies 20 bytes and skips 4, so a 10-row frame gives
    // 200 bytes.
    for (int32_t y = 0; y < height; ++y) rows.insert(rows.end(), pixels + y * pitch, pixels + y * pitch + width);
    return rows;
  }
  // Screenshots land in this subfolder of the test folder's game root.
  std::string WrittenFile(const std::string& name) { return files.folder.Read("xdg/halvorine/" + name); }

};

TEST_F(GameAppDebugAidsTest, ThePaletteViewIsDrawnAfterTheModeStepWhileSwitchedOn) {
  ASSERT_NO_FATAL_FAILURE(Prepare(false));
  EXPECT_EQ(app->Display().mpPaletteView, nullptr);

  // A stack holding only the no-op mode makes RunMode draw nothing of its own, so any change on
  // the screen comes from the palette view.
  app->Modes().mModeStack = {kModeNoOperation};
  app->ExecuteCommand(kCommandPaletteView);
  ASSERT_NE(app->Display().mpPaletteView, nullptr);
  // The screen is filled with colour 3, so pixels the view leaves alone read 3.
  app->Display().mpScreenBuffer->FillRect(3, nullptr);
  app->RunMode();
  // (9, 9) still reads the fill, and (610, 450) reads it too. The view therefore covers (10, 10)
  // through (609, 449).
  EXPECT_EQ(ScreenPixel(9, 9), 3);
  EXPECT_EQ(ScreenPixel(10, 10), 0);     // swatch 0
  EXPECT_EQ(ScreenPixel(110, 10), 44);   // swatch 44 at (100, 0)
  EXPECT_EQ(ScreenPixel(519, 369), 255); // swatch 255 at (500, 350)
  EXPECT_EQ(ScreenPixel(609, 449), 255); // the view's background
  EXPECT_EQ(ScreenPixel(610, 450), 3);

  // The view is kept so its address can be compared after it is switched off and on again.
  const PaletteViewBuffer* view = app->Display().mpPaletteView.get();
  // When the view is switched off, RunMode leaves the fill untouched where the swatches were drawn
  // before.
  app->TogglePaletteView();
  app->Display().mpScreenBuffer->FillRect(3, nullptr);
  app->RunMode();
  EXPECT_EQ(ScreenPixel(10, 10), 3);
  EXPECT_EQ(ScreenPixel(110, 10), 3);
  app->TogglePaletteView();
  EXPECT_EQ(app->Display().mpPaletteView.get(), view);  // made once
  // FinishGame returns 0 and releases the view.
  EXPECT_EQ(app->FinishGame(), 0u);
  EXPECT_EQ(app->Display().mpPaletteView, nullptr);
}

// A display switch takes the view down with the surfaces and builds it again, before the
// screen has its palette back: it shows the system palette then.
TEST_F(GameAppDebugAidsTest, APaletteViewSwitchedOnSurvivesADisplaySwitch) {
  ASSERT_NO_FATAL_FAILURE(Prepare(false));
  app->Modes().mModeStack = {kModeNoOperation};
  // The view is switched on without a RunMode first, then the display is switched.
  // ToggleScreenMode is expected to return 1 and rebuild the view.
  app->TogglePaletteView();
  ASSERT_EQ(app->ToggleScreenMode(), 1);
  ASSERT_NE(app->Display().mpPaletteView, nullptr);
  platform::PaletteEntry system[256];
  ASSERT_TRUE(platform::GetSystemPaletteEntries(0, 256, system));
  // A palette colour is packed as red << 16 | green << 8 | blue. Entry 250 must equal the system
  // palette's entry at that index.
  EXPECT_EQ(app->Display().mpPaletteView->mColors[250],
            uint32_t{system[250].red} << 16 | system[250].green << 8 | system[250].blue);
  app->Display().mpScreenBuffer->FillRect(3, nullptr);
  app->RunMode();
  EXPECT_EQ(ScreenPixel(110, 10), 44);

  // When the view is off during a switch, none is built.
  app->TogglePaletteView();
  ASSERT_EQ(app->ToggleScreenMode(), 1);
  EXPECT_EQ(app->Display().mpPaletteView, nullptr);
  app->FinishGame();
}

TEST_F(GameAppDebugAidsTest, ScreenshotsSaveTheViewsFrameInEitherDisplaySize) {
  // The full-size frame is 24 by 10. The reduced render frame is 16 by 6, with values 200 to 202
  // so it can never pass for the full one.
  std::vector<uint8_t> full(24 * 10), render(16 * 6);
  for (size_t i = 0; i < full.size(); ++i) full[i] = static_cast<uint8_t>(i * 7);
  for (size_t i = 0; i < render.size(); ++i) render[i] = static_cast<uint8_t>(200 + i % 3);
  // Screenshots are taken only with flight on the mode stack.
  app->Modes().mModeStack.push_back(kModeFlight);

  gViewFrameBuffer.pixels = full.data();
  // The render is 5 by 3 with pitch 16. The display is 20 by 10 with pitch 24, in full-size mode.
  SetViewRenderSize(5, 3, 16);
  SetViewDisplaySize(kViewModeFullSize, 20, 10, 24);
  app->ExecuteCommand(kCommandScreenshot);
  DecodedPcx decoded;
  // The first screenshot is numbered 00 and the next 01.
  ASSERT_TRUE(DecodePcx(WrittenFile("screen00.pcx"), decoded));
  EXPECT_EQ(decoded.width, 20);
  EXPECT_EQ(decoded.height, 10);
  // In full-size mode the picture is the display size, 20 by 10, taken from the 24-pitch frame.
  EXPECT_EQ(decoded.pixels, Rows(full.data(), 20, 10, 24));

  gViewFrameBuffer.pixels = render.data();
  // The same display size in reduced mode instead gives a picture of the render size, 5 by 3,
  // taken from the 16-pitch render buffer.
  SetViewDisplaySize(kViewModeReduced, 20, 10, 24);
  app->ExecuteCommand(kCommandScreenshot);
  ASSERT_TRUE(DecodePcx(WrittenFile("screen01.pcx"), decoded));
  EXPECT_EQ(decoded.width, 5);
  EXPECT_EQ(decoded.height, 3);
  EXPECT_EQ(decoded.pixels, Rows(render.data(), 5, 3, 16));
}

// Outside flight the engine's frame pointer may point at buffers already freed: nothing
// reads it (AddressSanitizer would see a read) and nothing is written.
TEST_F(GameAppDebugAidsTest, ScreenshotsOutsideFlightWriteNothing) {
  // The pointer is left dangling on purpose: the buffer is freed once the frame pointer and sizes
  // are set.
  auto freed = std::make_unique<std::vector<uint8_t>>(64 * 64, 1);
  gViewFrameBuffer.pixels = freed->data();
  SetViewRenderSize(64, 64, 64);
  freed.reset();
  // No screenshot is taken in startup, main menu or hangar.
  for (int32_t mode : {kModeStartup, kModeMainMenu, kModeHangar}) {
    app->Modes().mModeStack = {mode};
    app->ExecuteCommand(kCommandScreenshot);
  }
  // Flight lower in the stack with the hangar on top does not count as flight either.
  app->Modes().mModeStack = {kModeFlight, kModeHangar};
  app->ExecuteCommand(kCommandScreenshot);
  EXPECT_FALSE(files.folder.Exists("xdg/halvorine/screen00.pcx"));
}

}  // namespace
