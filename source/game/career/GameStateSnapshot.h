#pragma once
#include <string>

#include "game/career/EventLog.h"
#include "game/career/GameStateData.h"

// The game in progress as a whole, kept aside so that an open that fails late (a saved
// world found damaged at flight entry) can put back the game there was before it.
struct GameStateSnapshot {
  int32_t mode = 0;
  UserGameData user;
  CareerData career;
  std::string cityPath;
  std::string savedGamePath;
  int32_t night = 0;
  EventLog log;
};

GameStateSnapshot TakeGameStateSnapshot();
// The records, the paths, the day or night and the log as the snapshot has them.
void RestoreGameStateSnapshot(const GameStateSnapshot& snapshot);
