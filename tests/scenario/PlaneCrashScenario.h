#pragma once
// The crash scenarios' shared steps: watching the crash come, and flying its hurt to the
// hospital.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "X/Objects/person/PersonGroundHeight.h"
#include "X/Objects/person/PersonMove.h"
#include "X/Objects/placement/TileClasses.h"
#include "X/Objects/pool/PeoplePool.h"
#include "X/Objects/pool/YAvatar.h"
#include "X/Objects/pool/YObject.h"
#include "game/city/CellMap.h"
#include "game/city/CitySites.h"
#include "game/city/TerrainMaps.h"
#include "game/city/TileObjects.h"
#include "game/missions/MissionCrowd.h"
#include "game/missions/MissionTypes.h"
#include "game/missions/Missions.h"
#include "game/traffic/offroad/Aircraft.h"
#include "game/traffic/offroad/PlaneTable.h"
#include "game/traffic/roads/LevelCrossing.h"
#include "game/world/WorldGlobals.h"
#include "scenario/LevelWalker.h"
#include "scenario/LevelWay.h"
#include "scenario/MissionPlays.h"

namespace crash_scenario {

constexpr int32_t kHospitalClass = 12;

// A plane or the train crashes in sight of the Trainer, and its hurt lie by the wreck for
// the player to fly to the hospital.
class CrashScenario : public virtual MissionPlays, public virtual LevelWalker {
protected:
  // The mission starts delayed; the player flies out over the city to the tile and hangs
  // there until the vehicle comes down, flying after it while `shown` gives its object.
  // With `saveAs`, the game is saved on arrival, while the mission still waits, and opened
  // again.
  void SeeTheCrash(uint32_t typeBits, int32_t watchX, int32_t watchY,
                   const std::function<const dyobj*()>& shown = nullptr, const char* saveAs = nullptr) {
    StartUserGame();
    ASSERT_NO_FATAL_FAILURE(StartTheCrash(typeBits, watchX, watchY));
    ASSERT_NO_FATAL_FAILURE(FlyOutToWatch(watchX, watchY));
    if (saveAs != nullptr) {
      ASSERT_EQ(GetMission(id)->state, kMissionDelayed) << "saved while it waits";
      SaveAndReopen(saveAs);
      ASSERT_NE(GetMission(id), nullptr) << "a waiting crash has no people to lose";
    }
    ASSERT_NO_FATAL_FAILURE(WaitForTheCrash(shown));
  }
  // The crash of the type started delayed, near the tile.
  void StartTheCrash(uint32_t typeBits, int32_t x, int32_t y) {
    id = StartMissionNear(typeBits, x, y);
    ASSERT_GE(id, 0);
    name = GetMission(id)->name;
    EXPECT_EQ(GetMission(id)->state, kMissionDelayed);
  }
  // From the start pad, out over the city to hang over the tile.
  void FlyOutToWatch(int32_t watchX, int32_t watchY) {
    BoardAt(gCitySites.start.x, gCitySites.start.y);
    PlayFor(0.4);
    DeclineCheckup();
    ASSERT_NO_FATAL_FAILURE(FlyToWatchFrom(watchX, watchY));
  }
  // A crash the city started: from where the helicopter is, the player flies out over the
  // city to the mission's place and waits there for the crash, as for one seen coming.
  void FlyOutToTheCrash(int32_t missionId, const std::function<const dyobj*()>& shown = nullptr) {
    id = missionId;
    name = GetMission(id)->name;
    const MissionRec& mission = *GetMission(id);
    if (mission.state == kMissionDelayed) {
      ASSERT_NO_FATAL_FAILURE(FlyToWatchFrom(mission.placeX, mission.placeY));
    } else {
      ASSERT_TRUE(FlyToHeight(kWatchHeight));
    }
    ASSERT_NO_FATAL_FAILURE(WaitForTheCrash(shown));
  }
  // Over to the tile at the watch height, or above everything on the way where that stands
  // higher, coming down to the watch height there.
  void FlyToWatchFrom(int32_t watchX, int32_t watchY) {
    const Fixedpoint high = HighOverTheWay(watchX, watchY, kWatchHeight);
    ASSERT_TRUE(FlyToHeight(high, 300)) << HeliSummary();
    ASSERT_TRUE(FlyToTile(watchX, watchY, 16 * kFixedOne, 300)) << HeliSummary();
    if (high > kWatchHeight) {
      ASSERT_TRUE(FlyToHeight(kWatchHeight)) << HeliSummary();
    }
  }
  // Hangs where it is until the vehicle comes down, flying after it while `shown` gives its
  // object. Watching for a vehicle never shown, the player keeps the height: left alone, the
  // helicopter creeps upward. One that follows a vehicle lets it creep: over the towers the
  // chase takes it over, it then flies on rather than stop to climb.
  void WaitForTheCrash(const std::function<const dyobj*()>& shown) {
    const auto came = [&] { return GetMission(id) == nullptr || GetMission(id)->state == kMissionRunning; };
    const Fixedpoint hangAt = Heli().groundHeight + kWatchHeight;
    const Vec3 watch = HeliPosition();
    for (const int64_t end = Deadline(kCrashWait); StepsPlayed() < end && !came();) {
      const dyobj* vehicle = shown ? shown() : nullptr;
      if (vehicle != nullptr) FollowClearOfTowers(*vehicle);
      if (!shown) {
        KeepTheHeight(hangAt);
        MeetTheAirliner(watch);
      }
      Step();
    }
    ReleaseAll();
    ASSERT_TRUE(came()) << "the crash came";
    ASSERT_NE(GetMission(id), nullptr) << "no fire took the crash over";
  }
  // The airliner flies straight over the city, and comes down only once it passes near the
  // player: seen coming, the player flies over to the point of its way nearest the watch,
  // and back to the watch once it has gone.
  void MeetTheAirliner(const Vec3& watch) {
    constexpr Fixedpoint kNear = 16 * kFixedOne;
    const Aircraft* airliner = nullptr;
    for (const Aircraft* plane : gPlaneTable) {
      if (plane != nullptr && plane->model == kAirlinerModel && plane->placed && !plane->crashing) airliner = plane;
    }
    Vec3 aim = watch;
    if (airliner != nullptr) {
      const Vec3& at = airliner->dyObj.position;
      const double dx = Units(airliner->direction.x), dz = Units(airliner->direction.z);
      const double level = std::hypot(dx, dz);
      const double ahead = (Units(WrappedWay(at.x, watch.x)) * dx + Units(WrappedWay(at.z, watch.z)) * dz) / level;
      if (level > 0 && ahead > 0) {
        aim.x = at.x + static_cast<Fixedpoint>(ahead * dx / level * kUnit);
        aim.z = at.z + static_cast<Fixedpoint>(ahead * dz / level * kUnit);
      }
    }
    SteerToward(aim.x, aim.z, kNear);
  }
  // A touch of the collective down whenever the helicopter has crept a few units over the
  // height.
  void KeepTheHeight(Fixedpoint height) {
    constexpr Fixedpoint kCreep = 4 * kFixedOne;
    Release(kCommandDecreaseAltitude);
    if (HeliPosition().y > height + kCreep) Hold(kCommandDecreaseAltitude);
  }
  // After the vehicle, never lower than well over the tallest thing on the next tiles of
  // the way: short of that height, the pilot stops and climbs before flying on.
  void FollowClearOfTowers(const dyobj& vehicle) {
    constexpr int32_t kTilesAhead = 4;
    constexpr Fixedpoint kOverTheTallest = 30 * kFixedOne;
    const int32_t x = CellXOfPoint(vehicle.position.x), y = CellYOfPoint(vehicle.position.z);
    const bool clear = HeliPosition().y >= TallestOnTheWay(x, y, kTilesAhead) + kOverTheTallest;
    Release(kCommandIncreaseAltitude);
    if (clear) {
      SteerToward(vehicle.position.x, vehicle.position.z, 8 * kFixedOne);
      return;
    }
    Hold(kCommandIncreaseAltitude);
    SteerToward(HeliPosition().x, HeliPosition().z, 8 * kFixedOne);
  }
  // Lands by the hurt, carries aboard those in reach as the seats allow, and lands again by
  // the others while seats are free; with the cabin full, or nobody left, it sets down on the
  // nearest hospital's roof. A landing from where the player cannot get round the helicopter
  // is not tried again. Until every one is delivered; then the mission ends with its bonus.
  void FlyTheHurtToTheHospital() {
    const MissionRec& mission = *GetMission(id);
    const int32_t people = MissionPeople(mission);
    ASSERT_GT(people, 0);
    Vec3 hospital;
    ASSERT_TRUE(NearestHospitalRoof(CellCentre(mission.placeX, mission.placeY), hospital));
    const int32_t landings = 3 * people;
    std::set<Tile> hemmedIn;
    for (int32_t landing = 0; landing < landings && !Waiting().empty(); ++landing) {
      SCOPED_TRACE(testing::Message() << "landing " << landing);
      const size_t waiting = Waiting().size();
      ASSERT_NO_FATAL_FAILURE(LandByTheHurt(hemmedIn));
      ASSERT_NO_FATAL_FAILURE(CarryTheHurtAboard());
      if (Waiting().size() == waiting) hemmedIn.insert({Heli().cellX, Heli().cellY});
      if (Heli().cabin.FreeSeats() > 0 && !Waiting().empty()) continue;
      // Landed within a hospital's reach, the hurt were taken in there: nobody is left aboard
      // to fly anywhere.
      if (Heli().cabin.Count() == 0) continue;
      // Over the tallest roofs on the way: towers stand between some wrecks and the hospital.
      ASSERT_TRUE(FlyHighTo(CellXOfPoint(hospital.x), CellYOfPoint(hospital.z), 16 * kFixedOne, 120 * kFixedOne))
          << HeliSummary();
      ASSERT_TRUE(FlyTo(hospital.x, hospital.z, 16 * kFixedOne, 300)) << HeliSummary();
      ASSERT_TRUE(FlyToHeight(120 * kFixedOne, 300)) << HeliSummary();
      ASSERT_TRUE(SetDownOnRoof(hospital)) << HeliSummary();
      ASSERT_TRUE(Until([&] { return Heli().cabin.Count() == 0; }, 30)) << "they got off at the hospital";
    }
    // A crash canceled at its time limit lets its hurt go, which empties the street as well.
    ASSERT_FALSE(Ledger(name).canceled)
        << "canceled at its time limit with " << MissionCount(*LastSeen(id), WorldEventKind::kPersonMedevaced) << " of "
        << people << " delivered";
    ASSERT_TRUE(Waiting().empty()) << "all carried aboard";
    ASSERT_TRUE(Until([&] { return GetMission(id) == nullptr; }, 10));
    ExpectWon(id);
    EXPECT_EQ(MissionCount(*LastSeen(id), WorldEventKind::kPersonMedevaced), people);
    EXPECT_TRUE(Logged(name + ":  Person Medevac Inc Money!  70 Dollars"));
  }
  // Sets down on the nearest street or open ground with room to land, seen from above (a
  // bridge, roofs beside a narrow street or a car under the rotor are passed over), a tile or
  // more from the wreck's own, so that the helicopter stands clear of the hurt: the player
  // walks round a parked helicopter, never close by it.
  void LandByTheWreck() {
    ASSERT_NE(GetMission(id), nullptr) << "the crash still runs";
    const MissionRec& mission = *GetMission(id);
    ASSERT_TRUE(LandNear(mission.placeX, mission.placeY, ByTheWreck(), kLandingReach, false)) << HeliSummary();
  }
  // As by the wreck, near one of the waiting, the nearest the helicopter first, on a tile
  // from whose middle a way on foot leads to them: raised ground, a wall, the
  // wreck's parts or the rails part the hurt from many a place to land. Never on water, nor
  // on their own tile, where they lie under the rotor, nor on those to avoid; beside the
  // wreck only when nowhere else will do, and farther from them only when nowhere near.
  void LandByTheHurt(const std::set<Tile>& avoided) {
    constexpr int32_t kFartherReach = 6;
    ASSERT_NE(GetMission(id), nullptr) << "the crash still runs, not out of time";
    const MissionRec& mission = *GetMission(id);
    const std::set<Tile> wreck{{mission.placeX, mission.placeY}};
    const struct {
      std::set<Tile> byTheWreck;
      int32_t reach;
    } tries[] = {{ByTheWreck(), kLandingReach}, {wreck, kLandingReach}, {wreck, kFartherReach}};
    for (const auto& landing : tries) {
      if (LandByOneOfThem(avoided, landing.byTheWreck, landing.reach)) return;
      ASSERT_LT(Heli().state, kHeliCrashing) << HeliSummary();
    }
    FAIL() << "no place to land by any of the hurt; " << HeliSummary();
  }
  // Near one of the waiting, looking round their tile out to `reach` tiles.
  bool LandByOneOfThem(const std::set<Tile>& avoided, const std::set<Tile>& byTheWreck, int32_t reach) {
    std::vector<YObject*> waiting = Waiting();
    const Vec3 from = HeliPosition();
    std::sort(waiting.begin(), waiting.end(), [&](const YObject* a, const YObject* b) {
      return SquaredWay(from, a->object.position) < SquaredWay(from, b->object.position);
    });
    for (const YObject* person : waiting) {
      const Vec3 at = person->object.position;
      const int32_t x = CellXOfPoint(at.x), y = CellYOfPoint(at.z);
      std::set<Tile> avoid = byTheWreck;
      avoid.insert(avoided.begin(), avoided.end());
      avoid.insert({x, y});
      for (const auto& [dx, dy] : StepsAroundNearestFirst(reach)) {
        const Vec3 middle{TileCentreX(x + dx), at.y, TileCentreZ(y + dy)};
        if (IsNavigableWater(x + dx, y + dy) || !WayOnFoot(middle, at) || !ShortWalkOverStreets({x + dx, y + dy}, {x, y}))
          avoid.insert({x + dx, y + dy});
      }
      if (LandNear(x, y, avoid, reach, false)) return true;
      if (Heli().state >= kHeliCrashing) return false;
    }
    return false;
  }
  // Whether the walk from the tile to the other over streets and open ground, as the player
  // walks it, is hardly longer than the straight way: tracks between them send it round by
  // the streets, far off, even where the ground between lies level.
  static bool ShortWalkOverStreets(const Tile& from, const Tile& to) {
    constexpr int32_t kDetour = 2;
    const int32_t longest = std::abs(to.first - from.first) + std::abs(to.second - from.second) + kDetour;
    std::set<Tile> seen{from};
    std::vector<Tile> front{from};
    for (int32_t steps = 0; steps < longest && !front.empty(); ++steps) {
      std::vector<Tile> next;
      for (const Tile& at : front) {
        for (const Tile& step : {Tile{1, 0}, Tile{-1, 0}, Tile{0, 1}, Tile{0, -1}}) {
          const Tile tile{at.first + step.first, at.second + step.second};
          if (tile == to) return true;
          const bool walked = StreetOrOpenTile(tile.first, tile.second) || IsLevelCrossingTile(tile.first, tile.second);
          if (walked && seen.insert(tile).second) next.push_back(tile);
        }
      }
      front = std::move(next);
    }
    return from == to;
  }
  static int64_t SquaredWay(const Vec3& a, const Vec3& b) {
    const int64_t dx = WrappedWay(a.x, b.x) >> 8, dz = WrappedWay(a.z, b.z) >> 8;
    return dx * dx + dz * dz;
  }
  // The wreck's tile and those beside it.
  std::set<Tile> ByTheWreck() const {
    const MissionRec& mission = *GetMission(id);
    std::set<Tile> tiles;
    for (const auto& [dx, dy] : StepsAroundNearestFirst(1)) tiles.insert({mission.placeX + dx, mission.placeY + dy});
    return tiles;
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
  // The mission's hurt one the player carries, or null.
  YObject* Toted() const {
    for (int32_t person = 0; person < kPoolSize; ++person) {
      YObject* p = PoolPerson(person);
      if (p && p->IsAwake() && p->missionId == id && p->master == &TheAvatar()->object) return p;
    }
    return nullptr;
  }
  // The waiting one nearest the helicopter to whom a way on foot leads from it, or null.
  YObject* InReachOnFoot() const {
    const Vec3 heli = HeliBody(*gCurrentHeli)->position;
    YObject* nearest = nullptr;
    for (YObject* person : Waiting()) {
      const Vec3& at = person->object.position;
      if (!WayOnFoot(heli, at)) continue;
      if (nearest == nullptr || SquaredWay(heli, at) < SquaredWay(heli, nearest->object.position)) nearest = person;
    }
    return nearest;
  }
  // Whether a way on foot, turning as often as the ground needs and never climbing more
  // than the player can, leads from the point to the person. Looked for close round the
  // two: a way that strays far off is no way a player would take to the hurt.
  // Over open ground, kept clear of any step, or else along an alley between two buildings,
  // close by their walls. One who lies at the foot of a step, partly on it (the ground at
  // their middle stands higher than their feet by more than a climb), is reached from
  // beside: walking into them picks them up, so the way may end anywhere within a touch.
  static bool WayOnFoot(const Vec3& from, const Vec3& to) {
    constexpr double kOpenClearance = 4.0;
    constexpr double kMargin = 24.0;
    constexpr double kWithinATouch = 4.0;  // less than the two people's radii together
    constexpr double kStanding = 3.0;      // a person's middle over their feet
    constexpr int32_t kSides = 8;
    const double climb = TheAvatar()->Attr(kAttrClimbLimit);
    const auto wayTo = [&](const Vec3& end) {
      return !::LevelWay(from, end, climb, from, 0.0, kOpenClearance, kMargin).empty() ||
             !::LevelWay(from, end, climb, from, 0.0, kAlleyClearance, kMargin).empty();
    };
    if (wayTo(to)) return true;
    if (Units(P3PersonGroundHeight(to.x, to.z) - to.y) + kStanding <= climb) return false;
    for (int32_t side = 0; side < kSides; ++side) {
      const double angle = 2.0 * kPi * side / kSides;
      const Vec3 beside{to.x + static_cast<Fixedpoint>(kWithinATouch * std::cos(angle) * kUnit), to.y,
                        to.z + static_cast<Fixedpoint>(kWithinATouch * std::sin(angle) * kUnit)};
      if (wayTo(beside)) return true;
    }
    return false;
  }
  // Landed near them, the player steps out and carries one after another into the
  // helicopter by the way on foot, there and back, while it has a free seat, then boards.
  // Walking into any of them picks that one up. Out of reach after all (hemmed in by the
  // helicopter in a street too narrow to walk round it, or a rise not seen from the air),
  // the player boards again, to land somewhere else.
  void CarryTheHurtAboard() {
    HeliRec& heli = Heli();
    const auto heliAt = [&] { return HeliBody(heli)->position; };
    const auto boarded = [] { return gCameraMode != CMODE_PERSON; };
    // The walk out is noted as it goes: the way back is the way out, walked backward.
    std::vector<Vec3> wayOut;
    for (YObject* nearest = nullptr; heli.cabin.FreeSeats() > 0 && (nearest = InReachOnFoot()) != nullptr;) {
      DeclineCheckup();
      if (gCameraMode != CMODE_PERSON) Press(kCommandLeaveHeli);
      PlayFor(0.3);
      ASSERT_EQ(gCameraMode, CMODE_PERSON) << "the player stepped out; " << HeliSummary();
      const YObject& goal = *nearest;
      wayOut.clear();
      const auto pickedUp = [&] {
        NoteOnTheWay(wayOut, TheAvatar()->object.position);
        return Toted() != nullptr || boarded();
      };
      if (!WalkByTheLevelWay([&] { return goal.object.position; }, pickedUp, false) || boarded()) break;
      YObject& hurt = *Toted();
      const auto aboard = [&] { return hurt.master == HeliBody(heli); };
      ASSERT_TRUE(WalkBack(wayOut, heliAt, aboard) || WalkByTheLevelWay(heliAt, aboard, true) ||
                  (BackOff() && WalkByTheLevelWay(heliAt, aboard, true)))
          << "put aboard; " << OnFootSummary();
      wayOut.clear();  // back at the helicopter
      PlayFor(0.8);
    }
    if (gCameraMode == CMODE_PERSON) {
      ASSERT_TRUE((!wayOut.empty() && WalkBack(wayOut, heliAt, boarded)) || WalkByTheLevelWay(heliAt, boarded, true))
          << "boarded; " << OnFootSummary();
    }
    PlayFor(0.4);
    DeclineCheckup();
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
  // only while the helicopter sinks slower than that. The last stretch is flown with the
  // hands off the stick, and down only while the helicopter hangs level and still: one
  // tilted by the steering when it meets the roof strikes it instead of setting down.
  bool SetDownOnRoof(const Vec3& roof, double seconds = 90) {
    constexpr Fixedpoint kSink = 3 * kFixedOne;
    constexpr Fixedpoint kLastStretch = 8 * kFixedOne;
    constexpr Fixedpoint kSteady = 4 * kFixedOne;  // well inside the touchdown's limits
    bool landed = false;
    for (const int64_t end = Deadline(seconds); StepsPlayed() < end && !landed;) {
      const HeliRec& heli = Heli();
      const bool last = HeliPosition().y - heli.topHeight < kLastStretch;
      const bool steady = std::abs(heli.forwardRate) < kSteady && std::abs(heli.slideRate) < kSteady &&
                          std::abs(heli.actualSpeed) < kSteady;
      if (last) {
        for (int32_t command : {kCommandRotateLeft, kCommandRotateRight, kCommandMoveForward, kCommandMoveBackward}) Release(command);
      } else {
        SteerToward(roof.x, roof.z, 2 * kFixedOne);
      }
      Release(kCommandDecreaseAltitude);
      if (heli.verticalSpeed > -kSink && (steady || !last)) Hold(kCommandDecreaseAltitude);
      Step();
      landed = Heli().state == kHeliLanded;
    }
    ReleaseAll();
    return landed;
  }
  static constexpr double kCrashWait = 300;  // seconds
  // The height over the ground the player watches from: below the height the flights to the
  // hurt set out at, so that setting out is a climb; coming down to a height, the helicopter
  // overshoots it, over and again where the roofs under it differ.
  static constexpr Fixedpoint kWatchHeight = 150 * kFixedOne;
  int32_t id = -1;
  std::string name;
};

}  // namespace crash_scenario
