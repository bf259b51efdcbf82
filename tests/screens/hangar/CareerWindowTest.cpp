/*
 * Tests the career selection window: up to three slots each show a city, its level and a preview
 * clip, hovering over an offered slot selects it, a press on the selected slot or Enter confirms
 * with 1001, and Escape cancels with 1002 only where cancelling is allowed. The fixture fills the
 * string table with city and level names and writes the pictures and the preview clips; the tests
 * watch the selected slot, the texts, frame pixels and the codes sent to a recording owner.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "Drovane/video/SmackerBuffer.h"
#include "Drovane/text/StringTable.h"
#include "Drovane/toolkit/TextWindow.h"
#include "game/career/CareerTable.h"
#include "platform/input/VirtualKeys.h"
#include "screens/hangar/CareerWindow.h"
#include "screens/ScreensFixture.h"
#include "support/VideoClips.h"

using namespace platform;

namespace {

constexpr uint8_t kLit = 70;
constexpr uint8_t kPlain = 71;
constexpr uint8_t kBackdrop = 72;

// The career selection over a 640 x 480 root: a plain background, a frame picture lit
// above row 360 and plain below, and a test clip as every city's preview.
class CareerWindowTest : public ScreensFixture {
protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    clock.counter = 1000000;
    InitCareerTable();
    for (int32_t row = 0; row < kCareerPlayableRows; ++row)
      gStringTable.Add(static_cast<uint32_t>(CareerCityTextId(row)), "City " + std::to_string(row));
    for (int32_t level = 0; level < 15; ++level)
      gStringTable.Add(static_cast<uint32_t>(CareerLevelTextId(level)), "Level " + std::to_string(level + 1));
    WritePlainBitmap("career.bmp", 640, 480, 20);
    WritePlainBitmap("buttonc.bmp", 240, 32, 30);
    // Rows from 360 down are kPlain and the rest kLit, so one pixel of a slot's frame tells which
    // half it was copied from.
    std::vector<uint8_t> frames(556 * 742, kLit);
    for (size_t i = 360 * 556; i < frames.size(); ++i) frames[i] = kPlain;
    WriteBitmap("carsel.bmp", 556, 742, frames);
    const std::vector<uint8_t> bytes = TestClipBytes(clip);
    // Only rows 0, 1, 2 and 5 get a preview file.
    for (int32_t row : {0, 1, 2, 5})
      folder.Write("data/smk/" + MakeCareerFileName(kCareerShortVideo, CareerCityAt(row).name),
                   std::string(bytes.begin(), bytes.end()));
    MakeRoot(640, 480);
  }

  // choices holds a city row per slot, -1 meaning none; cancelAllowed decides whether a Cancel
  // button is made.
  CareerWindow* Open(std::array<int32_t, 3> choices, int32_t cancelAllowed) {
    auto* window = new CareerWindow({0, 0, 640, 480}, kCareerWindowId, rootWindow, &owner, choices.data(), cancelAllowed);
    window->Initialize();
    return window;
  }
  std::vector<int32_t> Codes() const {
    std::vector<int32_t> codes;
    for (const auto& command : owner.commands) codes.push_back(command.code);
    return codes;
  }

  TestClip clip{200, 108, 3, 100000};
  RecordingReceiver owner;
};

TEST_F(CareerWindowTest, TheSlotsOfferedEndAtTheFirstMissingChoice) {
  struct Case {
    std::array<int32_t, 3> choices;
    int32_t slots;
  } const cases[] = {{{0, 1, 2}, 3}, {{0, 1, -1}, 2}, {{0, -1, 2}, 1}, {{0, -1, -1}, 1}};
  for (const Case& c : cases) EXPECT_EQ(CareerSlotCount(c.choices), c.slots) << c.choices[1] << c.choices[2];
}

TEST_F(CareerWindowTest, ThePointerOverASlotNotOfferedSelectsNothing) {
  CareerWindow* window = Open({0, 1, -1}, 1);
  // 350, 100 lies over slot 1; 100, 300 lies over slot 2, which is not offered here, so neither
  // the move nor the press there changes the selection or sends anything.
  manager.OnMouseMove(350, 100);
  EXPECT_EQ(window->mSelectedSlot, 1);
  manager.OnMouseMove(100, 300);
  EXPECT_EQ(window->mSelectedSlot, 1);
  manager.OnMouseDown(100, 300, 1);
  EXPECT_EQ(window->mSelectedSlot, 1);
  EXPECT_TRUE(owner.commands.empty());
  // SelectSlot returns 0 for a slot past the offered count and for -1, and leaves the selection as
  // it was.
  EXPECT_EQ(window->SelectSlot(2), 0);
  EXPECT_EQ(window->SelectSlot(-1), 0);
  EXPECT_EQ(window->mSelectedSlot, 1);
  delete window;
}

TEST_F(CareerWindowTest, HoveringSelectsAFirstClickSelectsAndASecondConfirms) {
  CareerWindow* window = Open({0, 1, 2}, 1);
  EXPECT_EQ(window->mSelectedSlot, 0);
  // Hovering alone moves the selection to slot 2; the first click on slot 1 only selects it, and a
  // second press on the selected slot confirms with 1001.
  manager.OnMouseMove(120, 300);
  EXPECT_EQ(window->mSelectedSlot, 2);
  manager.OnMouseDown(400, 100, 1);
  manager.OnMouseUp(400, 100, 1);
  EXPECT_EQ(window->mSelectedSlot, 1);
  EXPECT_TRUE(owner.commands.empty());
  manager.OnMouseDown(400, 100, 1);
  EXPECT_EQ(Codes(), std::vector<int32_t>{1001});
  EXPECT_EQ(owner.commands[0].id, kCareerWindowId);
  EXPECT_EQ(window->GetSelectedCity(), 1);
  delete window;
}

TEST_F(CareerWindowTest, EnterConfirmsAndEscCancelsOnlyWhereCancelIsAllowed) {
  for (int32_t cancelAllowed : {1, 0}) {
    owner.commands.clear();
    CareerWindow* window = Open({3, 4, 5}, cancelAllowed);
    EXPECT_EQ(window->FindChild(2) != nullptr, cancelAllowed == 1) << "the Cancel button";
    // Without Cancel the OK button moves from 327 to 380, and Escape sends nothing, so only
    // Enter's 1001 arrives.
    EXPECT_EQ(window->FindChild(1)->mRect.left, cancelAllowed ? 327 : 380);
    manager.OnKeyDown(VK_ESCAPE, 0);
    manager.OnKeyDown(VK_RETURN, 0);
    EXPECT_EQ(Codes(), cancelAllowed ? (std::vector<int32_t>{1002, 1001}) : std::vector<int32_t>{1001});
    delete window;
  }
}

TEST_F(CareerWindowTest, UnselectedFramesComeFromTheirPlainRows) {
  CareerWindow* window = Open({0, 1, 2}, 1);
  CBackBuffer& image = *window->mpImage;
  // The selected slot's frame is copied from the lit half and the others from the plain half;
  // selecting slot 1 swaps which bars are lit.
  EXPECT_EQ(PixelAt(image, 60, 100), kLit) << "slot 0's left bar";
  EXPECT_EQ(PixelAt(image, 320, 100), kPlain) << "slot 1's left bar";
  EXPECT_EQ(PixelAt(image, 60, 300), kPlain) << "slot 2's left bar";
  window->SelectSlot(1);
  EXPECT_EQ(PixelAt(image, 60, 100), kPlain);
  EXPECT_EQ(PixelAt(image, 320, 100), kLit);
  delete window;
}

TEST_F(CareerWindowTest, TheTextsNameTheSlotsCityAndLevel) {
  CareerWindow* window = Open({5, 0, -1}, 1);
  EXPECT_EQ(window->mpCityText->mCaption, "City 5");
  // The level text shows the city's level from the career table plus one, matching the Level n
  // strings added in SetUp.
  EXPECT_EQ(window->mpLevelText->mCaption, "Level " + std::to_string(CareerCityAt(5).level + 1));
  window->SelectSlot(1);
  EXPECT_EQ(window->mpCityText->mCaption, "City 0");
  EXPECT_EQ(window->mpLevelText->mCaption, "Level " + std::to_string(CareerCityAt(0).level + 1));
  delete window;
}

TEST_F(CareerWindowTest, AChoiceOutsideTheCareerTableOpensNoPreviewAndNamesNothing) {
  // -1 and 40 lie outside the career table, yet with a third choice present all three slots count;
  // those two get no preview and empty texts, and GetSelectedCity returns -1 while one of them is
  // selected.
  CareerWindow* window = Open({-1, 40, 1}, 1);
  EXPECT_EQ(window->mSlotCount, 3);
  EXPECT_EQ(window->mPreviews[0], nullptr);
  EXPECT_EQ(window->mPreviews[1], nullptr);
  EXPECT_NE(window->mPreviews[2], nullptr);
  EXPECT_EQ(window->mpCityText->mCaption, "");
  EXPECT_EQ(window->mpLevelText->mCaption, "");
  EXPECT_EQ(window->GetSelectedCity(), -1);
  window->SelectSlot(1);
  EXPECT_EQ(window->mpCityText->mCaption, "");
  window->SelectSlot(2);
  EXPECT_EQ(window->mpCityText->mCaption, "City 1");
  delete window;
}

TEST_F(CareerWindowTest, APreviewShowsItsNextFrameAfterOneFrameTimeOnADirtyDraw) {
  CareerWindow* window = Open({0, 1, 2}, 1);
  // A preview's top-left is at 77, 249 in the window; its pixel at offset 3, 5 is compared with
  // the same pixel of the clip frame, 200 pixels to a row.
  const auto slotPixel = [&] { return PixelAt(*window->mpImage, 77 + 3, 249 + 5); };
  const auto framePixel = [&](int32_t frame) { return TestClipFrame(clip, frame)[5 * 200 + 3]; };
  manager.DrawWindows();
  EXPECT_EQ(slotPixel(), framePixel(0));
  // One microsecond short of a frame time keeps frame 0; the next microsecond makes frame 1 due,
  // and the next dirty draw shows it.
  clock.counter += clip.frameMicroseconds - 1;
  manager.DrawWindows();
  EXPECT_EQ(slotPixel(), framePixel(0)) << "not due yet";
  clock.counter += 1;
  manager.DrawWindows();
  EXPECT_EQ(slotPixel(), framePixel(1));
  delete window;
}

}  // namespace
