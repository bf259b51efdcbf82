/*
 * Builds the main menu, the game settings menu and the career selection from the generated data
 * set, draws each through the window manager into the screen buffer, and compares the buffer with
 * a stored golden image. Each test lists the rectangles of its text windows. ExpectScreen names
 * them in order and passes them to the golden check, which compares them loosely. Menu item rects
 * are relative to their menu, so ItemRects shifts them by the menu's top-left first. The root must
 * be the manager's root window before DrawWindows, and it is detached again before it is
 * destroyed.
 */
#include <gtest/gtest.h>

#include "screens/DataSetScreenFixture.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Drovane/files/DataPaths.h"
#include "Drovane/ScreenFixture.h"
#include "Drovane/toolkit/ContainerWindow.h"
#include "Drovane/toolkit/TextWindow.h"
#include "Drovane/toolkit/WindowManager.h"
#include "game/career/CareerTable.h"
#include "imagefiles/GamePalette.h"
#include "platform/system/Clock.h"
#include "platform/system/Process.h"
#include "screens/hangar/CareerWindow.h"
#include "screens/menus/MainMenuWindow.h"
#include "screens/menus/PlayMenuWindow.h"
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
    clock.counter = 1000000;
    // The root covers the whole 640 x 480 screen from the origin and has no owner. Every window in
    // these tests is its child.
    root = std::make_unique<ContainerWindow>(Rect{0, 0, 640, 480}, 0, screen, nullptr, 1);
    manager.SetRootWindow(root.get());
  }
  void TearDown() override {
    // Detaching before reset keeps the manager from holding a pointer to a destroyed root.
    manager.SetRootWindow(nullptr);
    root.reset();
    DataSetScreenFixture::TearDown();
  }

  // The screen with its text windows, whose places are given in order, compared loosely.
  void ExpectScreen(const std::string& name, const std::vector<Rect>& texts) {
    std::vector<TextRegion> regions;
    // Each name is taken from the count before the push, so the regions are named text0, text1 and
    // so on, in the order the rects are given.
    for (const Rect& r : texts) regions.push_back({"text" + std::to_string(regions.size()), r});
    // The buffer must be locked before mpBits can be read, and it is unlocked only after the
    // comparison.
    ASSERT_GT(screen->Lock(), 0);
    const FrameView frame{screen->mpBits, screen->mWidth, screen->mHeight, screen->mStride};
    EXPECT_TRUE(MatchesGoldenImageWithText(frame, GamePalette(), name, regions));
    screen->Unlock();
  }
  // Shifts a child's parent-relative rect by the parent's top-left, one level only. For example, a
  // parent at (100, 50) and r = {10, 5, 60, 25} give {110, 55, 160, 75}.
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
};

TEST_F(MenuGoldenTest, TheMainMenuWithItsThirdItemLit) {
  auto* menu = new MainMenuWindow(MainMenuDescription(), kMainMenuWindowId, root.get(), nullptr, 1);
  menu->Initialize();
  // Indices count from zero, so index 2 is the third item.
  menu->SelectItem(2);
  manager.DrawWindows();
  ExpectScreen("main_menu_item2", ItemRects(*menu));
  delete menu;
}

TEST_F(MenuGoldenTest, TheCareersGameSettingsMenu) {
  // Game mode 2 is the career game's settings menu. It is centred on the root before drawing, so
  // its place matches the stored image.
  auto* menu = new PlayMenuWindow(PlayMenuDescription(2), kPlayMenuWindowId, root.get(), nullptr, 1);
  menu->Initialize();
  menu->CenterInRect(*root);
  manager.DrawWindows();
  ExpectScreen("play_menu_career", ItemRects(*menu));
  delete menu;
}

TEST_F(MenuGoldenTest, TheCareerSelectionWithItsSecondSlotSelected) {
  // The career table must be set up before CareerCityAt can name the cities.
  InitCareerTable();
  const TestClip clip{200, 108, 2, 100000};
  const std::vector<uint8_t> bytes = TestClipBytes(clip);
  // The same clip bytes are written under the short-video file name of each of the three cities
  // offered below.
  for (int32_t city : {0, 1, 2})
    folder.Write("program/smk/" + MakeCareerFileName(kCareerShortVideo, CareerCityAt(city).name),
                 std::string(bytes.begin(), bytes.end()));
  const int32_t choices[] = {0, 1, 2};
  auto* window = new CareerWindow({0, 0, 640, 480}, kCareerWindowId, root.get(), nullptr, choices, 1);
  window->Initialize();
  window->SelectSlot(1);
  manager.DrawWindows();
  // The window fills the root from the origin, so its children's rects are already screen
  // coordinates and need no OnScreen.
  std::vector<Rect> texts = {window->mpCityText->mRect, window->mpLevelText->mRect};
  for (int32_t button : {1, 2}) texts.push_back(window->FindChild(button)->mRect);
  ExpectScreen("career_slot1", texts);
  delete window;
}

}  // namespace
