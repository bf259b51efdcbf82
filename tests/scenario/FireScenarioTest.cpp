#include <cstdint>
#include <string>

#include "game/city/CitySites.h"
#include "game/missions/FireMission.h"
#include "game/missions/MissionTypes.h"
#include "game/missions/Missions.h"
#include "game/missions/WorldEventKind.h"
#include "scenario/MissionPlays.h"

namespace {

class FireScenario : public MissionPlays {};

// A fire in a building: the player lowers the bucket, fills it from the nearest water and
// drops it on the flames until they are out; the mission ends with its bonus.
TEST_F(FireScenario, TheBucketPutsTheFireOutAndTheMissionIsWon) {
  WinsOverChance([&] {
    int32_t id = -1, waterX = 0, waterY = 0;
    ASSERT_NO_FATAL_FAILURE(FlyOutToAFire(id, waterX, waterY));
    const std::string name = GetMission(id)->name;
    ASSERT_NO_FATAL_FAILURE(FightFire(id, waterX, waterY));
    EXPECT_FALSE(FireBurnsForMission(id));
    ExpectWon(id);
    const MissionRec& last = *LastSeen(id);
    EXPECT_GT(MissionCount(last, WorldEventKind::kFlameDoused), 0);
    EXPECT_EQ(MissionCount(last, WorldEventKind::kBuildingSaved), 1) << "the building stands";
    EXPECT_EQ(MissionCount(last, WorldEventKind::kBuildingDestroyed), 0);
    EXPECT_TRUE(Logged(name + ":  Building Saved Inc Money!  100 Dollars"));
    EXPECT_TRUE(Logged(name + ":  Flame douse Inc Money!  50 Dollars"));
  });
}

}  // namespace
