/*
 * Connects the missions to the game record, the city record and the event log. Awards become
 * points and money, log lines carry the mission's type bits and id, and the generator's weights
 * come from the city's difficulty and weights.
 */
#include "game/missions/MissionLedger.h"

#include <algorithm>

#include "game/career/EventLog.h"
#include "game/career/GameState.h"
#include "game/missions/MissionTable.h"

MissionWeights CurrentMissionWeights() {
  const CityRecord& city = GetCityRecord();
  return NormaliseMissionWeights(city.difficulty, city.weights.data());
}

void PayMissionAward(int32_t points, int32_t money) {
  // A zero value skips its call.
  if (points != 0) AddPoints(points);
  if (money != 0) AddMoney(money);
}

void LogMissionLine(const MissionRec* mission, const char* text, bool show) {
  // With no mission the line carries type bits 0 and id -1.
  uint32_t typeBits = mission ? mission->typeBits : 0;
  int32_t id = mission ? mission->id : -1;
  LogEvent(MakeEventLogEntry(kEventLogText, text, static_cast<int32_t>(typeBits), id), show);
}

void TakeTeargasFromRecord() { SetTeargas(std::max(GetTeargas() - 1, 0)); }
