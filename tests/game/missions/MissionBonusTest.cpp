/*
 * Checks ComputeMissionBonus against one table of cases. Mission builds a record from type bits, a
 * list of event counts written through MissionCounter, and an elapsed time. Each case gives the
 * points and money expected. The cases cover each type's own terms, types that add together, the
 * time limits of riots and jams, and sums held at the 32-bit limits.
 */
#include "game/missions/MissionBonus.h"

#include <gtest/gtest.h>

#include <climits>
#include <utility>
#include <vector>

#include "game/missions/MissionTable.h"
#include "game/missions/MissionTypes.h"

namespace {

using enum WorldEventKind;

// Seconds turn into fixed point by multiplying by kFixedOne and truncating. So 59.9 s stays below
// 60 s, and the jam case keeps its bonus.
MissionRec Mission(uint32_t typeBits, const std::vector<std::pair<WorldEventKind, int32_t>>& counts,
                   double seconds = 0) {
  MissionRec mission;
  mission.typeBits = typeBits;
  mission.elapsed = static_cast<Fixedpoint>(seconds * kFixedOne);
  // Counters not listed keep their value from a default MissionRec.
  for (auto [kind, count] : counts) *MissionCounter(mission, kind) = count;
  return mission;
}

TEST(MissionBonusTest, EachTypeBitAddsItsTerms) {
  struct Case {
    const char* name;
    MissionRec mission;
    int32_t points;
    int32_t money;
  };
  // Riot: 180 s and 239 s both pay 600 and 1300. At 240 s, one whole minute late, 50 points and
  // 100 dollars come off. At 330 s, two whole minutes late, 100 and 200 come off. A destroyed
  // count of INT_MIN drives the sums past 32 bits, and they are held at INT_MAX.
  const Case cases[] = {
      {"debris doused less left", Mission(kMissionDebris, {{kDebrisDoused, 5}, {kDebrisEnded, 2}}), 60, 120},
      {"fire, a building saved",
       Mission(kMissionFire, {{kBuildingSaved, 1}, {kSavedWorthPoints, 40}, {kSavedWorthMoney, 70},
                              {kBuildingDestroyed, 1}, {kBuildingIgnited, 2}}),
       -60, -130},
      {"fire, two buildings saved pay what they earned",
       Mission(kMissionFire,
               {{kBuildingSaved, 2}, {kSavedWorthPoints, 40}, {kSavedWorthMoney, 70}, {kBuildingIgnited, 1}}),
       40, 70},
      {"fire, none saved earns nothing",
       Mission(kMissionFire, {{kBuildingSaved, 0}, {kSavedWorthPoints, 40}, {kSavedWorthMoney, 70},
                              {kBuildingDestroyed, 1}, {kBuildingIgnited, 1}}),
       -50,
       -100},
      {"medevac with a quarter of the pick-ups",
       Mission(kMissionMedevac, {{kPersonMedevaced, 3}, {kPersonLost, 1}, {kPersonPickedUp, 5}}), 210, 420},
      {"boat rescue", Mission(kMissionBoat | kMissionRescue, {{kPersonRescued, 4}, {kPersonLost, 1}}), 180, 330},
      {"transport", Mission(kMissionTransport, {{kPersonTransported, 2}, {kPersonPickedUp, 4}}), 105, 210},
      {"riot within 180 s", Mission(kMissionRiot, {}, 180.0), 600, 1300},
      {"riot 59 s late", Mission(kMissionRiot, {}, 239.0), 600, 1300},
      {"riot one whole minute late", Mission(kMissionRiot, {}, 240.0), 550, 1200},
      {"riot two and a half minutes late", Mission(kMissionRiot, {}, 330.0), 500, 1100},
      {"burning car", Mission(kMissionBurningCar | kMissionDebris, {{kCarDoused, 2}, {kCarBurned, 1}}), 50, 80},
      {"jam cleared under 60 s", Mission(kMissionTrafficJam, {}, 59.9), 30, 50},
      {"jam cleared at 60 s", Mission(kMissionTrafficJam, {}, 60.0), 0, 0},
      {"robber", Mission(kMissionRobber, {}), 400, 900},
      {"arsonist", Mission(kMissionArsonist, {}), 400, 900},
      {"mugger", Mission(kMissionMugger, {}), 400, 900},
      {"burglar has no term of its own", Mission(kMissionBurglar, {}), 0, 0},
      {"speeder", Mission(kMissionSpeeder, {}), 30, 100},
      {"a fire with debris adds both",
       Mission(kMissionFire | kMissionDebris, {{kBuildingIgnited, 1}, {kDebrisDoused, 1}}), 20, 40},
      {"sums beyond 32 bits are held",
       Mission(kMissionFire, {{kBuildingDestroyed, INT_MIN}, {kBuildingIgnited, 1}}), INT_MAX, INT_MAX},
  };
  for (const Case& c : cases) {
    MissionBonus bonus = ComputeMissionBonus(c.mission);
    EXPECT_EQ(bonus.points, c.points) << c.name;
    EXPECT_EQ(bonus.money, c.money) << c.name;
  }
}

}  // namespace
