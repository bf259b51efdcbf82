#pragma once
#include <cstdint>

#include "game/missions/MissionWeights.h"

// The missions' world step: the countdown to the next mission, the roll of its type, its
// start somewhere in the city, and every running mission's clock and end check.
void MissionTick();

// The type a roll's category starts, drawing from the game's random source; 0 for none.
// `fireBurns` chooses a burning car over a new fire.
uint32_t ChooseMissionType(MissionCategory category, bool fireBurns);

// Positions tried for one roll before it is dropped.
constexpr int32_t kMissionStartTries = 64;
