/*
 * Behaviour tests of the scrolling hangar panorama: hit-testing its hot spots, scrolling at the
 * screen edges and with the arrow keys, the delayed hot-spot label with its sound, the choices
 * reported by buttons and clicks, and the day or night pictures. SetUp writes plain one-colour
 * panoramas 984 pixels wide, so any visible pixel reveals which panorama is drawn. It also writes
 * numbered button strips, a short menu sound and a label string for each hot-spot id, then makes
 * the root. The view shows 640 columns from mScrollOffset, and hit tests take window points.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "Drovane/files/ProgramResourceTable.h"
#include "Drovane/text/StringTable.h"
#include "Drovane/toolkit/TextWindow.h"
#include "StringIds.h"
#include "game/world/WorldGlobals.h"
#include "imagefiles/GamePalette.h"
#include "platform/system/Process.h"
#include "platform/input/VirtualKeys.h"
#include "screens/hangar/HangarWindow.h"
#include "screens/ScreensFixture.h"
#include "support/ImageCheck.h"
#include "sound/SoundEffects.h"

using namespace platform;

namespace {

constexpr uint8_t kDayColour = 20;
constexpr uint8_t kNightColour = 21;
constexpr int32_t kPanoramaWidth = 984;
// The largest offset, 984 - 640 = 344, puts the panorama's right edge at the window's right edge.
constexpr int32_t kLastOffset = kPanoramaWidth - 640;

// The hangar over a 640 x 480 root, on the program's generated hot spots, with plain
// panoramas (day and night in their own colour) and numbered button strips.
class HangarWindowTest : public ScreensFixture {
protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    SetResourceFile(ToGamePath(HALVORINE_RESOURCES));
    gNightFlag = 0;
    WritePlainBitmap("dhangar.bmp", kPanoramaWidth, 480, kDayColour);
    WritePlainBitmap("nhangar.bmp", kPanoramaWidth, 480, kNightColour);
    WriteNumberedStrip("hdaybutn.bmp", 140, 40, 3, 100);
    WriteNumberedStrip("hnitbutn.bmp", 140, 40, 3, 104);
    WaveWriter menu(1, 16, 22050);
    menu.SetSamples16(std::vector<int16_t>(2205, 500));
    const std::vector<uint8_t> bytes = menu.Build();
    folder.Write("data/sound/menu.wav", std::string(bytes.begin(), bytes.end()));
    // Every hot-spot string gets the caption "Label <id>", so a shown label can be matched to its
    // string id.
    for (uint32_t id = kStringHangarCatalogSpot; id <= kStringHangarDone; ++id)
      gStringTable.Add(id, "Label " + std::to_string(id));
    MakeRoot(640, 480);
  }
  void TearDown() override {
    SetResourceFile("");
    gNightFlag = 0;
    ScreensFixture::TearDown();
  }

  HangarWindow* Open() {
    auto* hangar = new HangarWindow({0, 0, 640, 480}, kHangarWindowId, rootWindow, &owner);
    hangar->Initialize();
    return hangar;
  }
  // The choice the last report pointed at, read while it is current.
  int32_t LastChoice() const { return *reinterpret_cast<const int32_t*>(owner.commands.back().value); }
  void Click(int32_t x, int32_t y) {
    manager.OnMouseDown(x, y, 1);
    manager.OnMouseUp(x, y, 1);
  }

  RecordingReceiver owner;
};

TEST_F(HangarWindowTest, TheFirstRegionInListOrderWins) {
  HangarWindow* hangar = Open();
  // There are 38 hot spots, tested in list order. Where regions overlap the first one listed wins,
  // so the certificate inside the bookshelf gives 14 rather than the shelf's 3.
  ASSERT_EQ(hangar->mHotSpots.size(), 38u);
  hangar->mScrollOffset = kLastOffset;
  struct Case {
    int32_t panoramaX, y, id;
  } const cases[] = {
      {945, 290, 14},  // a certificate, inside the bookshelf
      {890, 295, 0},   // the catalog book
      {890, 330, 1},   // the mission log
      {890, 365, 2},   // the inventory list
      {900, 420, 3},   // the shelf itself
      {658, 204, 5},   // the mug on its window's sill
      {670, 220, 9},   // the window
  };
  for (const Case& c : cases) {
    int32_t id = -1;
    // Hit tests take window x, so the offset is subtracted from each panorama x; 945 at offset 344
    // is window x 601.
    EXPECT_TRUE(hangar->HitTestHotSpot(c.panoramaX - kLastOffset, c.y, id)) << c.panoramaX << "," << c.y;
    EXPECT_EQ(id, c.id) << c.panoramaX << "," << c.y;
  }
  hangar->mScrollOffset = 0;
  int32_t id = -1;
  EXPECT_TRUE(hangar->HitTestHotSpot(345, 315, id));
  EXPECT_EQ(id, kHangarExit);
  EXPECT_FALSE(hangar->HitTestHotSpot(100, 200, id));  // the open doorway's sky
  hangar->Close();
}

TEST_F(HangarWindowTest, ThePointerAtAnEdgeScrollsEachFrameUntilTheEnd) {
  HangarWindow* hangar = Open();
  ASSERT_EQ(hangar->mScrollOffset, HangarWindow::kStartOffset);
  // Only x 7 or less and x 633 or more scroll. Each draw moves the view by 24, to the left 338,
  // 314, 290, or to the right, where 338 + 24 passes 344 and is held at 344. Points 8 and 632
  // leave the offset as it is.
  struct Case {
    int32_t x;
    std::vector<int32_t> offsets;  // after each frame
  } const cases[] = {
      {8, {338, 338}},
      {632, {338, 338}},
      {7, {314, 290}},
      {633, {kLastOffset, kLastOffset}},
  };
  for (const Case& c : cases) {
    hangar->mScrollOffset = HangarWindow::kStartOffset;
    manager.OnMouseMove(c.x, 200);
    for (int32_t offset : c.offsets) {
      manager.DrawWindows();
      EXPECT_EQ(hangar->mScrollOffset, offset) << c.x;
    }
  }
  manager.OnMouseMove(0, 200);
  // Twenty frames of 24 are more than enough to go from 338 down to 0 and from 0 up to 344, and
  // the offset stops at each end.
  for (int32_t frame = 0; frame < 20; ++frame) manager.DrawWindows();
  EXPECT_EQ(hangar->mScrollOffset, 0);
  manager.OnMouseMove(639, 200);
  for (int32_t frame = 0; frame < 20; ++frame) manager.DrawWindows();
  EXPECT_EQ(hangar->mScrollOffset, kLastOffset);
  // The panorama's visible columns are those from the offset on.
  EXPECT_EQ(PixelAt(*rootImage, 320, 100), kDayColour);
  hangar->Close();
}

TEST_F(HangarWindowTest, TheArrowKeysScrollByAStep) {
  HangarWindow* hangar = Open();
  // An arrow key moves one step of 24 and returns 1 as handled. Two right steps from 314 reach
  // 362, which is held at 344. Up is not taken and returns 0.
  EXPECT_EQ(manager.OnKeyDown(VK_LEFT, 0), 1);
  EXPECT_EQ(hangar->mScrollOffset, 314);
  EXPECT_EQ(manager.OnKeyDown(VK_RIGHT, 0), 1);
  manager.OnKeyDown(VK_RIGHT, 0);
  EXPECT_EQ(hangar->mScrollOffset, kLastOffset);
  EXPECT_EQ(hangar->OnKeyDown(VK_UP, 0), 0);
  hangar->Close();
}

// The helicopter lies under the window point (300, 300) at the start offset.
TEST_F(HangarWindowTest, ALabelShowsOnceASecondAfterTheLastMoveWithOneSound) {
  HangarWindow* hangar = Open();
  manager.OnMouseMove(300, 300);
  // At 999 ms after the last move the label is still hidden. The 1000th millisecond shows it and
  // starts the sound once. A further 5000 ms neither hides it nor plays the sound again.
  clock.systemMs += 999;
  manager.DrawWindows();
  EXPECT_EQ(hangar->mpLabel->mVisible, 0);
  EXPECT_FALSE(hangar->mLabelSound.IsPlaying());
  clock.systemMs += 1;
  manager.DrawWindows();
  EXPECT_EQ(hangar->mpLabel->mVisible, 1);
  EXPECT_EQ(hangar->mpLabel->mCaption, "Label 107");
  EXPECT_TRUE(hangar->mLabelSound.IsPlaying());
  hangar->mLabelSound.Stop();
  clock.systemMs += 5000;
  manager.DrawWindows();
  EXPECT_EQ(hangar->mpLabel->mVisible, 1);
  EXPECT_FALSE(hangar->mLabelSound.IsPlaying());
  // A move hides it and the wait starts again; so does a scroll.
  manager.OnMouseMove(301, 300);
  EXPECT_EQ(hangar->mpLabel->mVisible, 0);
  clock.systemMs += 1000;
  manager.DrawWindows();
  EXPECT_EQ(hangar->mpLabel->mVisible, 1);
  manager.OnKeyDown(VK_LEFT, 0);
  EXPECT_EQ(hangar->mpLabel->mVisible, 0);
  hangar->mLabelSound.Stop();
  hangar->Close();
}

TEST_F(HangarWindowTest, TheLabelSitsAtThePointerInsideTheWindowAndClearOfIt) {
  HangarWindow* hangar = Open();
  // Hot spot 7 is the helicopter. This first call gives the label its caption, so its size is
  // known for the expected corners below.
  hangar->ShowHotSpotLabel(7, {300, 100});
  TextWindow& label = *hangar->mpLabel;
  const int32_t width = label.Width();
  const int32_t height = label.Height();
  ASSERT_GT(width, 7);
  // In the upper half the label's top sits 34 pixels below the pointer, and in the lower half 34
  // pixels above it. Near the right edge the label is moved left so its right edge stays at 635, 5
  // pixels inside the window. Near the bottom it is moved up, as the last expected corner shows.
  struct Case {
    Point pointer;
    Point corner;
  } const cases[] = {
      {{300, 100}, {300, 134}},                      // upper half: below the pointer
      {{300, 300}, {300, 266}},                      // lower half: above it
      {{638, 100}, {635 - width, 134}},              // kept 5 pixels inside the right edge
      {{300, 478}, {300, 475 - height - 34}},        // and the bottom
  };
  for (const Case& c : cases) {
    hangar->ShowHotSpotLabel(7, c.pointer);
    EXPECT_EQ(label.mRect.left, c.corner.x) << c.pointer.x << "," << c.pointer.y;
    EXPECT_EQ(label.mRect.top, c.corner.y) << c.pointer.x << "," << c.pointer.y;
    EXPECT_EQ(label.mVisible, 1);
  }
  hangar->mLabelSound.Stop();
  label.mVisible = 0;
  // Hot spot 26 and the exit show no label and start no sound.
  hangar->ShowHotSpotLabel(26, {300, 100});
  hangar->ShowHotSpotLabel(kHangarExit, {300, 100});
  EXPECT_EQ(label.mVisible, 0);
  EXPECT_FALSE(hangar->mLabelSound.IsPlaying());
  hangar->Close();
}

TEST_F(HangarWindowTest, ButtonsReportTheirChoiceAndHotSpotsTheirId) {
  Open();
  // The four buttons start 152 pixels apart from x 22. A click 10 pixels in reports
  // kHangarChoiceCode with a pointer to the choice, which LastChoice reads back.
  const std::array<std::pair<int32_t, int32_t>, 4> buttons = {
      {{22, kHangarCatalog}, {174, kHangarMissionLog}, {326, kHangarInventory}, {478, kHangarExit}}};
  for (const auto& [left, choice] : buttons) {
    Click(left + 10, 436);
    ASSERT_FALSE(owner.commands.empty());
    EXPECT_EQ(owner.commands.back().id, kHangarWindowId);
    EXPECT_EQ(owner.commands.back().code, kHangarChoiceCode);
    EXPECT_EQ(LastChoice(), choice);
  }
  const size_t reports = owner.commands.size();
  Click(300, 300);  // the helicopter
  ASSERT_EQ(owner.commands.size(), reports + 1);
  EXPECT_EQ(LastChoice(), 7);
  // Only points on a hot spot report, so the count stays at one more than the button reports.
  Click(100, 150);  // the back wall
  EXPECT_EQ(owner.commands.size(), reports + 1);
  rootWindow->DeleteAllChildren();
}

TEST_F(HangarWindowTest, TheStoredNightChoosesTheNightPictures) {
  struct Case {
    int32_t night;
    int32_t day;
    const char* panorama;
    uint8_t colour;
  } const cases[] = {{0, 1, "dhangar.bmp", kDayColour}, {1, 0, "nhangar.bmp", kNightColour}};
  for (const Case& c : cases) {
    gNightFlag = c.night;
    HangarWindow* hangar = Open();
    // mDayPictures is the inverse of the night flag and the panorama file follows it. The palette
    // loaded is the game palette either way, and the pixel at (320, 100) shows the chosen
    // panorama's colour.
    EXPECT_EQ(hangar->mDayPictures, c.day);
    EXPECT_EQ(hangar->mImageFileName, c.panorama);
    std::array<uint32_t, 256> palette{};
    EXPECT_TRUE(hangar->LoadPalette(palette.data()));
    EXPECT_EQ(palette, PaletteWords(GamePalette()));
    manager.DrawWindows();
    EXPECT_EQ(PixelAt(*rootImage, 320, 100), c.colour);
    hangar->Close();
  }
}

// A panorama narrower than the window, or none, still keeps the view at offset 0, and the
// hit tests in panorama coordinates.
TEST_F(HangarWindowTest, APanoramaNarrowerThanTheWindowOrMissingStaysAtOffsetZero) {
  // A 300-pixel panorama is narrower than the 640-pixel window, so the largest offset is 0 and a
  // scroll of 24 stays there. Hit tests still map window points to the same hot spots.
  WritePlainBitmap("dhangar.bmp", 300, 480, kDayColour);
  HangarWindow* hangar = Open();
  EXPECT_EQ(hangar->MaxScrollOffset(), 0);
  EXPECT_EQ(hangar->mScrollOffset, 0);
  hangar->Scroll(24);
  EXPECT_EQ(hangar->mScrollOffset, 0);
  int32_t id = -1;
  EXPECT_TRUE(hangar->HitTestHotSpot(345, 315, id));
  EXPECT_EQ(id, kHangarExit);
  hangar->Close();
  std::filesystem::remove(folder.System("data/bmp/dhangar.bmp"));
  // With no panorama file, mpPanorama stays null, Draw returns 0 and LoadPalette fails, but the
  // window still opens.
  hangar = Open();
  EXPECT_EQ(hangar->mpPanorama, nullptr);
  EXPECT_EQ(hangar->mScrollOffset, 0);
  EXPECT_EQ(hangar->Draw(), 0);
  std::array<uint32_t, 256> palette{};
  EXPECT_FALSE(hangar->LoadPalette(palette.data()));
  hangar->Close();
}

}  // namespace
