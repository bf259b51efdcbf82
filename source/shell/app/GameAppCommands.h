#pragma once
#include <memory>

#include "shell/commands/CommandMap.h"
#include "shell/commands/CommandTable.h"

class GameCommander;

// The application's own commands: the keys that act in every mode, the table that carries
// every command out, and the commander that brings the main window's input.
struct GameAppCommands {
  // The application's own keys, which act in every mode.
  CommandMap mCommandMap;
  CommandTable mCommandTable;
  std::unique_ptr<GameCommander> mpGameCommander;
};
