#pragma once
#include <cstdint>
#include <vector>

#include "X/Objects/pool/PeoplePool.h"
#include "X/Objects/pool/YAvatar.h"
#include "game/missions/MissionServices.h"
#include "game/missions/MissionTable.h"

// What the people's tests share: a recorder of the world events the people report, missions
// put straight into the mission table, and a trace of the people's state.

class EventRecorder : public MissionServices {
 public:
  void Report(const WorldEvent& event) override { events.push_back(event); }
  int32_t StartMissionAt(uint32_t, int32_t, int32_t) override { return -1; }
  uint32_t MissionTypeBits(int32_t) override { return 0; }
  void TakeTeargasRound() override {}
  std::vector<WorldEvent> events;
};

// A running mission of the type bits at the place, in the first free slot; its id, or -1.
inline int32_t AddTestMission(uint32_t typeBits, int32_t x, int32_t y) {
  MissionTable& table = GetMissionTable();
  for (MissionRec& mission : table.slots) {
    if (mission.InUse()) continue;
    mission = MissionRec{};
    mission.flags = kMissionInUse;
    mission.typeBits = typeBits;
    mission.id = ++table.furtherCount;
    mission.placeX = x;
    mission.placeY = y;
    return mission.id;
  }
  return -1;
}

// Every pool person's place, facing, wakefulness, animation frame, sound channel and mission
// kind, and the player's place, folded into one number.
inline uint64_t FoldPeople() {
  uint64_t hash = 1469598103934665603ull;
  const auto mix = [&](int64_t value) { hash = (hash ^ static_cast<uint64_t>(value)) * 1099511628211ull; };
  for (int32_t id = 0; id < kPoolSize; ++id) {
    const YObject& p = *PoolPerson(id);
    mix(p.object.position.x);
    mix(p.object.position.z);
    mix(p.Attr(kAttrFacing));
    mix(p.Attr(kAttrAwake));
    mix(p.Attr(kAttrAnimFrame));
    mix(p.Attr(kAttrSoundChannel));
    mix(p.Attr(kAttrMissionKind));
  }
  mix(TheAvatar()->object.position.x);
  return hash;
}
