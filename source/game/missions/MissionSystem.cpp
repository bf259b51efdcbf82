#include "game/missions/MissionSystem.h"

#include "game/missions/FireMission.h"
#include "game/missions/MissionEvents.h"
#include "game/missions/MissionLedger.h"
#include "game/missions/Missions.h"

void MissionSystem::Report(const WorldEvent& event) { MissionReportEvent(event); }

int32_t MissionSystem::StartMissionAt(uint32_t typeBits, int32_t tileX, int32_t tileY) {
  return StartMission(typeBits, tileX, tileY);
}

uint32_t MissionSystem::MissionTypeBits(int32_t missionId) {
  const MissionRec* mission = GetMission(missionId);
  return mission ? mission->typeBits : 0;
}

void MissionSystem::TakeTeargasRound() { TakeTeargasFromRecord(); }

void InstallMissionSystem() {
  static MissionSystem system;
  InstallMissionServices(&system);
  RegisterFireMission();
}
