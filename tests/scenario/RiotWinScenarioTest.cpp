#include <cmath>
#include <cstdint>
#include <string>

#include "X/Objects/PeoplePool.h"
#include "game/career/GameState.h"
#include "game/city/CellMap.h"
#include "game/city/CitySites.h"
#include "game/heli/HeliEquipment.h"
#include "game/missions/MissionTypes.h"
#include "game/missions/Missions.h"
#include "scenario/ScenarioGame.h"

namespace riot_win_scenario {

constexpr uint32_t kJoined = 11;
constexpr uint32_t kGaveUp = 21;
// The megaphone's second announcement.
constexpr int32_t kCmdClearTheArea = 35;

class RiotWinScenario : public ScenarioGame {
protected:
  // Where the mission's rioters stand, on the mean; false when none is left.
  static bool RiotMiddle(int32_t missionId, Vec3& middle) {
    int64_t x = 0, y = 0, z = 0, count = 0;
    for (int32_t id = 0; id < kPoolSize; ++id) {
      const YObject* person = PoolPerson(id);
      if (!person || !person->IsAwake() || person->missionId != missionId) continue;
      x += person->object.position.x, y += person->object.position.y, z += person->object.position.z;
      ++count;
    }
    if (count == 0) return false;
    middle = {static_cast<Fixedpoint>(x / count), static_cast<Fixedpoint>(y / count), static_cast<Fixedpoint>(z / count)};
    return true;
  }
  // The keys of one step's keeping a grenade's range off the point and facing it; whether
  // the helicopter is there and faces it.
  bool HoldOffFacing(const Vec3& point) {
    constexpr double kRangeSlack = 30.0;
    constexpr double kAimRadians = 0.15;
    const Vec3 at = HeliPosition();
    const double range = GrenadeRange(Units(at.y - point.y));
    const double tx = Units(WrappedWay(at.x, point.x)), tz = Units(WrappedWay(at.z, point.z));
    const double away = std::hypot(tx, tz);
    // The stand-off point on the way from the point to the helicopter.
    const double back = away > 1.0 ? (away - range) / away : 0.0;
    SteerToward(at.x + static_cast<Fixedpoint>(tx * back * kUnit), at.z + static_cast<Fixedpoint>(tz * back * kUnit),
                8 * kFixedOne);
    const double hx = Units(Heli().heading.x), hz = Units(Heli().heading.z);
    const double facing = std::abs(std::atan2(hx * tz - hz * tx, hx * tx + hz * tz));
    return std::abs(away - range) < kRangeSlack && facing < kAimRadians;
  }
  // How far ahead a grenade launched level at 100 a second comes down from the height, as
  // the pilot judges it: it slows by a hundredth each world step and falls 40 a second
  // faster each second.
  static double GrenadeRange(double height) {
    double speed = 100.0, down = 0.0, ahead = 0.0, fall = 0.0;
    while (down < height) {
      speed *= 0.99;
      fall += 40.0 * kStepSeconds;
      ahead += speed * kStepSeconds;
      down += fall * kStepSeconds;
    }
    return ahead;
  }
};

// A riot in the street: the player, equipped with the tear gas and the megaphone, hangs a
// grenade's range off the crowd facing it, calls "clear the area" and fires tear gas into it
// until every rioter (passers-by who joined too) has given up; the riot ends with its bonus.
TEST_F(RiotWinScenario, TearGasBreaksUpTheRiot) {
  WinsOverChance([&] {
    StartUserGame();
    BuyInTheCatalog(kEquipmentTeargas | kEquipmentMegaphone);
    const int32_t rounds = GetTeargas();
    const int32_t id = StartMissionNear(kMissionRiot, gCitySites.start.x + 4, gCitySites.start.y + 4);
    ASSERT_GE(id, 0);
    BoardAt(gCitySites.start.x, gCitySites.start.y);
    ASSERT_TRUE(FlyToHeight(80 * kFixedOne));
    // A grenade a second, each a touch of the key for one step.
    constexpr double kBetweenShots = 1;
    constexpr double kLimitSeconds = 300;
    Vec3 middle;
    bool warned = false;
    int64_t nextShot = 0;
    for (const int64_t end = Deadline(kLimitSeconds);
         StepsPlayed() < end && GetMission(id) != nullptr && RiotMiddle(id, middle);) {
      const bool there = HoldOffFacing(middle);
      if (there && !warned) {
        Press(kCmdClearTheArea);
        warned = true;
      }
      Release(kCmdTeargas);
      if (there && StepsPlayed() >= nextShot) {
        Hold(kCmdTeargas);
        nextShot = Deadline(kBetweenShots);
      }
      Step();
    }
    ReleaseAll();
    ASSERT_TRUE(Until([&] { return GetMission(id) == nullptr; }, 10)) << "the riot is over";
    EXPECT_TRUE(warned);
    ExpectWon(id);
    const MissionRec& last = *LastSeen(id);
    EXPECT_GT(MissionCount(last, kJoined), 0);
    EXPECT_GE(MissionCount(last, kGaveUp), MissionCount(last, kJoined)) << "every rioter gave up";
    EXPECT_LT(GetTeargas(), rounds);
  });
}

}  // namespace riot_win_scenario
