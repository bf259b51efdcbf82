#include "scenario/MissionPlays.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "game/city/CellMap.h"
#include "game/city/CitySites.h"
#include "game/city/CellRecords.h"
#include "game/fire/FireTable.h"
#include "game/heli/fleet/HeliEquipment.h"
#include "game/heli/fleet/HeliModel.h"
#include "game/heli/fleet/HeliTweaks.h"
#include "X/Objects/pool/PeoplePool.h"
#include "game/missions/MissionTypes.h"
#include "game/missions/Missions.h"
#include "scenario/Skyline.h"

namespace mission_plays {

constexpr int32_t kBucketRuns = 30;
// Below the height over the flames by this much, the helicopter climbs before it goes on.
constexpr Fixedpoint kHangSlack = 20 * kFixedOne;
// What puts out a flame at full strength, with the strength it gathers back while the water
// falls on it.
constexpr int32_t kWaterForAFlame = 720;
// Most flames one bucket is filled for: the Trainer climbs too slowly with more.
constexpr int32_t kFlamesABucket = 2;
// The bucket goes on filling while the helicopter climbs out of the water, by about this much.
constexpr int32_t kFillOnTheWayOut = 300;

}  // namespace mission_plays

void MissionPlays::FlyOutToAFire(int32_t& missionId, int32_t& waterX, int32_t& waterY) {
  ASSERT_NO_FATAL_FAILURE(StartUserGame());
  mBurningSince.clear();
  BuyInTheCatalog(kEquipmentBucket);
  ASSERT_TRUE(NearestWater(gCitySites.start.x, gCitySites.start.y, waterX, waterY));
  missionId = StartMissionNear(kMissionFire, waterX, waterY);
  ASSERT_GE(missionId, 0);
  ASSERT_NO_FATAL_FAILURE(BoardAt(gCitySites.start.x, gCitySites.start.y));
  // The pad may face away from the water: the turn is flown while the height comes about,
  // for every second lost before the first bucket lets the fire grow.
  ASSERT_TRUE(TurnAtHeight(TileCentreX(waterX), TileCentreZ(waterY), kFireCruise)) << HeliSummary();
  ASSERT_NO_FATAL_FAILURE(LowerBucket());
}

void MissionPlays::PickUpATransport(int32_t& missionId) {
  ASSERT_NO_FATAL_FAILURE(StartUserGame());
  missionId = StartMissionNear(kMissionTransport, gCitySites.start.x + 2, gCitySites.start.y + 2);
  ASSERT_GE(missionId, 0);
  ASSERT_NO_FATAL_FAILURE(BoardAt(gCitySites.start.x, gCitySites.start.y));
  ASSERT_NO_FATAL_FAILURE(PickUpPassengers(missionId));
}

void MissionPlays::LowerBucket() {
  Hold(kCommandLowerBucket);
  PlayFor(2);
  Release(kCommandLowerBucket);
  ASSERT_EQ(Heli().bucketStowed, 0);
}

void MissionPlays::StowTheBucket() {
  constexpr double kWindUpSeconds = 10;
  if (Heli().bucketStowed != 0) return;
  Hold(kCommandRaiseBucket);
  const bool stowed = Until([&] { return Heli().bucketStowed != 0; }, kWindUpSeconds);
  Release(kCommandRaiseBucket);
  ASSERT_TRUE(stowed) << "the bucket wound up";
}

void MissionPlays::FillBucket(int32_t waterX, int32_t waterY) {
  ASSERT_NO_FATAL_FAILURE(FillBucketAtWater(waterX, waterY));
  ASSERT_TRUE(FlyToHeight(kFireCruise));
}

bool MissionPlays::FlyHighOverWater(int32_t waterX, int32_t waterY, Fixedpoint lowest) {
  // Near enough for the bucket to go down: the filling holds it over the tile's middle. A
  // stricter arrival swung back and forth past the middle under the brake for many seconds.
  constexpr Fixedpoint kNear = 24 * kFixedOne;
  constexpr double kLimitSeconds = 300;
  const Fixedpoint high = HighOverTheWay(waterX, waterY, lowest);
  if (HeliPosition().y - Heli().topHeight < high && !FlyToHeight(high, kLimitSeconds)) return false;
  const Fixedpoint x = TileCentreX(waterX), z = TileCentreZ(waterY);
  bool arrived = false;
  for (const int64_t end = Deadline(kLimitSeconds); StepsPlayed() < end && !arrived;) {
    arrived = SteerToward(x, z, kNear);
    if (arrived) continue;
    MindTheNose(x, z);
    Step();
  }
  ReleaseAll();
  return arrived;
}

void MissionPlays::MindTheNose(Fixedpoint x, Fixedpoint z) {
  constexpr double kSpeedPerPitch = 1.22;  // units a second the speed settles at, for each unit of pitch
  constexpr double kSpeedPerUnitLeft = 0.4;  // units a second, for each unit of the way left
  const Vec3 at = HeliPosition();
  const double left = std::hypot(Units(WrappedWay(at.x, x)), Units(WrappedWay(at.z, z)));
  const double coming = kSpeedPerPitch * Units(Heli().forwardRate);
  if (coming > left * kSpeedPerUnitLeft) {
    Release(kCommandMoveForward);
    Hold(kCommandMoveBackward);
  } else if (coming < 0) {
    Release(kCommandMoveBackward);
  }
}

void MissionPlays::FillBucketAtWater(int32_t waterX, int32_t waterY, double share, Fixedpoint lowest) {
  ASSERT_TRUE(FlyHighOverWater(waterX, waterY, lowest)) << "reached the water, " << HeliSummary();
  const int32_t load = static_cast<int32_t>(FindHeliModel(Heli().model)->waterCapacity * share);
  // Down towards the water, slower as the bucket nears it, and held still while the bucket
  // under the surface fills: a full bucket's weight would sink the helicopter onto the water.
  constexpr double kSinkPerUnitLeft = 1.5;  // units a second, for each unit the bucket hangs above the water
  constexpr double kSlowestSink = 4.0;
  constexpr double kLowest = 10.0;  // units over the water the helicopter itself keeps
  double lastY = Units(HeliPosition().y);
  int32_t before = Heli().water;
  const auto filled = [&] {
    const double y = Units(HeliPosition().y), sink = (lastY - y) / LastStepSeconds();
    const double bucketAbove = Units(Heli().heightAboveGround) - gHeliRope.ropeLength;
    const bool filling = Heli().water > before;
    lastY = y, before = Heli().water;
    double wanted = std::max(bucketAbove * kSinkPerUnitLeft, kSlowestSink);
    if (filling || Units(Heli().heightAboveGround) < kLowest) wanted = 0;
    // Held over the water on the way down: a drift there carries it into the houses.
    SteerToward(TileCentreX(waterX), TileCentreZ(waterY), 8 * kFixedOne);
    Release(kCommandIncreaseAltitude);
    Release(kCommandDecreaseAltitude);
    if (sink < wanted) Hold(kCommandDecreaseAltitude);
    if (sink > wanted) Hold(kCommandIncreaseAltitude);
    return Heli().water >= load;
  };
  ASSERT_TRUE(Until(filled, 90)) << "the bucket filled, water " << Heli().water << ", " << HeliSummary();
  Release(kCommandDecreaseAltitude);
  Release(kCommandIncreaseAltitude);
}

bool MissionPlays::KeysForHeight(Fixedpoint height, double& lastY) {
  return KeysForLevel(height + Heli().topHeight, lastY);
}

bool MissionPlays::KeysForLevel(Fixedpoint level, double& lastY) {
  constexpr double kRatePerUnitLeft = 1.0;  // units a second, for each unit from the level
  constexpr double kRateSlack = 1.5;  // about what a key changes the rate in one world step
  constexpr double kSlack = 2.0;
  constexpr double kStill = 2.0;  // units a second
  const double y = Units(HeliPosition().y);
  const double rate = (y - lastY) / std::max(LastStepSeconds(), kStepSeconds);
  lastY = y;
  const double left = Units(level) - y;
  const double wanted = left * kRatePerUnitLeft;
  Release(kCommandIncreaseAltitude);
  Release(kCommandDecreaseAltitude);
  if (rate < wanted - kRateSlack) Hold(kCommandIncreaseAltitude);
  if (rate > wanted + kRateSlack) Hold(kCommandDecreaseAltitude);
  return std::abs(left) <= kSlack && std::abs(rate) <= kStill;
}

bool MissionPlays::TurnAtHeight(Fixedpoint x, Fixedpoint z, std::optional<Fixedpoint> height) {
  constexpr double kAimRadians = 0.08;
  constexpr double kLimitSeconds = 40;
  const Fixedpoint levelNow = HeliPosition().y;
  double lastY = Units(HeliPosition().y);
  bool there = false;
  for (const int64_t end = Deadline(kLimitSeconds); StepsPlayed() < end && !there;) {
    const Vec3 at = HeliPosition();
    const double dx = Units(WrappedWay(at.x, x)), dz = Units(WrappedWay(at.z, z));
    const double hx = Units(Heli().heading.x), hz = Units(Heli().heading.z);
    const double error = std::atan2(hx * dz - hz * dx, hx * dx + hz * dz);  // > 0: the point lies left
    ReleaseAll();
    if (std::abs(error) > kAimRadians) Hold(error > 0 ? kCommandRotateLeft : kCommandRotateRight);
    const bool hanging = height ? KeysForHeight(*height, lastY) : KeysForLevel(levelNow, lastY);
    there = std::abs(error) <= kAimRadians && hanging;
    if (!there) Step();
  }
  ReleaseAll();
  return there;
}

const FireObject* MissionPlays::NearestFireOf(int32_t missionId, const Vec3& from,
                                              const std::function<bool(const FireObject&)>& skip) {
  int64_t best = INT64_MAX;
  const FireObject* nearest = nullptr;
  for (const FireObject& fire : FireTable) {
    if (!(fire.flags & kFireLive) || fire.missionId != missionId || (skip && skip(fire))) continue;
    const int64_t dx = WrappedWay(from.x, fire.world.x) >> 8, dz = WrappedWay(from.z, fire.world.z) >> 8;
    if (dx * dx + dz * dz < best) best = dx * dx + dz * dz, nearest = &fire;
  }
  return nearest;
}

const FireObject* MissionPlays::FlameToDouse(int32_t missionId, const Vec3& from,
                                              const std::function<bool(const FireObject&)>& skip) {
  // A floor burns about three minutes; a building burns out floor after floor.
  constexpr double kFloorSeconds = 180;
  const auto burnsOut = [&](const FireObject& fire) {
    const int64_t seen = mBurningSince.try_emplace({fire.cellX, fire.cellY}, StepsPlayed()).first->second;
    const cell_info* cell = CellOfTile(fire.cellX, fire.cellY);
    return seen + StepsIn(kFloorSeconds * (cell != nullptr ? cell->size : 1));
  };
  std::optional<int64_t> first;
  for (const FireObject& fire : FireTable) {
    if (!(fire.flags & kFireLive) || fire.missionId != missionId || (skip && skip(fire))) continue;
    const int64_t end = burnsOut(fire);
    first = first ? std::min(*first, end) : end;
  }
  if (!first) return nullptr;
  return NearestFireOf(missionId, from, [&](const FireObject& fire) {
    return (skip && skip(fire)) || burnsOut(fire) != *first;
  });
}

bool MissionPlays::ClimbTowardFlames(int32_t missionId, int32_t keep) {
  constexpr Fixedpoint kHighEnough = kHangOverFlames - mission_plays::kHangSlack;
  // A flame's heat reaches 24 units from it along each axis; the helicopter keeps twice that.
  constexpr double kOffTheHeat = 48;
  constexpr double kLimitSeconds = 60;
  const FireObject* fire = NearestFireOf(missionId, HeliPosition());
  if (fire == nullptr) return true;
  const Fixedpoint clear = HighOverTheWay(fire->cellX, fire->cellY, kFireCruise) + Heli().topHeight;
  for (const int64_t end = Deadline(kLimitSeconds); StepsPlayed() < end; Step()) {
    fire = NearestFireOf(missionId, HeliPosition());
    const Vec3 at = HeliPosition();
    if (fire == nullptr || at.y - fire->world.y >= kHighEnough) break;
    ReleaseAll();
    Hold(kCommandIncreaseAltitude);
    if (Heli().water > keep) Hold(kCommandReleaseBucket);
    const double dx = Units(WrappedWay(at.x, fire->world.x)), dz = Units(WrappedWay(at.z, fire->world.z));
    const double distance = std::hypot(dx, dz);
    if (distance <= kOffTheHeat) continue;
    const double toTheEdge = (1 - kOffTheHeat / distance) * kUnit;
    SteerToward(at.x + static_cast<Fixedpoint>(dx * toTheEdge), at.z + static_cast<Fixedpoint>(dz * toTheEdge), 8 * kFixedOne);
    if (at.y < clear) Release(kCommandMoveForward);
  }
  ReleaseAll();
  fire = NearestFireOf(missionId, HeliPosition());
  return fire == nullptr || HeliPosition().y - fire->world.y >= kHighEnough;
}

void MissionPlays::DropOnFlames(int32_t missionId) {
  constexpr Fixedpoint kOver = 16 * kFixedOne;
  constexpr Fixedpoint kSlack = mission_plays::kHangSlack / 2;
  constexpr double kLimitSeconds = 120;
  // The water falls for some seconds before it reaches a flame: poured on one flame until it
  // goes out, the water still falling then is lost. Once a flame has had what puts out a
  // flame at full strength, the pilot moves on to the next while it falls, and comes back to
  // one still burning once that water has landed.
  constexpr double kFallSeconds = 4;
  using mission_plays::kWaterForAFlame;
  struct Poured {
    int32_t water = 0;
    int64_t lastStep = 0;
  };
  std::map<const FireObject*, Poured> poured;
  const auto served = [&](const FireObject& fire) {
    const auto found = poured.find(&fire);
    if (found == poured.end()) return false;
    if (StepsPlayed() - found->second.lastStep > StepsIn(kFallSeconds)) found->second.water = 0;
    return found->second.water >= kWaterForAFlame;
  };
  for (const int64_t end = Deadline(kLimitSeconds); StepsPlayed() < end && Heli().water > 0;) {
    const Vec3 at = HeliPosition();
    const FireObject* target = FlameToDouse(missionId, at, served);
    if (target == nullptr) target = FlameToDouse(missionId, at, {});
    if (target == nullptr) break;
    // Too little left to put out a flame that has had none: it would burn back to full
    // strength before the next bucket.
    if (poured.count(target) == 0 && Heli().water < kWaterForAFlame / 2) break;
    const Vec3 flame = target->world;
    const Fixedpoint dx = WrappedWay(at.x, flame.x), dz = WrappedWay(at.z, flame.z);
    // Held high over the flames against the updraft's throw; too low, up first before on.
    const Fixedpoint over = at.y - flame.y;
    Release(kCommandIncreaseAltitude);
    Release(kCommandDecreaseAltitude);
    if (over < kHangOverFlames - kSlack) Hold(kCommandIncreaseAltitude);
    if (over > kHangOverFlames + 5 * kSlack) Hold(kCommandDecreaseAltitude);
    if (over < kHangOverFlames - 2 * kSlack) {
      for (int32_t command : {kCommandRotateLeft, kCommandRotateRight, kCommandMoveForward, kCommandMoveBackward}) Release(command);
    } else {
      SteerToward(flame.x, flame.z, 4 * kFixedOne);
    }
    const bool pouring = std::abs(dx) < kOver && std::abs(dz) < kOver;
    if (pouring) {
      Hold(kCommandReleaseBucket);
    } else {
      Release(kCommandReleaseBucket);
    }
    const int32_t before = Heli().water;
    Step();
    if (pouring) poured[target] = {poured[target].water + before - Heli().water, StepsPlayed()};
  }
  ReleaseAll();
}

int32_t MissionPlays::WaterForTheFlamesLeft(int32_t missionId) {
  constexpr int32_t kSpare = 80;
  int32_t flames = 0;
  for (const FireObject& fire : FireTable) {
    if ((fire.flags & kFireLive) && fire.missionId == missionId) ++flames;
  }
  return std::min(flames, mission_plays::kFlamesABucket) * mission_plays::kWaterForAFlame + kSpare;
}

void MissionPlays::FightFire(int32_t missionId, int32_t waterX, int32_t waterY,
                             const std::function<void()>& besideFill) {
  // A building no longer burning is forgotten: one burning now caught fire anew.
  std::erase_if(mBurningSince, [](const auto& seen) { return !BuildingBurningFlag(seen.first.first, seen.first.second); });
  for (int32_t run = 0; run < mission_plays::kBucketRuns && GetMission(missionId) != nullptr; ++run) {
    SCOPED_TRACE(testing::Message() << "bucket " << run);
    if (besideFill) besideFill();
    const int32_t wanted = WaterForTheFlamesLeft(missionId);
    const int32_t capacity = FindHeliModel(Heli().model)->waterCapacity;
    const int32_t load = std::max(wanted - mission_plays::kFillOnTheWayOut, capacity / 5);
    ASSERT_NO_FATAL_FAILURE(FillBucketAtWater(waterX, waterY, static_cast<double>(load) / capacity));
    if (besideFill) besideFill();
    ASSERT_TRUE(ClimbTowardFlames(missionId, wanted)) << "climbed toward the flames, " << HeliSummary();
    ASSERT_NO_FATAL_FAILURE(DropOnFlames(missionId));
    PlayFor(3);
    if (GetMission(missionId) != nullptr) {
      ASSERT_TRUE(TurnAtHeight(TileCentreX(waterX), TileCentreZ(waterY), std::nullopt)) << "faced the water";
    }
  }
  ASSERT_EQ(GetMission(missionId), nullptr) << "the fire is over";
}

bool MissionPlays::LandGently(int32_t tileX, int32_t tileY, bool onARoof) {
  constexpr double kSinkPerUnitLeft = 0.6;  // units a second, for each unit above the top
  constexpr double kSlowestSink = 4.0;
  constexpr double kSettleHeight = 3.0;  // units over the top below which the drift must die first
  constexpr double kLimitSeconds = 150;
  const Fixedpoint x = TileCentreX(tileX), z = TileCentreZ(tileY);
  const int32_t whole = Heli().hitPoints;
  double lastY = Units(HeliPosition().y);
  for (const int64_t end = Deadline(kLimitSeconds);
       StepsPlayed() < end && Heli().state != kHeliLanded && Heli().hitPoints >= whole && (onARoof || RoomBelow());) {
    SteerToward(x, z, 2 * kFixedOne);
    const double y = Units(HeliPosition().y);
    const double sink = (lastY - y) / LastStepSeconds();
    lastY = y;
    const double above = y - Units(Heli().topHeight);
    const double wanted = std::max(above * kSinkPerUnitLeft, kSlowestSink);
    // The last units down wait for the drift to die: a touchdown faster than the game
    // allows strikes the ground or the roof.
    const bool drifting = above < kSettleHeight && std::abs(Heli().actualSpeed) > gHeliLanding.maxActualSpeed / 2;
    if (sink < wanted && !drifting) {
      Hold(kCommandDecreaseAltitude);
    } else {
      Release(kCommandDecreaseAltitude);
    }
    Step();
  }
  ReleaseAll();
  // The touchdown's bump reads as a knock one step before the helicopter stands.
  constexpr double kSettling = 1;
  const bool touchedDown = Heli().heightAboveGround < kFixedOne && Heli().state < kHeliCrashing;
  if (touchedDown) Until([&] { return Heli().state == kHeliLanded; }, kSettling);
  return Heli().state == kHeliLanded;
}

Fixedpoint MissionPlays::TallestOnTheWay(int32_t tileX, int32_t tileY, int32_t tiles) {
  return ::TallestOnTheWay(Heli().cellX, Heli().cellY, tileX, tileY, tiles);
}

Fixedpoint MissionPlays::HighOverTheWay(int32_t tileX, int32_t tileY, Fixedpoint lowest) {
  return std::max(lowest, TallestOnTheWay(tileX, tileY) + kCruiseOverTheTallest - Heli().topHeight);
}

bool MissionPlays::FlyHighTo(int32_t tileX, int32_t tileY, Fixedpoint near, Fixedpoint lowest) {
  constexpr double kLimitSeconds = 300;
  const Fixedpoint high = HighOverTheWay(tileX, tileY, lowest);
  const bool below = HeliPosition().y - Heli().topHeight < high;
  const bool atHeight = below ? ClimbAtLeast(high, kLimitSeconds) : FlyToHeight(high, kLimitSeconds);
  return atHeight && FlyToTile(tileX, tileY, near, kLimitSeconds);
}

bool MissionPlays::HopHighTo(int32_t tileX, int32_t tileY) {
  constexpr double kLimitSeconds = 300;
  const Fixedpoint high = HighOverTheWay(tileX, tileY, kTransportCruise);
  const bool highEnough = HeliPosition().y - Heli().topHeight >= high;
  return (highEnough || ClimbAtLeast(high, kLimitSeconds)) && FlyToTile(tileX, tileY, 8 * kFixedOne, kLimitSeconds);
}

bool MissionPlays::RoomBelow() {
  return Heli().topHeight - Heli().groundHeight < kFixedOne;
}

std::vector<std::pair<int32_t, int32_t>> MissionPlays::StepsAroundNearestFirst(int32_t reach) {
  std::vector<std::pair<int32_t, int32_t>> around;
  for (int32_t dy = -reach; dy <= reach; ++dy) {
    for (int32_t dx = -reach; dx <= reach; ++dx) around.emplace_back(dx, dy);
  }
  std::stable_sort(around.begin(), around.end(), [](const auto& a, const auto& b) {
    return a.first * a.first + a.second * a.second < b.first * b.first + b.second * b.second;
  });
  return around;
}

bool MissionPlays::LandNear(int32_t tileX, int32_t tileY, const std::set<Tile>& avoid, int32_t reach, bool hop) {
  for (const auto& [dx, dy] : StepsAroundNearestFirst(reach)) {
    const int32_t x = tileX + dx, y = tileY + dy;
    if (!DryStreetOrOpenTile(x, y) || avoid.count({x, y}) != 0) continue;
    if (!(hop ? HopHighTo(x, y) : FlyHighTo(x, y, 8 * kFixedOne))) return false;
    if (RoomBelow() && LandGently(x, y)) return true;
    if (Heli().state >= kHeliCrashing) return false;
  }
  return false;
}

bool MissionPlays::LandOnARoofNear(int32_t tileX, int32_t tileY, int32_t reach) {
  for (const auto& [dx, dy] : StepsAroundNearestFirst(reach)) {
    const int32_t x = tileX + dx, y = tileY + dy;
    const cell_info* cell = CellOfTile(x, y);
    if (cell == nullptr || cell->topY <= 0 || StreetOrOpenTile(x, y)) continue;
    if (!HopHighTo(x, y)) return false;
    if (LandGently(x, y, true)) return true;
    if (Heli().state >= kHeliCrashing) return false;
  }
  return false;
}

bool MissionPlays::WaitingPassenger(int32_t missionId, int32_t& tileX, int32_t& tileY) {
  for (int32_t id = 0; id < kPoolSize; ++id) {
    const YObject* person = PoolPerson(id);
    if (person == nullptr || !person->IsAwake() || person->missionId != missionId || person->master != nullptr)
      continue;
    tileX = person->cellX;
    tileY = person->cellY;
    return true;
  }
  return false;
}

// The people walk to the helicopter once it stands near them; where they stop coming (a
// block of houses between), the pilot takes off and sets down beside one still waiting,
// somewhere other than where they would not come.
void MissionPlays::PickUpPassengers(int32_t missionId) {
  constexpr int32_t kLandings = 8;
  constexpr double kLookSeconds = 15;
  constexpr int32_t kLooks = 8;
  const int32_t people = MissionCount(*GetMission(missionId), WorldEventKind::kPeoplePlaced);
  ASSERT_GT(people, 0);
  auto boarded = [&] {
    return GetMission(missionId) ? MissionCount(*GetMission(missionId), WorldEventKind::kPersonPickedUp) : people;
  };
  int32_t x = 0, y = 0;
  std::set<Tile> nobodyCame;
  for (int32_t landing = 0; landing < kLandings && boarded() < people && WaitingPassenger(missionId, x, y); ++landing) {
    ASSERT_TRUE(FlyHighTo(x, y, 24 * kFixedOne)) << HeliSummary();
    ASSERT_TRUE(LandNear(x, y, nobodyCame)) << HeliSummary();
    const Tile landed{Heli().cellX, Heli().cellY};
    for (int32_t look = 0; look < kLooks && boarded() < people; ++look) {
      const int32_t before = boarded(), fromX = x, fromY = y;
      Until([&] { return boarded() >= people; }, kLookSeconds);
      const bool coming = WaitingPassenger(missionId, x, y) && (x != fromX || y != fromY);
      if (boarded() == before && !coming) {
        nobodyCame.insert(landed);
        break;
      }
    }
  }
  ASSERT_EQ(boarded(), people) << "they boarded, " << HeliSummary();
}

void MissionPlays::DeliverPassengers(int32_t missionId) {
  const MissionRec* mission = GetMission(missionId);
  ASSERT_NE(mission, nullptr);
  const int32_t destX = mission->destX, destY = mission->destY;
  ASSERT_TRUE(FlyHighTo(destX, destY, 24 * kFixedOne)) << HeliSummary();
  // The passengers get off where the helicopter sets down on their destination's tile or one
  // beside it, on a roof as on a street.
  constexpr int32_t kGetOffReach = 1;
  ASSERT_TRUE(LandNear(destX, destY, {}, kGetOffReach) || LandOnARoofNear(destX, destY, kGetOffReach)) << HeliSummary();
  ASSERT_TRUE(Until([&] { return GetMission(missionId) == nullptr; }, 60)) << "they got off";
}
