// The player on foot at the start: the city's passers-by come along the streets near them.
#include <cmath>
#include <set>

#include "X/Objects/pool/PeoplePool.h"
#include "X/Objects/pool/YAvatar.h"
#include "game/city/CellMap.h"
#include "scenario/ScenarioGame.h"

namespace passers_by_scenario {

constexpr double kNear = 4 * 64.0;  // four cells
constexpr double kMinute = 60;  // seconds

class PassersByScenario : public ScenarioGame {
protected:
  // The passers-by awake within reach of the player now, by id.
  std::set<int32_t> PassersByNear() const {
    std::set<int32_t> near;
    const Vec3 at = TheAvatar()->object.position;
    for (int32_t id = 0; id < kPoolSize; ++id) {
      const YObject* person = PoolPerson(id);
      if (!person || !person->IsAwake() || !person->Attr(kAttrAmbient)) continue;
      const Vec3& where = person->object.position;
      if (std::hypot(Units(WrappedWay(at.x, where.x)), Units(WrappedWay(at.z, where.z))) < kNear) near.insert(id);
    }
    return near;
  }
};

TEST_F(PassersByScenario, ThreeComeNearThePlayerOnFootWithinAMinute) {
  StartUserGame();
  ASSERT_NE(TheAvatar(), nullptr);
  std::set<int32_t> seen;
  for (const int64_t end = Deadline(kMinute); StepsPlayed() < end;) {
    const std::set<int32_t> near = PassersByNear();
    seen.insert(near.begin(), near.end());
    Step();
  }
  EXPECT_GE(seen.size(), 3u);
}

}  // namespace passers_by_scenario
