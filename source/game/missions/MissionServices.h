#pragma once
#include <cstdint>

#include "game/missions/WorldEvent.h"

// What the world's simulation needs of the mission system. The missions implement it and
// install it at start-up; until then (and in tests that install a recorder of their own)
// the calls below reach nothing and answer "none".
class MissionServices {
 public:
  virtual ~MissionServices() = default;
  // Pays the event's award and updates the mission it names.
  virtual void Report(const WorldEvent& event) = 0;
  // Starts a mission of the given type bits at the tile; its id, or -1 when none started.
  virtual int32_t StartMissionAt(uint32_t typeBits, int32_t tileX, int32_t tileY) = 0;
  // The type bits of a running mission; 0 for none or an unknown id.
  virtual uint32_t MissionTypeBits(int32_t missionId) = 0;
  // Takes one tear-gas round from the game record, never below 0.
  virtual void TakeTeargasRound() = 0;
  // The running mission's place; false (x and y left alone) for none or an unknown id.
  virtual bool MissionPlace(int32_t, int32_t&, int32_t&) { return false; }
};

// Installs the mission system (null uninstalls); the caller keeps ownership.
void InstallMissionServices(MissionServices* services);
MissionServices* InstalledMissionServices();

// The one way every part of the simulation reports a world event.
void ReportEvent(const WorldEvent& event);
// The installed services' answers, or none when nothing is installed.
int32_t StartMissionAt(uint32_t typeBits, int32_t tileX, int32_t tileY);
uint32_t MissionTypeBits(int32_t missionId);
void TakeTeargasRound();
bool MissionPlace(int32_t missionId, int32_t& tileX, int32_t& tileY);
