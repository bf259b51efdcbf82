/*
 * Drives a prepared game from its main menu with key presses and checks the window tree, the mode
 * stack, the game mode and the pause count. SetUp enters the main menu mode, so each test starts
 * there. A first Escape leaves the menu for a user game in flight. In flight, Escape opens the
 * paused settings menu and a second Escape closes it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Drovane/toolkit/TextWindow.h"
#include "PreparedGameFixture.h"
#include "game/career/GameState.h"
#include "game/world/WorldCity.h"
#include "platform/input/VirtualKeys.h"
#include "screens/menus/MainMenuWindow.h"
#include "screens/menus/PlayMenuWindow.h"
#include "shell/app/GameAppFlight.h"
#include "shell/app/GameAppModes.h"

using namespace platform;

namespace {

// A prepared game in a window on the generated data set, at its main menu.
class GameAppMenusTest : public PreparedGameFixture {
protected:
  void SetUp() override {
    PreparedGameFixture::SetUp();
    ASSERT_NO_FATAL_FAILURE(Prepare());
    // A result other than 1 stops the test before any key is sent.
    ASSERT_EQ(app->EnterMode(kModeMainMenu), 1);
  }
};

TEST_F(GameAppMenusTest, EscAtTheMainMenuFliesAUserGameOverPengland) {
  auto* menu = dynamic_cast<MainMenuWindow*>(RootChild(kMainMenuWindowId));
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(app->Modes().mMainMenuScreen.mpWindow, menu);
  EXPECT_EQ(menu->mRect.left, 2);
  EXPECT_EQ(menu->mRect.top, 29);
  app->OnKeyDown(VK_ESCAPE, 0);
  // Escape swaps the main menu for flight and leaves startup beneath it.
  EXPECT_EQ(app->Modes().mModeStack, (std::vector<int32_t>{kModeStartup, kModeFlight}));
  EXPECT_EQ(RootChild(kMainMenuWindowId), nullptr) << "the menu is closed";
  EXPECT_EQ(app->Modes().mMainMenuScreen.mpWindow, nullptr);
  EXPECT_EQ(GetGameMode(), kGameModeUser);
  const std::string city = GetCityPath();
  // Compares the last 12 characters, which is the length of "pengland.mv2".
  EXPECT_EQ(city.substr(city.size() - 12), "pengland.mv2");
  EXPECT_EQ(WorldCityPath(), city);
}

TEST_F(GameAppMenusTest, EscInFlightOpensTheGameSettingsMenuPausedAndEscClosesIt) {
  app->OnKeyDown(VK_ESCAPE, 0);
  ASSERT_EQ(app->CurrentMode(), kModeFlight);
  app->OnKeyDown(VK_ESCAPE, 0);
  auto* menu = dynamic_cast<PlayMenuWindow*>(RootChild(kPlayMenuWindowId));
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(app->Flight().mPauseCount, 1);
  // A 320 by 400 menu in a 640 by 480 root gives left (640-320)/2 = 160 and top (480-400)/2 = 40.
  EXPECT_EQ(menu->mRect.left, (640 - 320) / 2) << "centred";
  EXPECT_EQ(menu->mRect.top, (480 - 400) / 2);
  EXPECT_EQ(menu->Items()[0]->mCaption, "City Settings") << "a user game offers the city settings";
  app->OpenPlayMenu();
  EXPECT_EQ(app->Flight().mPauseCount, 1) << "one menu at a time";
  app->OnKeyDown(VK_ESCAPE, 0);
  EXPECT_EQ(app->Flight().mPauseCount, 0);
  EXPECT_EQ(RootChild(kPlayMenuWindowId), nullptr);
  EXPECT_EQ(app->CurrentMode(), kModeFlight);
}

TEST_F(GameAppMenusTest, ContinueClosesTheGameSettingsMenu) {
  app->OnKeyDown(VK_ESCAPE, 0);
  app->OnKeyDown(VK_ESCAPE, 0);
  ASSERT_NE(RootChild(kPlayMenuWindowId), nullptr);
  // End moves the choice to the menu's last item and Return takes it; the test name calls that
  // item Continue.
  app->OnKeyDown(VK_END, 0);
  app->OnKeyDown(VK_RETURN, 0);
  EXPECT_EQ(app->Flight().mPauseCount, 0);
  EXPECT_EQ(RootChild(kPlayMenuWindowId), nullptr);
}

}  // namespace
