#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Drovane/base/GameRandom.h"
#include "X/Objects/placement/AwakeCounts.h"
#include "X/Objects/DefaultCityWorld.h"
#include "X/Objects/missions/MissionPlaces.h"
#include "X/Objects/missions/PeopleMissions.h"
#include "X/Objects/pool/PeoplePool.h"
#include "X/Objects/PeopleTestHelpers.h"
#include "X/Objects/pool/YAvatar.h"
#include "X/Y/PeopleRandom.h"
#include "game/camera/Camera.h"
#include "game/city/CellMap.h"
#include "game/city/CitySites.h"
#include "game/fire/FireIgnition.h"
#include "game/fire/FireTable.h"
#include "game/missions/MissionTypes.h"
#include "game/missions/MissionTable.h"
#include "game/traffic/autos/Auto.h"
#include "game/traffic/autos/AutoTable.h"
#include "game/traffic/offroad/BoatTable.h"
#include "game/world/WorldFrameTime.h"
#include "game/world/WorldInit.h"
#include "game/world/WorldReset.h"
#include "game/world/WorldResources.h"
#include "game/world/WorldShutdown.h"
#include "game/world/WorldTick.h"

namespace {

constexpr int32_t kFrames = 1500;
constexpr uint32_t kPeopleSeed = 4711;

// The default city of the generated data set, its world stepped with the people library
// installed: the player on foot at the start, passers-by about, and a person of each
// mission kind.
class DefaultCityPeople : public DefaultCityWorld {
 protected:
  // A person of each mission kind but the crews, around the start site where the kind allows,
  // each started as its starter starts it: the boat-rescue start for kind 1 (the rescue boat
  // out in the first open water it finds), a roof set alight for kind 2.
  void StartMissionPeople() {
    const TileSite start = gCitySites.start;
    const int32_t riot = AddTestMission(kMissionRiot, start.x + 2, start.y);
    const int32_t transport = AddTestMission(kMissionTransport, start.x, start.y + 2);
    const int32_t medevac = AddTestMission(kMissionMedevac, start.x - 2, start.y);
    crime = AddTestMission(kMissionBurglar, start.x + 2, start.y + 2);
    fire = AddTestMission(kMissionFire, start.x, start.y);
    EXPECT_NE(P3StartBoatRescue(AddTestMission(kMissionBoat, start.x, start.y)), nullptr);
    StartOnBurningRoof(fire, start);
    StartNear(3, riot, start.x + 2, start.y);
    StartNear(4, transport, start.x, start.y + 2);
    StartNear(6, medevac, start.x - 2, start.y);
    StartNear(5, medevac, start.x - 2, start.y + 1);
    StartNear(7, -1, start.x + 1, start.y + 2);
    StartNear(10, medevac, start.x + 2, start.y + 2);
    for (int32_t kind = 11; kind <= 13; ++kind) StartNear(kind, crime, start.x + kind - 13, start.y - 2);
  }
  // The mission kinds of the awake people on missions, as bits.
  static uint32_t MissionKindsAwake() {
    uint32_t kinds = 0;
    for (int32_t id = 0; id < kPoolSize; ++id) {
      const YObject& person = *PoolPerson(id);
      if (person.IsAwake() && !person.Attr(kAttrAmbient)) kinds |= 1u << person.Attr(kAttrMissionKind);
    }
    return kinds;
  }
  // Sets the first building near the start that may hold a stranded person alight and starts
  // one on its roof.
  static void StartOnBurningRoof(int32_t missionId, const TileSite& start) {
    for (int32_t ring = 1; ring < 12; ++ring) {
      for (int32_t x = start.x - ring; x <= start.x + ring; ++x) {
        for (int32_t y = start.y - ring; y <= start.y + ring; ++y) {
          if (!KindSuitsCell(2, x, y) || !IsFlammableTile(x, y) || BuildingBurningFlag(x, y)) continue;
          if (IgniteBuilding(nullptr, x, y, missionId, 0) == 0) continue;
          if (StartPersonMission(-1, 2, x, y, missionId, nullptr, nullptr) >= 0) return;
        }
      }
    }
    ADD_FAILURE() << "no roof near the start took a stranded person";
  }
  // Kinds 8 and 9, each let out by a placed civilian auto of no mission as a police car or a
  // fire truck lets its crew out at its scene; the autos are placed one by one as the world
  // runs, so each frame tries the crews not yet out. Whether both are out.
  bool LetCrewsOut() {
    if (!policeOut) policeOut = LetCrewOut(14, 8, crime);
    if (!firemanOut) firemanOut = LetCrewOut(13, 9, fire);
    return policeOut && firemanOut;
  }
  static bool LetCrewOut(int32_t bodyType, int32_t kind, int32_t missionId) {
    for (int32_t slot = 0; slot < kCivilianAutoSlots; ++slot) {
      Auto* car = gAutoTable[static_cast<std::size_t>(slot)];
      if (!car || !car->IsPlaced() || car->missionId != -1) continue;
      car->missionId = missionId;
      if (car->LetDriverOut(bodyType, kind)) return true;
      car->missionId = -1;
    }
    return false;
  }
  // A person of the kind at the first free place near the cell.
  static int32_t StartNear(int32_t kind, int32_t missionId, int32_t x, int32_t y) {
    const Vec3 middle = CellCentre(x, y);
    for (int32_t step = 0; step < 64; ++step) {
      const Vec3 place{middle.x + (step % 8 - 4) * 8 * kFixedOne, 0, middle.z + (step / 8 - 4) * 8 * kFixedOne};
      const int32_t id = StartPersonMission(-1, kind, x, y, missionId, nullptr, &place);
      if (id >= 0) return id;
    }
    return -1;
  }

  // One run from the seed: the trace of every person's place, facing and wakefulness; the
  // mission kinds started, as bits.
  std::vector<uint64_t> Run(int32_t& mostAmbient, uint32_t& missionKinds) {
    GameSeedRand(kPeopleSeed);
    EXPECT_EQ(WorldInit(), 1);
    RandomSeed(kPeopleSeed);
    WorldReset(1);  // the people's start drew from the clock: every person is chosen again
    StartMissionPeople();
    missionKinds = MissionKindsAwake();
    policeOut = firemanOut = false;
    bool crewsOut = false;
    FrameStep = kFixedOne / 30;
    std::vector<uint64_t> trace;
    mostAmbient = 0;
    for (int32_t frame = 0; frame < kFrames; ++frame) {
      if (!crewsOut && LetCrewsOut()) {
        crewsOut = true;
        missionKinds |= MissionKindsAwake();
      }
      WorldTick();
      trace.push_back(FoldPeople());
      mostAmbient = std::max<int32_t>(mostAmbient, gAwakeCounts.ambient);
    }
    WorldShutdown();
    FreeWorldResources();
    return trace;
  }

  int32_t crime = -1;
  int32_t fire = -1;
  bool policeOut = false;
  bool firemanOut = false;
};

TEST_F(DefaultCityPeople, TwoRunsFromOneSeedGiveTheSameTraceWithPassersByAndMissionPeople) {
  int32_t mostAmbient = 0;
  uint32_t missionKinds = 0;
  const std::vector<uint64_t> first = Run(mostAmbient, missionKinds);
  EXPECT_GT(mostAmbient, 5) << "passers-by walk near the player";
  EXPECT_EQ(missionKinds, 0x3FFEu) << "a person of each kind 1 to 13 started";
  std::printf("most passers-by awake: %d\n", mostAmbient);
  int32_t again = 0;
  uint32_t againKinds = 0;
  const std::vector<uint64_t> second = Run(again, againKinds);
  EXPECT_EQ(againKinds, missionKinds);
  ASSERT_EQ(first.size(), second.size());
  for (std::size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << "frame " << i;
  EXPECT_TRUE(problems.empty()) << problems.front();
}

}  // namespace
