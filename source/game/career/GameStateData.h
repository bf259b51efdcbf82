#pragma once
#include <array>
#include <cstdint>

#include "game/career/CityRecord.h"
#include "game/career/GameRecord.h"

// The one instance of each kind of game, for the game state's own files (its operations
// and the saved-game blocks); everything else goes through GameState.h.
struct UserGameData {
  CityRecord city;
  int32_t finished = 0;
  GameRecord record;
};

struct CareerData {
  std::array<int32_t, 3> nextChoices{0, 1, 2};
  int32_t current = 0;  // always a played row, 0 to 30
  int32_t finished = 0;
  GameRecord record;
};

UserGameData& TheUserGame();
CareerData& TheCareer();
void SetGameMode(int32_t mode);
