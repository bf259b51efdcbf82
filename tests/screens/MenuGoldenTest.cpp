/*
 * Draws the main menu, the career game settings menu and the career selection from the data set's
 * pictures, each under a 640 by 480 root. Each screen is compared with a golden image that leaves
 * out the text windows. Each text rectangle is then checked against its own checksum, in order.
 * The career test writes the same generated clip as the preview for three cities.
 */
#include <gtest/gtest.h>

#include "DataSetScreenFixture.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Drovane/files/DataPaths.h"
#include "Drovane/ScreenFixture.h"
#include "Drovane/StringTableFixture.h"
#include "Drovane/toolkit/ContainerWindow.h"
#include "Drovane/toolkit/TextWindow.h"
#include "Drovane/toolkit/WindowManager.h"
#include "game/career/CareerTable.h"
#include "imagefiles/GamePalette.h"
#include "platform/Clock.h"
#include "platform/Process.h"
#include "screens/CareerWindow.h"
#include "screens/MainMenuWindow.h"
#include "screens/PlayMenuWindow.h"
#include "support/ImageCheck.h"
#include "support/TempFolder.h"
#include "support/VideoClips.h"

using platform::Rect;

namespace {

// The menus and the career selection from the generated data set's pictures, composed
// through the root into the screen buffer; a test clip stands in for every city's preview.
class MenuGoldenTest : public DataSetScreenFixture {
protected:
  void SetUp() override {
    DataSetScreenFixture::SetUp();
    // Starts the manual clock's counter at a fixed nonzero value, so any timing the windows read
    // is the same on each run.
    clock.counter = 1000000;
    root = std::make_unique<ContainerWindow>(Rect{0, 0, 640, 480}, 0, screen, nullptr, 1);
    manager.SetRootWindow(root.get());
  }
  void TearDown() override {
    manager.SetRootWindow(nullptr);
    root.reset();
    DataSetScreenFixture::TearDown();
  }

  // The text windows' places on the screen, left out of the picture and checked by their
  // own checksums, in order.
  void ExpectScreen(const std::string& name, const std::vector<Rect>& texts, const std::vector<uint32_t>& checksums) {
    // The checksums are matched to rectangles by index, so a difference in count is a setup error
    // and stops the test.
    ASSERT_EQ(texts.size(), checksums.size());
    EXPECT_TRUE(MatchesGoldenImage(*screen, GamePalette(), name, texts));
    ASSERT_GT(screen->Lock(), 0);
    const FrameView frame{screen->mpBits, screen->mWidth, screen->mHeight, screen->mStride};
    for (size_t i = 0; i < texts.size(); ++i) {
      // Names run name_text0, name_text1 and so on, one for each rectangle in the order given.
      EXPECT_TRUE(MatchesTextChecksum(FrameRegion(frame, texts[i]), GamePalette(), name + "_text" + std::to_string(i),
                                      checksums.at(i)));
    }
    screen->Unlock();
  }
  // Adds only the parent's own offset, unlike the base fixture's version that walks up to the
  // root. It is correct for item rectangles inside a menu whose rectangle is already in root
  // coordinates.
  static Rect OnScreen(const GraphicWindow& parent, const Rect& r) {
    return {parent.mRect.left + r.left, parent.mRect.top + r.top, parent.mRect.left + r.right,
            parent.mRect.top + r.bottom};
  }
  static std::vector<Rect> ItemRects(const MenuWindow& menu) {
    std::vector<Rect> rects;
    for (const TextWindow* item : menu.Items()) rects.push_back(OnScreen(menu, item->mRect));
    return rects;
  }

  std::unique_ptr<ContainerWindow> root;
  ScopedStringTable strings{{{55, "New Career Game"}, {56, "Open Career Game"}, {57, "New User Game"},
                             {58, "Open User Game"},  {59, "Quit"},            {61, "Graphics"},
                             {62, "Sound"},           {63, "Controls"},        {64, "Save Game"},
                             {65, "Save Game As"},    {66, "Leave City"},      {67, "Continue"},
                             {81, "OK"},              {82, "Cancel"},          {241, "City 1"},
                             {290, "Level 1"},        {291, "Level 2"},        {292, "Level 3"}}};
};

TEST_F(MenuGoldenTest, TheMainMenuWithItsThirdItemLit) {
  auto* menu = new MainMenuWindow(MainMenuDescription(), kMainMenuWindowId, root.get(), nullptr, 1);
  menu->Initialize();
  menu->SelectItem(2);
  manager.DrawWindows();
  // Five items and five checksums. Item index 2 is the lit one.
  ExpectScreen("main_menu_item2", ItemRects(*menu), {0xA215CC97, 0x2AD4C365, 0xE127148A, 0xC93CCC6A, 0xF054AB67});
  // The menu is deleted while the root still exists.
  delete menu;
}

TEST_F(MenuGoldenTest, TheCareersGameSettingsMenu) {
  // The 2 passed to the description gives the career's settings menu. The checksums below expect
  // seven items.
  auto* menu = new PlayMenuWindow(PlayMenuDescription(2), kPlayMenuWindowId, root.get(), nullptr, 1);
  menu->Initialize();
  menu->CenterInRect(*root);
  manager.DrawWindows();
  ExpectScreen("play_menu_career", ItemRects(*menu),
               {0x8084A440, 0x65A328C4, 0xABBE7B0D, 0x90EF4287, 0xD6A9AAA1, 0x0ECBDFAB, 0xDF0CE1EB});
  delete menu;
}

TEST_F(MenuGoldenTest, TheCareerSelectionWithItsSecondSlotSelected) {
  InitCareerTable();
  // Every city's short video is the same generated clip. It is written under program/smk, inside
  // the temporary program root that the fixture set.
  const TestClip clip{200, 108, 2, 100000};
  const std::vector<uint8_t> bytes = TestClipBytes(clip);
  for (int32_t city : {0, 1, 2})
    folder.Write("program/smk/" + MakeCareerFileName(kCareerShortVideo, CareerCityAt(city).name),
                 std::string(bytes.begin(), bytes.end()));
  const int32_t choices[] = {0, 1, 2};
  // Offers cities 0, 1 and 2 as the three slots. SelectSlot(1) selects the second one before
  // drawing.
  auto* window = new CareerWindow({0, 0, 640, 480}, kCareerWindowId, root.get(), nullptr, choices, 1);
  window->Initialize();
  window->SelectSlot(1);
  manager.DrawWindows();
  std::vector<Rect> texts = {window->mpCityText->mRect, window->mpLevelText->mRect};
  // Children 1 and 2 are the two buttons whose captions are checked after the city and level
  // texts.
  for (int32_t button : {1, 2}) texts.push_back(window->FindChild(button)->mRect);
  ExpectScreen("career_slot1", texts, {0x4FA1BF21, 0x4C6E90E1, 0x957EB67D, 0x17CE8D77});
  delete window;
}

}  // namespace
