/*
 * Adapts the mission functions to the MissionServices interface that the simulation calls through,
 * and installs that adapter along with every mission type's hooks. Each method forwards to one
 * free function and keeps no state. The system object is a function-local static, so the pointer
 * handed to InstallMissionServices stays valid for the rest of the program.
 */
#include "game/missions/MissionSystem.h"

#include "game/missions/CrashMissions.h"
#include "game/missions/CrimeMissions.h"
#include "game/missions/CrowdMissions.h"
#include "game/missions/FireMission.h"
#include "game/missions/IncidentMissions.h"
#include "game/missions/MissionEvents.h"
#include "game/missions/MissionLedger.h"
#include "game/missions/Missions.h"
#include "game/missions/RescueMissions.h"

void MissionSystem::Report(const WorldEvent& event) { MissionReportEvent(event); }

int32_t MissionSystem::StartMissionAt(uint32_t typeBits, int32_t tileX, int32_t tileY) {
  return StartMission(typeBits, tileX, tileY);
}

uint32_t MissionSystem::MissionTypeBits(int32_t missionId) {
  const MissionRec* mission = GetMission(missionId);
  // An unknown or freed id gives 0, which no type row holds.
  return mission ? mission->typeBits : 0;
}

void MissionSystem::TakeTeargasRound() { TakeTeargasFromRecord(); }

bool MissionSystem::MissionPlace(int32_t missionId, int32_t& tileX, int32_t& tileY) {
  return MissionLocation(missionId, tileX, tileY);
}

void InstallMissionSystem() {
  static MissionSystem system;
  InstallMissionServices(&system);
  RegisterMissionTypes();
}

void RegisterMissionTypes() {
  RegisterFireMission();
  RegisterIncidentMissions();
  RegisterCrashMissions();
  RegisterRescueMissions();
  RegisterCrowdMissions();
  RegisterCrimeMissions();
}
