#pragma once
// The crash scenarios' shared steps: watching the crash come, and flying its hurt to the
// hospital.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "X/Objects/PeoplePool.h"
#include "X/Objects/PersonGroundHeight.h"
#include "X/Objects/PersonMove.h"
#include "X/Objects/TileClasses.h"
#include "X/Objects/YAvatar.h"
#include "X/Objects/YObject.h"
#include "game/city/CellMap.h"
#include "game/city/CitySites.h"
#include "game/city/TileObjects.h"
#include "game/missions/MissionCrowd.h"
#include "game/missions/MissionTypes.h"
#include "game/missions/Missions.h"
#include "game/world/WorldGlobals.h"
#include "scenario/MissionPlays.h"

namespace crash_scenario {

constexpr int32_t kCmdLeaveHeli = 3;
constexpr int32_t kHospitalClass = 12;
constexpr uint32_t kMedevacked = 18;

// A plane or the train crashes in sight of the Trainer, and its hurt lie by the wreck for
// the player to fly to the hospital.
class CrashScenario : public MissionPlays {
protected:
  // The mission starts delayed; the player flies out over the city to the tile and hangs
  // there until the vehicle comes down, flying after it while `shown` gives its object.
  // With `saveAs`, the game is saved on arrival, while the mission still waits, and opened
  // again.
  void SeeTheCrash(uint32_t typeBits, int32_t watchX, int32_t watchY,
                   const std::function<const dyobj*()>& shown = nullptr, const char* saveAs = nullptr) {
    StartUserGame();
    id = StartMissionNear(typeBits, watchX, watchY);
    ASSERT_GE(id, 0);
    name = GetMission(id)->name;
    EXPECT_EQ(GetMission(id)->state, kMissionDelayed);
    BoardAt(gCitySites.start.x, gCitySites.start.y);
    PlayFor(0.4);
    DeclineCheckup();
    ASSERT_TRUE(FlyToHeight(150 * kFixedOne));
    ASSERT_TRUE(FlyToTile(watchX, watchY, 16 * kFixedOne, 300)) << HeliSummary();
    if (saveAs != nullptr) {
      ASSERT_EQ(GetMission(id)->state, kMissionDelayed) << "saved while it waits";
      SaveAndReopen(saveAs);
      ASSERT_NE(GetMission(id), nullptr) << "a waiting crash has no people to lose";
    }
    const auto came = [&] { return GetMission(id) == nullptr || GetMission(id)->state == kMissionRunning; };
    for (const int64_t end = Deadline(kCrashWait); StepsPlayed() < end && !came();) {
      const dyobj* vehicle = shown ? shown() : nullptr;
      if (vehicle != nullptr) SteerToward(vehicle->position.x, vehicle->position.z, 8 * kFixedOne);
      Step();
    }
    ReleaseAll();
    ASSERT_TRUE(came()) << "the crash came";
    ASSERT_NE(GetMission(id), nullptr) << "no fire took the crash over";
  }
  // Lands by the wreck, carries the hurt aboard as the seats allow and sets down on the
  // nearest hospital's roof, until every one is delivered; then the mission ends with its bonus.
  void FlyTheHurtToTheHospital() {
    const MissionRec& mission = *GetMission(id);
    const int32_t people = MissionPeople(mission);
    ASSERT_GT(people, 0);
    Vec3 hospital;
    ASSERT_TRUE(NearestHospitalRoof(CellCentre(mission.placeX, mission.placeY), hospital));
    for (int32_t run = 0; run < people && !Waiting().empty(); ++run) {
      SCOPED_TRACE(testing::Message() << "run " << run);
      if (run > 0) {
        ASSERT_TRUE(FlyHighTo(mission.placeX, mission.placeY, 16 * kFixedOne, 120 * kFixedOne)) << HeliSummary();
      }
      ASSERT_NO_FATAL_FAILURE(LandByTheWreck());
      ASSERT_NO_FATAL_FAILURE(CarryTheHurtAboard());
      // Over the tallest roofs on the way: towers stand between some wrecks and the hospital.
      ASSERT_TRUE(FlyHighTo(CellXOfPoint(hospital.x), CellYOfPoint(hospital.z), 16 * kFixedOne, 120 * kFixedOne))
          << HeliSummary();
      ASSERT_TRUE(FlyTo(hospital.x, hospital.z, 16 * kFixedOne, 300)) << HeliSummary();
      ASSERT_TRUE(FlyToHeight(120 * kFixedOne, 300)) << HeliSummary();
      ASSERT_TRUE(SetDownOnRoof(hospital)) << HeliSummary();
      ASSERT_TRUE(Until([&] { return Heli().cabin.Count() == 0; }, 30)) << "they got off at the hospital";
    }
    ASSERT_TRUE(Until([&] { return GetMission(id) == nullptr; }, 10));
    ExpectWon(id);
    EXPECT_EQ(MissionCount(*LastSeen(id), kMedevacked), people);
    EXPECT_TRUE(Logged(name + ":  Person Medevac Inc Money!  70 Dollars"));
  }
  // Sets down on the nearest street or open ground with room to land, a tile or more from
  // the wreck's own, so that the helicopter stands clear of the hurt: the player walks round
  // a parked helicopter, never close by it. Roofs beside a narrow street, a bridge or a car
  // under the rotor are seen from above and passed over.
  void LandByTheWreck() {
    ASSERT_NE(GetMission(id), nullptr) << "the crash still runs";
    const MissionRec& mission = *GetMission(id);
    std::set<Tile> byTheWreck;
    for (const auto& [dx, dy] : StepsAroundNearestFirst(1)) byTheWreck.insert({mission.placeX + dx, mission.placeY + dy});
    ASSERT_TRUE(LandNear(mission.placeX, mission.placeY, byTheWreck)) << HeliSummary();
  }
  // The mission's hurt still lying in the street.
  std::vector<YObject*> Waiting() const {
    std::vector<YObject*> people;
    for (int32_t person = 0; person < kPoolSize; ++person) {
      YObject* p = PoolPerson(person);
      if (p && p->IsAwake() && p->missionId == id && !p->master) people.push_back(p);
    }
    return people;
  }
  // The waiting one nearest the point, or null.
  YObject* NearestWaiting(const Vec3& point) const {
    YObject* best = nullptr;
    int64_t bestDistance = INT64_MAX;
    for (YObject* person : Waiting()) {
      const int64_t dx = WrappedWay(point.x, person->object.position.x) >> 8;
      const int64_t dz = WrappedWay(point.z, person->object.position.z) >> 8;
      if (dx * dx + dz * dz < bestDistance) bestDistance = dx * dx + dz * dz, best = person;
    }
    return best;
  }
  // The mission's hurt one the player carries, or null.
  YObject* Toted() const {
    for (int32_t person = 0; person < kPoolSize; ++person) {
      YObject* p = PoolPerson(person);
      if (p && p->IsAwake() && p->missionId == id && p->master == &TheAvatar()->object) return p;
    }
    return nullptr;
  }
  // Landed near them, the player steps out and carries one after another into the
  // helicopter while it has a free seat, then boards.
  void CarryTheHurtAboard() {
    HeliRec& heli = Heli();
    const auto heliAt = [&] { return HeliBody(heli)->position; };
    while (heli.cabin.FreeSeats() > 0 && !Waiting().empty()) {
      DeclineCheckup();
      if (gCameraMode != CMODE_PERSON) Press(kCmdLeaveHeli);
      PlayFor(0.3);
      ASSERT_EQ(gCameraMode, CMODE_PERSON) << "the player stepped out; " << HeliSummary();
      // Along the streets to one from which the way to the nearest is level and straight,
      // then to them: walking into any of them picks that one up.
      YObject* nearest = NearestWaiting(TheAvatar()->object.position);
      Vec3 street;
      ASSERT_TRUE(StreetInSightOf(nearest->object.position, heliAt(), street)) << "a street by them";
      // Near its middle, or anywhere on its tile from where the way to them is level (a car
      // may stand on the middle).
      const auto onStreet = [&] {
        const Vec3 at = TheAvatar()->object.position;
        const bool onItsTile = CellXOfPoint(at.x) == CellXOfPoint(street.x) && CellYOfPoint(at.z) == CellYOfPoint(street.z);
        return Near(at, street, kStreetReach) || (onItsTile && LevelWay(at, nearest->object.position));
      };
      // Walked into the helicopter by mistake, the player sits in it under the check-up.
      const auto boarded = [] { return gCameraMode != CMODE_PERSON; };
      ASSERT_TRUE(WalkUntil([&] { return street; }, [&] { return onStreet() || Toted() != nullptr || boarded(); }, false));
      ASSERT_FALSE(boarded()) << "boarded on the way to the street by them";
      ASSERT_TRUE(onStreet() || Toted() != nullptr) << "on the street by them";
      ASSERT_TRUE(WalkStraight([&] { return nearest->object.position; }, [&] { return Toted() != nullptr; }))
          << "picked up";
      YObject& hurt = *Toted();
      ASSERT_TRUE(WalkStraight([&] { return street; }, onStreet)) << "back on the street";
      ASSERT_TRUE(WalkUntil(heliAt, [&] { return hurt.master == HeliBody(heli); }, true)) << "put aboard";
      PlayFor(0.8);
    }
    if (gCameraMode == CMODE_PERSON) {
      ASSERT_TRUE(WalkUntil(heliAt, [] { return gCameraMode != CMODE_PERSON; }, true)) << "boarded";
    }
    PlayFor(0.4);
    DeclineCheckup();
  }
  // Straight toward the point the aim gives each step until the test holds; whether it did.
  // Run into something (the wreck's debris), the person turns a quarter and steps aside
  // before going on: 0.6 s turning, as long walking.
  bool WalkStraight(const std::function<Vec3()>& aim, const std::function<bool()>& test, double seconds = 60) {
    constexpr double kTurnSeconds = 0.6;
    constexpr double kDetourSeconds = 1.2;
    bool held = false;
    int64_t turnEnd = 0, detourEnd = 0;
    for (const int64_t end = Deadline(seconds); StepsPlayed() < end && !(held = test());) {
      const bool detour = StepsPlayed() < detourEnd;
      if (!detour && TheAvatar()->LastMoveResult() == kMoveMetObject) {
        turnEnd = Deadline(kTurnSeconds), detourEnd = Deadline(kDetourSeconds);
      }
      if (StepsPlayed() < detourEnd) {
        ReleaseAll();
        Hold(StepsPlayed() < turnEnd ? kCmdRotateRight : kCmdForward);
      } else {
        const Vec3 point = aim();
        StepToward(point.x, point.z, kFixedOne / 2);
      }
      Step();
    }
    ReleaseAll();
    return held || test();
  }
  static bool Near(const Vec3& a, const Vec3& b, Fixedpoint reach) {
    return std::abs(WrappedWay(a.x, b.x)) < reach && std::abs(WrappedWay(a.z, b.z)) < reach;
  }
  // Whether the ground along the straight way between the points stays about level with
  // the first's, a person's breadth to either side.
  static bool LevelWay(const Vec3& from, const Vec3& to) {
    constexpr int64_t kSlack = 2 * kFixedOne;
    constexpr int32_t kHalfWidth = 2;
    const Fixedpoint level = P3PersonGroundHeight(from.x, from.z);
    const double length = std::hypot(Units(WrappedWay(from.x, to.x)), Units(WrappedWay(from.z, to.z)));
    for (double along = 0; along <= length; along += 1.0) {
      const double t = length > 0 ? along / length : 0;
      const Fixedpoint x = from.x + static_cast<Fixedpoint>(WrappedWay(from.x, to.x) * t);
      const Fixedpoint z = from.z + static_cast<Fixedpoint>(WrappedWay(from.z, to.z) * t);
      for (int32_t dx = -kHalfWidth; dx <= kHalfWidth; dx += kHalfWidth)
        for (int32_t dz = -kHalfWidth; dz <= kHalfWidth; dz += kHalfWidth) {
          const Fixedpoint ground = P3PersonGroundHeight(x + dx * kFixedOne, z + dz * kFixedOne);
          if (std::llabs(int64_t{ground} - level) > kSlack) return false;
        }
    }
    return true;
  }
  // The middle of the nearest tile of street or open ground from which the way to the
  // person is level and straight: parks and plazas have raised parts a person on foot
  // cannot climb, and the walk along the streets would cut across them. Not where the
  // helicopter or a car stands, which the player walks round.
  static bool StreetInSightOf(const Vec3& person, const Vec3& heli, Vec3& street) {
    constexpr Fixedpoint kHeliReach = 40 * kFixedOne;
    constexpr double kCarReach = 24.0;
    constexpr int32_t kLook = 3;
    const int32_t x = CellXOfPoint(person.x), y = CellYOfPoint(person.z);
    int64_t best = INT64_MAX;
    for (int32_t i = x - kLook; i <= x + kLook; ++i)
      for (int32_t j = y - kLook; j <= y + kLook; ++j) {
        if (i < 0 || j < 0 || i >= kCityTiles || j >= kCityTiles) continue;
        if (!StreetOrOpenTile(i, j)) continue;
        const Vec3 middle{TileCentreX(i), person.y, TileCentreZ(j)};
        const int64_t d = int64_t{i - x} * (i - x) + int64_t{j - y} * (j - y);
        if (d >= best || Near(middle, heli, kHeliReach) || NearestCar(middle, kCarReach) != nullptr ||
            !LevelWay(middle, person))
          continue;
        best = d, street = middle;
      }
    return best != INT64_MAX;
  }
  // The middle of the roof of the hospital nearest the point.
  static bool NearestHospitalRoof(const Vec3& from, Vec3& roof) {
    int64_t best = INT64_MAX;
    for (int32_t i = 0; i < kCityTiles; ++i)
      for (int32_t j = 0; j < kCityTiles; ++j) {
        const cell_info* cell = CellOfTile(i, j);
        if (cell == nullptr || TileClassOfObject(tileObjID(i, j)) != kHospitalClass) continue;
        const Vec3 middle{cell->originX * kFixedOne, 0, cell->originZ * kFixedOne};
        const int64_t dx = WrappedWay(from.x, middle.x) >> 8, dz = WrappedWay(from.z, middle.z) >> 8;
        if (dx * dx + dz * dz < best) best = dx * dx + dz * dz, roof = middle;
      }
    return best != INT64_MAX;
  }
  // Over the roof the descent is held below the touchdown's limit: the collective pressed
  // only while the helicopter sinks slower than that.
  bool SetDownOnRoof(const Vec3& roof, double seconds = 90) {
    constexpr Fixedpoint kSink = 3 * kFixedOne;
    bool landed = false;
    for (const int64_t end = Deadline(seconds); StepsPlayed() < end && !landed;) {
      SteerToward(roof.x, roof.z, 2 * kFixedOne);
      Release(kCmdDescend);
      if (Heli().verticalSpeed > -kSink) Hold(kCmdDescend);
      Step();
      landed = Heli().state == kHeliLanded;
    }
    ReleaseAll();
    return landed;
  }
  static constexpr double kCrashWait = 300;  // seconds
  static constexpr Fixedpoint kStreetReach = 6 * kFixedOne;
  int32_t id = -1;
  std::string name;
};

}  // namespace crash_scenario
