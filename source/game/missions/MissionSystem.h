#pragma once
#include "game/missions/MissionServices.h"

// The missions as the world's simulation reaches them: the report of world events, the start
// of a mission at a tile, a mission's type bits and the tear-gas rounds of the game record.
class MissionSystem : public MissionServices {
 public:
  void Report(const WorldEvent& event) override;
  int32_t StartMissionAt(uint32_t typeBits, int32_t tileX, int32_t tileY) override;
  uint32_t MissionTypeBits(int32_t missionId) override;
  void TakeTeargasRound() override;
  bool MissionPlace(int32_t missionId, int32_t& tileX, int32_t& tileY) override;
};

// Installs the one mission system and the hooks of every mission type; at start-up, with the
// career tables.
void InstallMissionSystem();
// Gives every mission type its hooks.
void RegisterMissionTypes();
