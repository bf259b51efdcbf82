#include <cstdint>

#include "Drovane/app/MainWindow.h"
#include "game/city/CitySites.h"
#include "game/world/WorldFrameTime.h"
#include "platform/window/MessageQueue.h"
#include "screens/menus/MenuWindow.h"
#include "scenario/ScenarioGame.h"
#include "shell/app/GameAppDisplay.h"
#include "shell/app/GameAppModes.h"

namespace window_focus_scenario {

class WindowFocus : public ScenarioGame {};

// The game stands while its window has lost the focus and plays on once the window has it
// again. The focus lost while the city loads reaches the game through the loading screen;
// the focus got back in flight reaches it through the frame loop, or the world would stand
// for good and the player never board.
TEST_F(WindowFocus, AWindowThatLostTheFocusWhileTheCityLoadedPlaysOnWhenActiveAgain) {
  ASSERT_NO_FATAL_FAILURE(OpenMainMenu());
  const platform::WindowHandle window = app->Display().mpMainWindow->mWindow;
  platform::PostMessage(window, platform::WM_ACTIVATE, platform::WA_INACTIVE, 0);
  app->DoMainMenuChoice(kMenuCancelled);
  ASSERT_NO_FATAL_FAILURE(TakeOffFromTheStart());
  ASSERT_EQ(app->Modes().mActive, 0) << "the loading screen passed the focus lost on";
  const uint32_t stepsBefore = gDrawFrameCounter;
  PlayFor(1);
  EXPECT_EQ(gDrawFrameCounter, stepsBefore) << "the world stood while the window was not active";
  platform::PostMessage(window, platform::WM_ACTIVATE, platform::WA_ACTIVE, 0);
  ASSERT_NO_FATAL_FAILURE(BoardAt(gCitySites.start.x, gCitySites.start.y));
}

}  // namespace window_focus_scenario
