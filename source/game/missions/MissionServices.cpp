/*
 * Holds one installed MissionServices pointer and forwards the world's calls to it. While none is
 * installed, each forwarder does nothing or answers -1, 0 or false.
 */
#include "game/missions/MissionServices.h"

namespace {
// Not owned: the object must stay alive while installed, or be uninstalled with null.
MissionServices* gMissionServices = nullptr;
}

void InstallMissionServices(MissionServices* services) { gMissionServices = services; }

MissionServices* InstalledMissionServices() { return gMissionServices; }

void ReportEvent(const WorldEvent& event) {
  if (gMissionServices != nullptr) gMissionServices->Report(event);
}

int32_t StartMissionAt(uint32_t typeBits, int32_t tileX, int32_t tileY) {
  return gMissionServices != nullptr ? gMissionServices->StartMissionAt(typeBits, tileX, tileY) : -1;
}

uint32_t MissionTypeBits(int32_t missionId) {
  return gMissionServices != nullptr ? gMissionServices->MissionTypeBits(missionId) : 0;
}

void TakeTeargasRound() {
  if (gMissionServices != nullptr) gMissionServices->TakeTeargasRound();
}

bool MissionPlace(int32_t missionId, int32_t& tileX, int32_t& tileY) {
  return gMissionServices != nullptr && gMissionServices->MissionPlace(missionId, tileX, tileY);
}
