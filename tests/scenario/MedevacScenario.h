#pragma once
// The player's way to the hurt in the street, shared by the scenarios that fly them out.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "X/Objects/placement/TileClasses.h"
#include "X/Objects/pool/PeoplePool.h"
#include "X/Objects/pool/YAvatar.h"
#include "game/city/CellMap.h"
#include "game/city/CitySites.h"
#include "game/missions/MissionTypes.h"
#include "game/missions/Missions.h"
#include "game/world/WorldGlobals.h"
#include "scenario/LevelWalker.h"
#include "scenario/LevelWay.h"
#include "scenario/MissionPlays.h"
#include "scenario/ScenarioGame.h"

namespace medevac_scenario {

constexpr int32_t kHospitalClass = 12;
// Units a way on foot keeps from a step over the open street.
constexpr double kOpenClearance = 4.0;

class MedevacScenario : public virtual MissionPlays, public virtual LevelWalker {
protected:
  // The mission's people still on the street.
  std::vector<YObject*> Waiting(int32_t missionId) {
    std::vector<YObject*> people;
    for (int32_t id = 0; id < kPoolSize; ++id) {
      YObject* person = PoolPerson(id);
      if (person && person->IsAwake() && person->missionId == missionId && !person->master) people.push_back(person);
    }
    return people;
  }
  // A medevac on the street nearest the start site, the player on foot beside the helicopter
  // on the start pad.
  void StartTheMedevac() {
    StartUserGame();
    int32_t streetX = 0, streetY = 0;
    ASSERT_TRUE(NearestTileOfClass(kRoadClass, gCitySites.start.x + 2, gCitySites.start.y + 2, 0, streetX, streetY));
    id = StartMissionNear(kMissionMedevac, streetX, streetY);
    ASSERT_GE(id, 0);
    name = GetMission(id)->name;
  }
  // From where the player is, aboard the helicopter where it stands, the player flies out to
  // the hurt, lands beside them, carries them aboard and flies them to the hospital.
  void TakeTheHurtToHospital(int32_t missionId) {
    ASSERT_NO_FATAL_FAILURE(BoardWhereItStands());
    ASSERT_NO_FATAL_FAILURE(FlyOutToTheHurt(missionId));
    const int32_t people = static_cast<int32_t>(Waiting(missionId).size());
    ASSERT_GT(people, 0) << "the hurt wait";
    ASSERT_NO_FATAL_FAILURE(CarryThemAllAboard(missionId, people));
    ASSERT_NO_FATAL_FAILURE(FlyThemToTheHospital(missionId));
  }
  // Aboard, the player stays in the seat; on foot, the player walks into the helicopter
  // where it stands. The check-up offered is declined.
  void BoardWhereItStands() {
    const auto heliAt = [&] { return HeliBody(Heli())->position; };
    const auto boarded = [] { return gCameraMode != CMODE_PERSON; };
    if (!boarded()) {
      ASSERT_TRUE(WalkByTheLevelWay(heliAt, boarded, true)) << "boarded; " << OnFootSummary();
    }
    DeclineCheckupOnBoarding();
  }
  // From where the helicopter is, over the tallest roofs on the way to the mission's place as
  // the radar shows it, and down on a street or open ground beside the hurt, as the player
  // sees them lying there.
  void FlyOutToTheHurt(int32_t missionId) {
    const MissionRec& mission = *GetMission(missionId);
    const int32_t placeX = mission.placeX, placeY = mission.placeY;
    ASSERT_TRUE(FlyHighTo(placeX, placeY, 16 * kFixedOne)) << HeliSummary();
    ASSERT_TRUE(LandByTheHurt(missionId)) << "landed by the hurt; " << HeliSummary();
    landedX = Heli().cellX;
    landedY = Heli().cellY;
  }
  // Down on the nearest tile round the mission's place (where the first of the hurt lies) with
  // room to land, never on a tile where one of them lies under the rotor nor on one to avoid;
  // whether it stands landed.
  bool LandByTheHurt(int32_t missionId, std::set<Tile> avoid = {}) {
    for (const YObject* person : Waiting(missionId))
      avoid.insert({CellXOfPoint(person->object.position.x), CellYOfPoint(person->object.position.z)});
    const MissionRec& mission = *GetMission(missionId);
    return LandNear(mission.placeX, mission.placeY, avoid);
  }
  // Out of the landed helicopter, over the streets to the first of the hurt still waiting,
  // and back carrying it until it is put aboard. The walk out is noted as it goes, and the
  // way back is the way out walked backward: a way that led there leads back, however narrow.
  // Held up on the way back (a car stopped between, a wall behind), the player backs off
  // and walks the way afresh from there. Whether the hurt one was reached: the player who
  // finds no way there (the cars the helicopter held up stand between) leaves them lying.
  void CarryOneAboard(int32_t missionId, bool& reached) {
    reached = false;
    Press(kCommandLeaveHeli);
    PlayFor(0.3);
    ASSERT_EQ(gCameraMode, CMODE_PERSON) << "the player stepped out; " << HeliSummary();
    const std::vector<YObject*> waiting = Waiting(missionId);
    ASSERT_FALSE(waiting.empty());
    YObject& hurt = *waiting.front();
    const dyobj* heli = HeliBody(Heli());
    std::vector<Vec3> wayOut;
    const auto pickedUp = [&] {
      NoteOnTheWay(wayOut, TheAvatar()->object.position);
      return hurt.master == &TheAvatar()->object;
    };
    const auto hurtAt = [&] { return hurt.object.position; };
    reached = WalkRoundWhatStands(hurtAt, pickedUp, false) || WalkByTheLevelWay(hurtAt, pickedUp, false);
    if (!reached) return;
    const auto heliAt = [&] { return heli->position; };
    const auto aboard = [&] { return hurt.master == heli; };
    ASSERT_TRUE(WalkBack(wayOut, heliAt, aboard) || WalkRoundWhatStands(heliAt, aboard, true) ||
                WalkByTheLevelWay(heliAt, aboard, true) ||
                (BackOff() && WalkByTheLevelWay(heliAt, aboard, true)))
        << "put aboard; the player at " << OnFootSummary();
  }
  // Over level ground round what stands on it, as a player walks who sees the cars held up
  // by the helicopter parked in their street, one perhaps before the gap between two
  // buildings where the hurt lie: the way is planned round the bodies standing near it as
  // the walker meets them, and walked closely, a short leg at a time. Held up (a car drove
  // into the way), the player plans afresh from there. Whether the test holds.
  bool WalkRoundWhatStands(const std::function<Vec3()>& aim, const std::function<bool()>& test, bool intoHeli) {
    constexpr int32_t kPlans = 3;
    constexpr double kCornerReach = 3.0;
    constexpr double kMargin = 64.0;
    const dyobj& heli = *HeliBody(Heli());
    const double keepOff = intoHeli ? 0.0 : HeliClearance(heli) + kCornerReach;
    const double climb = TheAvatar()->Attr(kAttrClimbLimit);
    for (int32_t plan = 0; plan < kPlans && !test() && gCameraMode == CMODE_PERSON; ++plan) {
      StepOutOfTheSquares(BodiesInTheWay(TheAvatar()->object.position, aim()), test);
      const Vec3 from = TheAvatar()->object.position;
      const std::vector<KeptOutSquare> bodies = BodiesInTheWay(from, aim());
      std::vector<Vec3> corners = LevelWay(from, aim(), climb, heli.position, keepOff, kOpenClearance, kMargin, bodies);
      if (corners.empty())
        corners = LevelWay(from, aim(), climb, heli.position, keepOff, kAlleyClearance, kMargin, bodies);
      if (corners.empty()) return false;
      Vec3 legFrom = from;
      for (size_t i = 0; i < corners.size() && WalkLegsTo(legFrom, corners[i], test, i + 1 == corners.size()); ++i)
        legFrom = corners[i];
    }
    return test();
  }
  // Close by a body (a car that stopped short of the walker), the player first steps out of
  // its square by the nearest side: the way is planned round it from there.
  void StepOutOfTheSquares(const std::vector<KeptOutSquare>& bodies, const std::function<bool()>& test) {
    constexpr double kOut = 3.0;  // past the reach of a leg's end
    for (const KeptOutSquare& body : bodies) {
      const Vec3 at = TheAvatar()->object.position;
      if (!SquareHolds(body, at)) continue;
      const double dx = Units(WrappedWay(body.middle.x, at.x)), dz = Units(WrappedWay(body.middle.z, at.z));
      Vec3 out = at;
      if (std::abs(dx) > std::abs(dz))
        out.x = body.middle.x + static_cast<Fixedpoint>(std::copysign(body.half + kOut, dx) * kUnit);
      else
        out.z = body.middle.z + static_cast<Fixedpoint>(std::copysign(body.half + kOut, dz) * kUnit);
      WalkLegsTo(at, out, test, false);
    }
  }
  // Along the straight from one point to the other, a short leg at a time, walking closely;
  // false when held up or once the test holds. The end of the way (the one carried, the
  // helicopter) is not reached until the test holds: close by is not yet there.
  bool WalkLegsTo(const Vec3& from, const Vec3& to, const std::function<bool()>& test, bool theEnd) {
    constexpr double kLeg = 12.0;
    constexpr double kReach = 2.5;
    const double dx = Units(WrappedWay(from.x, to.x)), dz = Units(WrappedWay(from.z, to.z));
    const int32_t legs = std::max(1, static_cast<int32_t>(std::ceil(std::hypot(dx, dz) / kLeg)));
    for (int32_t leg = 1; leg <= legs; ++leg) {
      const Vec3 end{from.x + static_cast<Fixedpoint>(dx * leg / legs * kUnit), from.y,
                     from.z + static_cast<Fixedpoint>(dz * leg / legs * kUnit)};
      const bool last = theEnd && leg == legs;
      const auto reached = [&] {
        const Vec3 at = TheAvatar()->object.position;
        return test() || (!last && std::hypot(Units(WrappedWay(at.x, end.x)), Units(WrappedWay(at.z, end.z))) < kReach);
      };
      if (!WalkCloselyTo(end, reached) || test()) return false;
    }
    return true;
  }
  // The squares of the bodies round the way from one point to the other that a walker meets
  // (cars, a train's cars, wreckage), each as wide as it stops the walker, and a little
  // wider: the way is walked point by point, a little to either side of its line.
  static std::vector<KeptOutSquare> BodiesInTheWay(const Vec3& from, const Vec3& to) {
    constexpr double kSway = 1.5;
    constexpr uint32_t kNotInTheWay = kDyobjNotHit | kDyobjPuff | kDyobjHelicopter | kDyobjPerson;
    const double walker = Units(TheAvatar()->object.radius);
    const int32_t fromX = CellXOfPoint(from.x), fromY = CellYOfPoint(from.z);
    const int32_t toX = CellXOfPoint(to.x), toY = CellYOfPoint(to.z);
    std::vector<KeptOutSquare> bodies;
    for (int32_t y = std::min(fromY, toY) - 1; y <= std::max(fromY, toY) + 1; ++y)
      for (int32_t x = std::min(fromX, toX) - 1; x <= std::max(fromX, toX) + 1; ++x) {
        const cell_info* cell = CellOfTile(x, y);
        for (const DrawObject* object = cell ? cell->firstObjects : nullptr; object; object = object->nextFirst) {
          if (object->flags & kNotInTheWay) continue;
          bodies.push_back({object->position, Units(static_cast<const dyobj*>(object)->radius) + walker + kSway});
        }
      }
    return bodies;
  }
  // Down onto the roof over the middle of the building on the tile as a careful pilot sets
  // down (over a corner tile of a wide hospital the rotor reaches the tower beside it): the
  // descent slows with the height left, slow enough at the end for a touchdown. The last few
  // units are flown with the hands off the stick: one touch of forward or back there is
  // faster than a touchdown allows, and the roof throws the helicopter off instead.
  bool SetDownOnRoof(int32_t tileX, int32_t tileY, double seconds = 90) {
    constexpr double kSlowest = 3.0;  // units a second
    constexpr double kSlowingPerUnitLeft = 0.3;
    constexpr double kOverTheMiddle = 6.0;  // units from the roof's middle
    constexpr double kHandsOffAbove = 4.0;  // units above the roof
    constexpr double kStill = 4.0;  // units a second, well inside the touchdown's limits
    bool landed = false;
    for (const int64_t end = Deadline(seconds); StepsPlayed() < end && !landed;) {
      const double left = Units(HeliPosition().y - Heli().topHeight);
      const double wanted = std::max(kSlowest, left * kSlowingPerUnitLeft);
      const cell_info& building = *CellOfTile(tileX, tileY);
      const Fixedpoint x = building.originX * kFixedOne, z = building.originZ * kFixedOne;
      // Down only over the middle: the way in may still carry it toward a tower beside it.
      const Vec3 at = HeliPosition();
      const double fromTheMiddle = std::hypot(Units(WrappedWay(at.x, x)), Units(WrappedWay(at.z, z)));
      const bool handsOff = left < kHandsOffAbove && fromTheMiddle < 2 * kOverTheMiddle;
      if (handsOff)
        ReleaseAll();
      else
        SteerToward(x, z, 2 * kFixedOne);
      const bool overTheMiddle = handsOff || fromTheMiddle < kOverTheMiddle;
      // The last units down only while it hangs still: one still moving when it meets the
      // roof strikes it.
      const bool still = std::abs(Units(Heli().actualSpeed)) < kStill && std::abs(Units(Heli().forwardRate)) < kStill &&
                         std::abs(Units(Heli().slideRate)) < kStill;
      const bool mayGoDown = overTheMiddle && (still || left >= kHandsOffAbove);
      Release(kCommandDecreaseAltitude);
      if (mayGoDown && -Units(Heli().verticalSpeed) < wanted - 2.0) Hold(kCommandDecreaseAltitude);
      Step();
      landed = Heli().state == kHeliLanded;
    }
    ReleaseAll();
    return landed;
  }
  // Landed near them, the player carries each of the hurt aboard in turn, stepping out again
  // after each (the one put aboard last leaves the player in it), and boards. The walk with
  // one may take another aboard too: the player carries on while anyone still waits. Where
  // no way leads to one of them, the player boards again and lands on another tile by them:
  // once the helicopter is gone, the cars it held up in the street drive on.
  void CarryThemAllAboard(int32_t missionId, int32_t people) {
    constexpr int32_t kLandings = 3;
    const auto heliAt = [&] { return HeliBody(Heli())->position; };
    std::set<Tile> leftFrom;
    for (int32_t carried = 0; carried < people && !Waiting(missionId).empty();) {
      SCOPED_TRACE(testing::Message() << "person " << carried);
      DeclineCheckup();
      bool reached = false;
      ASSERT_NO_FATAL_FAILURE(CarryOneAboard(missionId, reached));
      if (reached) {
        ++carried;
        // The player walks on into the cockpit, where the check-up is offered.
        PlayFor(0.8);
        continue;
      }
      leftFrom.insert({Heli().cellX, Heli().cellY});
      ASSERT_NO_FATAL_FAILURE(BoardWhereItStands());
      ASSERT_LT(static_cast<int32_t>(leftFrom.size()), kLandings)
          << "no way on foot to the hurt from " << kLandings << " landings; " << HeliSummary();
      ASSERT_TRUE(LandByTheHurt(missionId, leftFrom)) << "landed by the hurt again; " << HeliSummary();
      landedX = Heli().cellX;
      landedY = Heli().cellY;
    }
    ASSERT_TRUE(WalkUntil(heliAt, [] { return gCameraMode != CMODE_PERSON; }, true)) << "boarded";
    DeclineCheckupOnBoarding();
  }
  // Up and over to the hospital nearest where it landed, high over the tallest roof on the
  // way, and down on its roof: the hurt get off there and the mission ends.
  void FlyThemToTheHospital(int32_t missionId) {
    int32_t hospitalX = 0, hospitalY = 0;
    ASSERT_TRUE(NearestTileOfClass(kHospitalClass, landedX, landedY, 0, hospitalX, hospitalY));
    ASSERT_TRUE(ClimbAtLeast(HighOverTheWay(hospitalX, hospitalY, 120 * kFixedOne))) << HeliSummary();
    ASSERT_TRUE(FlyToTile(hospitalX, hospitalY, 24 * kFixedOne, 300)) << HeliSummary();
    ASSERT_TRUE(SetDownOnRoof(hospitalX, hospitalY)) << HeliSummary();
    ASSERT_TRUE(Until([&] { return GetMission(missionId) == nullptr; }, 60)) << "they got off";
  }
  int32_t id = -1;
  std::string name;
  // Where the helicopter landed by the hurt: they are flown to the hospital nearest it.
  int32_t landedX = -1, landedY = -1;
};

}  // namespace medevac_scenario
