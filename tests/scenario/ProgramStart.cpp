/*
 * Puts the game's globals in place around one headless program run and takes them down again.
 * PrepareProgram comes first: it sets the test clock, message queue and message-box capture.
 * StartProgram then starts the app and leaves it at its startup mode. StopProgram comes last and
 * undoes both.
 */
#include "scenario/ProgramStart.h"

#include <gtest/gtest.h>

#include <utility>

#include "Drovane/app/ProgramEntry.h"
#include "game/career/GameState.h"
#include "game/world/WorldCity.h"
#include "platform/system/Clock.h"
#include "platform/window/MessageBox.h"
#include "platform/window/MessageQueue.h"
#include "shell/app/GameAppDisplay.h"
#include "shell/app/GameAppModes.h"
#include "shell/app/WorldRunningState.h"
#include "support/DaytimeWallClock.h"

void PrepareProgram(platform::ManualClock& clock, uint32_t startMs, std::vector<std::string>& boxes) {
  clock.systemMs = startMs;
  platform::SetClockSource(&clock);
  HoldWallClockAtMidday();
  platform::ClearMessageQueue();
  ResetWorldRunningState();
  // The handler holds `boxes` by reference, so that vector must outlive the program until
  // StopProgram clears the handler.
  platform::SetMessageBoxHandler([&boxes](const std::string& text, const std::string&, uint32_t) {
    boxes.push_back(text);
    return int{platform::IDIGNORE};
  });
}

void StartProgram(CGameApp& app, std::optional<ScopedEnvironment>& dataSet) {
  dataSet.emplace("HALVORINE_DATA", HALVORINE_DATA_SET);
  StoreCommandLine("-w");
  app.Display().mDesktopMode = {1024, 768, 8};
  gpApplication = &app;
  // A failed ASSERT returns from this function, skipping PrepareGame and the mode stack, so
  // callers should check for a fatal failure.
  ASSERT_EQ(app.Startup(), 0u);
  ASSERT_EQ(app.PrepareGame(), 0u);
  app.Modes().mModeStack = {kModeStartup};
}

void StopProgram(std::unique_ptr<CGameApp> app) {
  // FinishGame runs only when a main window was made, so an app whose startup failed earlier is
  // simply destroyed.
  if (app && app->Display().mpMainWindow) app->FinishGame();
  app.reset();
  gpApplication = nullptr;
  platform::SetMessageBoxHandler({});
  platform::ClearMessageQueue();
  platform::SetClockSource(nullptr);
  ReleaseWallClock();
  SetWorldCity("");
  ResetGameState();
  ResetWorldRunningState();
}
