/*
 * Tests the main menu and the game settings menu through the window manager's key, character and
 * mouse entry points. Item captions come from strings the fixture adds to the string table. A
 * menu's click sound is polled and stopped by Clicked, so each check sees only the clicks its own
 * input caused. What the menu reports reaches the RecordingReceiver owner: an item is activated by
 * Enter or by a press on the selected item, and Esc cancels. For the game settings menu, the tests
 * check that choice numbers stay the same across game modes even when the item list changes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Drovane/text/StringTable.h"
#include "Drovane/toolkit/TextWindow.h"
#include "StringIds.h"
#include "platform/input/VirtualKeys.h"
#include "screens/ScreensFixture.h"
#include "screens/menus/MainMenuWindow.h"
#include "screens/menus/MenuDescription.h"
#include "screens/menus/PlayMenuWindow.h"

using namespace platform;

namespace {

// The two menus over a 640 x 480 root, on plain pictures, driven through the window
// manager; the click is "menu.wav" of the sound folder.
class MenuWindowTest : public ScreensFixture {
protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    // The initials test depends on these captions: "Quit" is the only item starting with Q, and
    // "New Career Game" is the first starting with N.
    const std::vector<std::pair<uint32_t, std::string>> items = {
        {kStringNewCareerGame, "New Career Game"},
        {kStringOpenCareerGame, "Open Career Game"},
        {kStringNewUserGame, "New User Game"},
        {kStringOpenUserGame, "Open User Game"},
        {kStringQuit, "Quit"},
        {kStringCitySettings, "City Settings"},
        {kStringGraphics, "Graphics"},
        {kStringSound, "Sound"},
        {kStringControls, "Controls"},
        {kStringSaveGame, "Save Game"},
        {kStringSaveGameAs, "Save Game As"},
        {kStringLeaveCity, "Leave City"},
        {kStringContinue, "Continue"}};
    for (const auto& [id, text] : items) gStringTable.Add(id, text);
    // The menu click plays menu.wav, so a copy of the button sound is put under that name.
    folder.Write("data/sound/menu.wav", folder.Read("data/sound/button.wav"));
    WritePlainBitmap("main1.bmp", 424, 387, 20);
    // The play menu's picture is 320 x 400. The centring check below expects exactly this size.
    WritePlainBitmap("playmenu.bmp", 320, 400, 20);
    MakeRoot(640, 480);
  }

  MainMenuWindow* OpenMainMenu() {
    auto* menu = new MainMenuWindow(MainMenuDescription(), kMainMenuWindowId, rootWindow, &owner, 1);
    menu->Initialize();
    return menu;
  }
  PlayMenuWindow* OpenPlayMenu(int32_t gameMode) {
    auto* menu = new PlayMenuWindow(PlayMenuDescription(gameMode), kPlayMenuWindowId, rootWindow, &owner, 1);
    menu->Initialize();
    // Unlike the main menu, the play menu is centred on the root once it is initialised.
    menu->CenterInRect(*rootWindow);
    return menu;
  }
  // The middle of an item in root coordinates.
  static Point ItemCentre(MenuWindow& menu, int32_t index) {
    const Rect& r = menu.Items()[static_cast<size_t>(index)]->mRect;
    // Item rects are relative to the menu, so the menu's top-left is added to the item's midpoint.
    // For example, a menu left of 100 and an item spanning 116 to 216 give x = 100 + 166 = 266.
    return {menu.mRect.left + (r.left + r.right) / 2, menu.mRect.top + (r.top + r.bottom) / 2};
  }
  static bool Clicked(MenuWindow& menu) {
    // The sound is stopped after it is sampled, so a click from an earlier step cannot count
    // again.
    const bool playing = menu.Click().IsPlaying() != 0;
    menu.Click().Stop();
    return playing;
  }
  std::vector<int32_t> Codes() const {
    std::vector<int32_t> codes;
    for (const auto& command : owner.commands) codes.push_back(command.code);
    return codes;
  }
  // A command's value points to the chosen index as an int32_t.
  int32_t LastChoice() const { return *reinterpret_cast<const int32_t*>(owner.commands.back().value); }

  RecordingReceiver owner;
};

TEST_F(MenuWindowTest, KeysMoveTheHighlightAndWrap) {
  struct Case {
    int32_t from;
    uint32_t key;
    int32_t handled;
    int32_t to;
  } const cases[] = {
      {0, VK_DOWN, 1, 1}, {4, VK_DOWN, 1, 0}, {4, VK_NEXT, 1, 0}, {0, VK_UP, 1, 4},  {2, VK_UP, 1, 1},
      {2, VK_PRIOR, 1, 1}, {0, VK_PRIOR, 0, 0}, {3, VK_HOME, 1, 0}, {1, VK_END, 1, 4}, {1, VK_LEFT, 0, 1},
  };
  MainMenuWindow* menu = OpenMainMenu();
  for (const Case& c : cases) {
    menu->SelectItem(c.from);
    // SelectItem may itself start the click, so it is cleared before the key is pressed.
    Clicked(*menu);
    EXPECT_EQ(manager.OnKeyDown(c.key, 0), c.handled) << c.from << " key " << c.key;
    EXPECT_EQ(menu->GetSelectedIndex(), c.to) << c.from << " key " << c.key;
    EXPECT_EQ(Clicked(*menu), c.from != c.to) << "each change clicks, and only a change";
  }
  // Moving the highlight never reports to the owner.
  EXPECT_TRUE(owner.commands.empty());
  delete menu;
}

TEST_F(MenuWindowTest, EnterReportsTheChoiceAndEscCancels) {
  MainMenuWindow* menu = OpenMainMenu();
  // The menu opens on item 0, so two Downs reach item 2, which Enter reports.
  manager.OnKeyDown(VK_DOWN, 0);
  manager.OnKeyDown(VK_DOWN, 0);
  manager.OnKeyDown(VK_RETURN, 0);
  ASSERT_EQ(Codes(), std::vector<int32_t>{kMenuChosen});
  EXPECT_EQ(owner.commands[0].id, kMainMenuWindowId);
  EXPECT_EQ(LastChoice(), 2);
  // Escape adds a second, separate report after the choice.
  manager.OnKeyDown(VK_ESCAPE, 0);
  EXPECT_EQ(Codes(), (std::vector<int32_t>{kMenuChosen, kMenuCancelled}));
  delete menu;
}

TEST_F(MenuWindowTest, AnInitialSelectsItsItemWithoutActivating) {
  MainMenuWindow* menu = OpenMainMenu();
  // 'Q' selects "Quit" at index 4 but does not activate it. A lower-case 'q' matches nothing,
  // returns 0 and leaves the selection where it was.
  EXPECT_EQ(manager.OnChar('Q'), 1);
  EXPECT_EQ(menu->GetSelectedIndex(), 4);
  EXPECT_EQ(manager.OnChar('q'), 0) << "initials are matched case and all";
  EXPECT_EQ(menu->GetSelectedIndex(), 4);
  EXPECT_EQ(manager.OnChar('N'), 1);
  EXPECT_EQ(menu->GetSelectedIndex(), 0) << "the first item with the initial";
  EXPECT_TRUE(owner.commands.empty());
  delete menu;
}

TEST_F(MenuWindowTest, AClickSelectsAndASecondClickActivates) {
  MainMenuWindow* menu = OpenMainMenu();
  const Point third = ItemCentre(*menu, 3);
  manager.OnMouseDown(third.x, third.y, 1);
  manager.OnMouseUp(third.x, third.y, 1);
  EXPECT_EQ(menu->GetSelectedIndex(), 3);
  EXPECT_TRUE(owner.commands.empty());
  // Only the press is needed for activation: the earlier full click made item 3 the selected one.
  manager.OnMouseDown(third.x, third.y, 1);
  ASSERT_EQ(Codes(), std::vector<int32_t>{kMenuChosen});
  EXPECT_EQ(LastChoice(), 3);
  delete menu;
}

TEST_F(MenuWindowTest, ASweepAcrossThreeItemsPlaysThreeClicks) {
  MainMenuWindow* menu = OpenMainMenu();
  int32_t clicks = 0;
  // Five moves within two pixels of each of the first four item centres. Item 0 is already
  // selected, so only entering items 1, 2 and 3 clicks, and moves that stay within one item add
  // nothing.
  for (int32_t item = 0; item < 4; ++item) {
    const Point at = ItemCentre(*menu, item);
    for (int32_t dy = -2; dy <= 2; ++dy) {
      manager.OnMouseMove(at.x, at.y + dy);
      clicks += Clicked(*menu);
    }
  }
  EXPECT_EQ(clicks, 3);
  EXPECT_EQ(menu->GetSelectedIndex(), 3);
  delete menu;
}

TEST_F(MenuWindowTest, EachItemIsOneLineHighAndRunsNoFurtherThanItsText) {
  MainMenuWindow* menu = OpenMainMenu();
  for (size_t i = 0; i < menu->Items().size(); ++i) {
    TextWindow& item = *menu->Items()[i];
    int32_t width = 0, lineHeight = 0;
    ASSERT_TRUE(item.mFont.MeasureText(item.mCaption.c_str(), &width, &lineHeight));
    // Each item's box is its measured text plus 3 pixels in height and 7 in width. Items share a
    // left edge of 116 and stand 64 pixels apart from a top of 42, so item 2 starts at 170.
    EXPECT_EQ(item.Height(), lineHeight + 3) << item.mCaption;
    EXPECT_EQ(item.Width(), width + 7) << item.mCaption;
    EXPECT_EQ(item.mRect.left, 116);
    EXPECT_EQ(item.mRect.top, 42 + 64 * static_cast<int32_t>(i));
  }
  delete menu;
}

TEST_F(MenuWindowTest, TheGameSettingsMenuKeepsItsChoiceNumbersInEveryGame) {
  struct Case {
    int32_t gameMode;
    const char* firstItem;
    int32_t itemCount;
  } const cases[] = {{1, "City Settings", 8}, {2, "Graphics", 7}};
  for (const Case& c : cases) {
    PlayMenuWindow* menu = OpenPlayMenu(c.gameMode);
    ASSERT_EQ(menu->GetItemCount(), c.itemCount);
    EXPECT_EQ(menu->Items()[0]->mCaption, c.firstItem);
    // Centring gives (640 - 320) / 2 = 160 and (480 - 400) / 2 = 40.
    EXPECT_EQ(menu->mRect.left, (640 - 320) / 2) << "centred";
    EXPECT_EQ(menu->mRect.top, (480 - 400) / 2);
    // SelectChoice takes a choice number, not an item index. In mode 2, choice 1 is index 0.
    menu->SelectChoice(1);
    EXPECT_EQ(menu->Items()[static_cast<size_t>(menu->GetSelectedIndex())]->mCaption, "Graphics");
    EXPECT_EQ(menu->GetSelectedChoice(), 1) << "game mode " << c.gameMode;
    // The marker's middle row is its item's.
    const Rect& item = menu->Items()[static_cast<size_t>(menu->GetSelectedIndex())]->mRect;
    const Point marker = menu->MarkerPosition();
    EXPECT_EQ(marker.x, 29);
    // The marker's top plus 15 lies within one pixel of the selected item's middle row.
    EXPECT_NEAR(marker.y + 15, (item.top + item.bottom) / 2, 1) << "game mode " << c.gameMode;
    manager.OnKeyDown(VK_RETURN, 0);
    EXPECT_EQ(LastChoice(), 1) << "Graphics is choice 1 in game mode " << c.gameMode;
    // End moves to the last item, "Continue", which is choice 7 in both modes: index 7 in mode 1
    // and index 6 in mode 2.
    manager.OnKeyDown(VK_END, 0);
    manager.OnKeyDown(VK_RETURN, 0);
    EXPECT_EQ(LastChoice(), 7) << "Continue";
    delete menu;
  }
}

}  // namespace
