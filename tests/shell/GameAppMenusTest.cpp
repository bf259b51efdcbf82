/*
 * Checks the main menu and the in-flight game settings menu in a windowed game prepared on the
 * generated data set and stopped at its main menu. Escape at the main menu closes it and flies a
 * user game over the pengland city. In flight, Escape opens the game settings menu centred and
 * paused, and Escape or its Continue item closes it again. Message boxes are answered Ignore and
 * the clock is manual.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Drovane/app/ProgramEntry.h"
#include "Drovane/toolkit/ContainerWindow.h"
#include "Drovane/toolkit/TextWindow.h"
#include "game/career/GameState.h"
#include "game/world/WorldCity.h"
#include "game/world/WorldGlobals.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "platform/MessageQueue.h"
#include "platform/VirtualKeys.h"
#include "screens/MainMenuWindow.h"
#include "screens/PlayMenuWindow.h"
#include "shell/GameApp.h"
#include "shell/GameAppDisplay.h"
#include "shell/GameAppFlight.h"
#include "shell/GameAppModes.h"
#include "shell/GameAppWindows.h"
#include "support/IsolatedFiles.h"

using namespace platform;

namespace {

class MenusApp : public CGameApp {
public:
  // Waiting does nothing, so the game's waits do not hold up the test.
  void Wait(uint32_t) override {}
};

// A prepared game in a window on the generated data set, at its main menu.
class GameAppMenusTest : public testing::Test {
protected:
  void SetUp() override {
    clock.systemMs = 1000;
    SetClockSource(&clock);
    ClearMessageQueue();
    platform::SetMessageBoxHandler([](const std::string&, const std::string&, uint32_t) { return int{IDIGNORE}; });
    generated.emplace("HALVORINE_DATA", HALVORINE_DATA_SET);
    StoreCommandLine("-w");
    app = std::make_unique<MenusApp>();
    app->Display().mDesktopMode = {1024, 768, 8};
    gpApplication = app.get();
    ASSERT_EQ(app->Startup(), 0u);
    ASSERT_EQ(app->PrepareGame(), 0u);
    app->Modes().mModeStack = {kModeStartup};
    // Unlike a game set straight to flight, SetUp stops at the main menu, and each test leaves it
    // with Escape.
    ASSERT_EQ(app->EnterMode(kModeMainMenu), 1);
  }
  void TearDown() override {
    platform::SetMessageBoxHandler({});
    if (app && app->Display().mpMainWindow) app->FinishGame();
    app.reset();
    gpApplication = nullptr;
    EXPECT_TRUE(GraphicWindow::listValidWindows.empty());
    ClearMessageQueue();
    SetClockSource(nullptr);
    SetWorldCity("");
  }

  // Returns null both when there is no root window and when no child has the id, so tests can
  // check that a window has closed.
  GraphicWindow* RootChild(int32_t id) const {
    return app->Windows().mpRootWindow ? app->Windows().mpRootWindow->FindChild(id) : nullptr;
  }

  IsolatedFiles files;
  std::optional<ScopedEnvironment> generated;
  ManualClock clock;
  std::unique_ptr<MenusApp> app;
};

TEST_F(GameAppMenusTest, EscAtTheMainMenuFliesAUserGameOverPengland) {
  auto* menu = dynamic_cast<MainMenuWindow*>(RootChild(kMainMenuWindowId));
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(app->Modes().mMainMenuScreen.mpWindow, menu);
  EXPECT_EQ(menu->mRect.left, 2);
  EXPECT_EQ(menu->mRect.top, 29);
  app->OnKeyDown(VK_ESCAPE, 0);
  // Escape replaces the main menu with Flight, on top of Startup.
  EXPECT_EQ(app->Modes().mModeStack, (std::vector<int32_t>{kModeStartup, kModeFlight}));
  EXPECT_EQ(RootChild(kMainMenuWindowId), nullptr) << "the menu is closed";
  EXPECT_EQ(app->Modes().mMainMenuScreen.mpWindow, nullptr);
  EXPECT_EQ(GetGameMode(), kGameModeUser);
  const std::string city = GetCityPath();
  // substr needs a path of at least 12 characters; the last 12 are the city's file name.
  EXPECT_EQ(city.substr(city.size() - 12), "pengland.mv2");
  // The world's city path follows the city the game chose.
  EXPECT_EQ(WorldCityPath(), city);
}

TEST_F(GameAppMenusTest, EscInFlightOpensTheGameSettingsMenuPausedAndEscClosesIt) {
  app->OnKeyDown(VK_ESCAPE, 0);
  ASSERT_EQ(app->CurrentMode(), kModeFlight);
  // The first Escape leaves the main menu for flight; the second, in flight, opens the game
  // settings menu.
  app->OnKeyDown(VK_ESCAPE, 0);
  auto* menu = dynamic_cast<PlayMenuWindow*>(RootChild(kPlayMenuWindowId));
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(app->Flight().mPauseCount, 1);
  // Centred in the 640x480 root, the 320x400 menu sits at left 160, top 40.
  EXPECT_EQ(menu->mRect.left, (640 - 320) / 2) << "centred";
  EXPECT_EQ(menu->mRect.top, (480 - 400) / 2);
  EXPECT_EQ(menu->Items()[0]->mCaption, "City Settings") << "a user game offers the city settings";
  // Opening the menu while it is already open adds no second pause.
  app->OpenPlayMenu();
  EXPECT_EQ(app->Flight().mPauseCount, 1) << "one menu at a time";
  app->OnKeyDown(VK_ESCAPE, 0);
  // Escape closes the menu, takes away its pause, and leaves the game in flight.
  EXPECT_EQ(app->Flight().mPauseCount, 0);
  EXPECT_EQ(RootChild(kPlayMenuWindowId), nullptr);
  EXPECT_EQ(app->CurrentMode(), kModeFlight);
}

TEST_F(GameAppMenusTest, ContinueClosesTheGameSettingsMenu) {
  app->OnKeyDown(VK_ESCAPE, 0);
  app->OnKeyDown(VK_ESCAPE, 0);
  ASSERT_NE(RootChild(kPlayMenuWindowId), nullptr);
  // End selects the menu's last item, Continue, and Return chooses it.
  app->OnKeyDown(VK_END, 0);
  app->OnKeyDown(VK_RETURN, 0);
  EXPECT_EQ(app->Flight().mPauseCount, 0);
  EXPECT_EQ(RootChild(kPlayMenuWindowId), nullptr);
}

}  // namespace
