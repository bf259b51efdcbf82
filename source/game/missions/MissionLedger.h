#pragma once
#include <cstdint>

#include "game/missions/MissionWeights.h"

struct MissionRec;

// Where the missions meet the game record, the city record and the event log.

// The generator's odds from the current city record.
MissionWeights CurrentMissionWeights();
// Adds the points and the money to the current game record.
void PayMissionAward(int32_t points, int32_t money);
// Logs a text line for the mission (null: for none): the mission's type bits and id go
// with it; `show` also puts it on the message lines.
void LogMissionLine(const MissionRec* mission, const char* text, bool show);
// Takes one tear-gas round from the current game record, never below 0.
void TakeTeargasFromRecord();
