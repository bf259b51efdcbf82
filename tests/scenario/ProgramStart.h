#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/system/Clock.h"
#include "shell/app/GameApp.h"
#include "support/IsolatedFiles.h"

// Before the program starts: the test's clock stands at `startMs` and drives the game, no
// message is left queued, and a message box the game shows is kept in `boxes` (a fault the
// test reports) and answered as the headless game answers it.
void PrepareProgram(platform::ManualClock& clock, uint32_t startMs, std::vector<std::string>& boxes);

// The program started as a player starts it, windowed over the generated data set, up to the
// moment its first mode is entered; the caller chooses the radio and enters the main menu.
void StartProgram(CGameApp& app, std::optional<ScopedEnvironment>& dataSet);

// The game finished as the program ends, and every global a game leaves behind (the clock,
// the message boxes, the city, the game state) put back for the next test.
void StopProgram(std::unique_ptr<CGameApp> app);
