/*
 * Tests that the hangar mode builds its window with the day or the night picture set, and that the
 * mission log and inventory screens are built over a resting hangar. Before the game is prepared,
 * the fixture writes one-colour bitmaps into its data folder so that each screen finds its
 * pictures. The night flag is a global: each case sets it before entering the hangar, and TearDown
 * puts it back to zero. Modes are always entered and left in pairs, and the overlay test suspends
 * the hangar before each overlay and resumes it afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Drovane/files/ProgramResourceTable.h"
#include "PreparedGameFixture.h"
#include "game/world/WorldGlobals.h"
#include "imagefiles/BmpWriter.h"
#include "imagefiles/GamePalette.h"
#include "platform/system/Process.h"
#include "screens/dialogs/MessageBoxButtons.h"
#include "screens/dialogs/MessageBoxWindow.h"
#include "screens/hangar/HangarWindow.h"
#include "shell/app/GameAppDisplay.h"
#include "shell/app/GameAppModes.h"

using namespace platform;

namespace {

// A prepared game in a window over a data set holding the hangar's plain panoramas, with
// the program's generated hot spots.
class GameAppHangarTest : public PreparedGame<CGameApp> {
protected:
  void SetUp() override {
    PreparedGame::SetUp();
    // The resource file is a process-wide setting, so TearDown clears it again for later tests.
    SetResourceFile(ToGamePath(HALVORINE_RESOURCES));
    gNightFlag = 0;
    // Each bitmap is filled with its own palette index (20 to 25), so no two pictures have the
    // same pixels.
    WritePlainBitmap("dhangar.bmp", 984, 480, 20);
    WritePlainBitmap("nhangar.bmp", 984, 480, 21);
    WritePlainBitmap("mssnlog.bmp", 640, 480, 22);
    WritePlainBitmap("invntory.bmp", 640, 480, 23);
    // The hangar's boxes by day and by night, drawn with their own pictures.
    for (const char* box : {"MBox2d.bmp", "MBox2.bmp"}) WritePlainBitmap(box, 420, 320, 24);
    for (const char* button : {"button2d.bmp", "button2.bmp"}) WritePlainBitmap(button, 80, 24, 25);
    // The pictures are written first because preparing the game may read them.
    ASSERT_NO_FATAL_FAILURE(Prepare(false));
  }
  void TearDown() override {
    PreparedGame::TearDown();
    // The night flag is reset after the base teardown, so no later test starts in night mode.
    gNightFlag = 0;
    SetResourceFile("");
  }

  // Writes a width by height bitmap filled with one palette index under data/bmp, using the game
  // palette as its colour table. The width is cast to size_t before multiplying, so the pixel
  // count is worked out in size_t rather than int32_t.
  void WritePlainBitmap(const std::string& name, int32_t width, int32_t height, uint8_t index) {
    const GamePaletteColours& palette = GamePalette();
    const std::vector<uint8_t> bytes = WriteBmp(width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height, index),
                                                std::vector<Rgb>(palette.begin(), palette.end()));
    files.folder.Write("data/bmp/" + name, std::string(bytes.begin(), bytes.end()));
  }
};

// The box picture is chosen by the night flag when the hangar is entered: 0 gives MBox2d.bmp and 1
// gives MBox2.bmp.
TEST_F(GameAppHangarTest, TheHangarsWindowGivesTheBoxesTheDayOrNightLook) {
  struct Case {
    int32_t night;
    const char* box;
  } const cases[] = {{0, "MBox2d.bmp"}, {1, "MBox2.bmp"}};
  for (const Case& c : cases) {
    gNightFlag = c.night;
    ASSERT_EQ(app->EnterMode(kModeHangar), 1);
    ASSERT_NE(RootChild(kHangarWindowId), nullptr);
    // Entering the hangar loads its screen's palette along with the window.
    EXPECT_TRUE(app->Modes().mHangarScreen.HasPalette());
    // A message box opened while the hangar is up takes its picture from the day or night choice
    // made on entry.
    MessageBoxWindow* box = app->ShowMessageBox(2010, "Saved.", kBoxOk);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->mImageFileName, c.box) << c.night;
    box->Close();
    app->LeaveMode(kModeHangar);
    // Leaving the hangar clears the day flag pointer and removes the window, so the next case
    // enters from scratch.
    EXPECT_EQ(app->Modes().mpHangarDayFlag, nullptr);
    EXPECT_EQ(RootChild(kHangarWindowId), nullptr);
  }
}

// The screens over the hangar come with their windows and their pictures' colours, and
// go with them; the hangar rests under them.
TEST_F(GameAppHangarTest, TheLogAndTheInventoryAreBuiltOverTheRestingHangar) {
  app->EnterMode(kModeHangar);
  GraphicWindow* hangar = RootChild(kHangarWindowId);
  struct Case {
    int32_t mode;
    int32_t windowId;
    ScreenHolder* holder;
  } const cases[] = {{kModeMissionLog, 2104, &app->Modes().mMissionLogScreen},
                     {kModeInventory, 2103, &app->Modes().mInventoryScreen}};
  for (const Case& c : cases) {
    // The hangar is suspended before the overlay is entered and resumed only after the overlay is
    // left, with the display's screen buffer. Doing the steps in this order is what hides the
    // hangar and then shows it again.
    app->Modes().mHangarScreen.Suspend();
    ASSERT_EQ(app->EnterMode(c.mode), 1);
    ASSERT_NE(RootChild(c.windowId), nullptr) << c.mode;
    // While the overlay is up, the hangar window stays in the tree with mVisible at 0.
    EXPECT_EQ(hangar->mVisible, 0);
    EXPECT_TRUE(c.holder->LoadPalette()) << c.mode;
    app->LeaveMode(c.mode);
    app->Modes().mHangarScreen.Resume(app->Display().mpScreenBuffer);
    EXPECT_EQ(RootChild(c.windowId), nullptr) << c.mode;
    EXPECT_EQ(hangar->mVisible, 1);
  }
  app->LeaveMode(kModeHangar);
}

}  // namespace
