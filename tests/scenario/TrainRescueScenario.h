#pragma once
// The player's way to lift the stranded off a running train with the harness, shared by
// the scenarios that rescue them.
#include <algorithm>
#include <cmath>
#include <vector>

#include "game/city/CellMap.h"
#include "game/missions/MissionTypes.h"
#include "game/traffic/offroad/Train.h"
#include "game/traffic/offroad/TrainRails.h"
#include "game/traffic/offroad/TrainTable.h"
#include "pel3d/math/FixedPoint.h"
#include "scenario/BoatRescueScenario.h"

namespace train_rescue_scenario {

constexpr Fixedpoint kRescueSeconds = 300 * kFixedOne;
constexpr double kCrashSeconds = 3;  // the stranded train's break-up
constexpr uint32_t kTrainRescue = kMissionTrainCrash | kMissionRescue;

// People stranded on the train's engine wait for the harness while the train runs on. It
// runs too fast through the city's curves to be followed low between the buildings: the
// player heads it off instead, with the harness hanging over the rails ahead of it.
class TrainRescueScenario : public harness_rescue_scenario::HarnessRescueScenario {
protected:
  static constexpr int32_t kRailsAhead = 40;
  static constexpr Fixedpoint kOverTheRoofs = 25 * kFixedOne;
  static constexpr Fixedpoint kOnTheRoof = 6 * kFixedOne;  // how high one riding the roof rides
  static constexpr double kOverTheRoofSeconds = 4;  // the harness held over one on the roof
  static constexpr double kAtTheNoseSeconds = 8;  // the harness held at the nose for one beside the engine

  const Train& TheTrain() const { return *gTrainTable[0]; }
  const dyobj* Vehicle() const override { return TheTrain().placed ? &TheTrain().cars[0] : nullptr; }
  Vec3 VehicleVelocity() const override {
    const Train& train = TheTrain();
    return {FixMul(train.direction.x, train.speed), 0, FixMul(train.direction.z, train.speed)};
  }
  TileSite VehicleTile() const override { return {TheTrain().tiles[0].x, TheTrain().tiles[0].y}; }

  // Clear of the roofs, from where the next stretch of the train's way is flown to.
  void FlyOverThem() override { ASSERT_TRUE(FlyToHeight(60 * kFixedOne)); }

  // Tries until one of the stranded takes hold of the harness, while the rescue's time lasts
  // (a try between stretches of the train's way takes a few steps).
  void BringTheHarnessToThem() override {
    constexpr int32_t kTries = 5000;
    bool held = false;
    int32_t tries = 0;
    for (; tries < kTries && !held && GetMission(id) != nullptr && Heli().state < kHeliCrashing; ++tries)
      held = HeadTheTrainOff() || Heli().harnessOccupied != 0;
    ReleaseAll();
    ASSERT_TRUE(held) << HeliSummary() << "; " << tries << " tries, the rescue " << (GetMission(id) ? "runs" : "ended")
                      << ", the train " << (TheTrain().speed == 0 ? "stands" : "runs") << " in tile (" << TheTrain().tiles[0].x
                      << ", " << TheTrain().tiles[0].y << ")";
  }

  // One try: over a straight piece of the rails ahead of the train the harness hangs as
  // high as one of the stranded rides. Hung that low for one who stands beside the engine,
  // it is in the train's way: the train stops short of it, the harness is eased to the
  // engine's nose and that one walks round to take hold of it. One riding on the roof comes
  // under it, and the helicopter flies on along with the train over them, for they take hold
  // only of a harness that stays by them a moment. False when the train got past.
  bool HeadTheTrainOff() {
    const YObject* rider = LowestRider();
    if (rider == nullptr) return false;
    const Fixedpoint riding = Riding(*rider);
    // The harness stays let down: ready wherever the helicopter comes to hang.
    Hold(kCommandLowerWinch);
    // Stopped (by the harness just taken hold of, or by one of the stranded who walked in
    // its way): the next one beside the engine walks to the harness at its nose.
    if (TheTrain().speed == 0) return ComeToTheStoppedTrain(riding);
    TileXY spot{};
    if (!SpotInTime(spot)) {
      // No stretch the helicopter surely reaches first: it waits over the farthest one the
      // train surely runs to, flown to over the roofs; once there the harness hangs low.
      if (IsStraight(spot) && CloseOver(spot)) return WaitForTheTrainAt(spot, riding);
      KeepStationToward(spot);
      return false;
    }
    if (!FlyToHangOver(spot)) return false;
    return WaitForTheTrainAt(spot, riding);
  }
  // Over the straight piece the harness hangs at the rider's height until the train comes:
  // it stops for the harness, or one riding on its roof comes under it. Waiting for one on
  // the roof, the helicopter turns to face the way the train runs, to fly on along with it.
  bool WaitForTheTrainAt(TileXY spot, Fixedpoint riding) {
    constexpr double kWaitSeconds = 60, kStoppedShort = 2;
    constexpr double kNear = 64.0;
    const Vec3 over{TileCentreX(spot.x), 0, TileCentreZ(spot.y)};
    int64_t stoppedShort = INT64_MAX;  // while the train runs
    for (const int64_t end = Deadline(kWaitSeconds); StepsPlayed() < end && Heli().harnessOccupied == 0;) {
      const bool stopped = TheTrain().speed == 0;
      if (!stopped) stoppedShort = INT64_MAX;
      if (stopped && stoppedShort == INT64_MAX) stoppedShort = Deadline(kStoppedShort);
      if (stopped && HarnessAtTheNose()) break;
      if (StepsPlayed() > stoppedShort) return ComeToTheStoppedTrain(riding);
      if (!StillAhead(spot) && UnitsToEngine(over) > kNear) return false;
      if (riding >= kOnTheRoof && ComingUnderTheHarness()) return RideAlongOverThem() || EaseToTheNose(riding);
      const Vec3 at = InTheRidersWay(spot, riding);
      const Vec3 way = RunningWayOver(spot);
      HangHarnessStillAt({at.x, Heli().groundHeight + riding, at.z}, riding >= kOnTheRoof ? &way : nullptr);
    }
    return EaseToTheNose(riding);
  }
  // The way the train runs over the straight piece ahead (a whole unit long), from the tile
  // before it on its way.
  Vec3 RunningWayOver(TileXY spot) const {
    const std::vector<TileXY> rails = SureRails();
    const auto at = std::find(rails.begin(), rails.end(), spot);
    if (at == rails.end()) return {TheTrain().direction.x, 0, TheTrain().direction.z};
    const TileXY before = at == rails.begin() ? TheTrain().tiles[0] : *(at - 1);
    return {(spot.x - before.x) * kFixedOne, 0, (spot.y - before.y) * kFixedOne};
  }
  // Whether the one riding the roof is about to pass under the hanging harness: a moment
  // later the train has run on from under it.
  bool ComingUnderTheHarness() {
    constexpr double kAboutToPass = 10.0, kAside = 8.0;
    const YObject* rider = LowestRider();
    const dyobj* harness = Heli().harness;
    if (rider == nullptr || harness == nullptr || TheTrain().speed == 0) return false;
    double along = 0, aside = 0;
    AlongTheTrain(rider->object.position, harness->position, along, aside);
    return along > -kAboutToPass && along < kAboutToPass && std::abs(aside) < kAside;
  }
  // How far the point lies ahead of the other along the train's way, and aside of it.
  void AlongTheTrain(const Vec3& from, const Vec3& to, double& along, double& aside) const {
    const double dx = Units(WrappedWay(from.x, to.x)), dz = Units(WrappedWay(from.z, to.z));
    const double hx = Units(TheTrain().direction.x), hz = Units(TheTrain().direction.z);
    along = dx * hx + dz * hz;
    aside = dx * hz - dz * hx;
  }
  // The one on the roof passing under it, the helicopter flies on along with the train,
  // the harness's end kept over them at their height: they take hold of it while it hangs
  // there, as they would on the stopped train. Until the train runs from under it (a curve,
  // the way left), or stops; whether they took hold.
  bool RideAlongOverThem() {
    constexpr double kLimitSeconds = 12, kLost = 48.0;
    for (const int64_t end = Deadline(kLimitSeconds); StepsPlayed() < end && Heli().harnessOccupied == 0;) {
      const YObject* rider = LowestRider();
      const dyobj* harness = Heli().harness;
      if (rider == nullptr || harness == nullptr || TheTrain().speed == 0) break;
      double along = 0, aside = 0;
      AlongTheTrain(harness->position, rider->object.position, along, aside);
      if (std::hypot(along, aside) > kLost) break;
      const Vec3 over{rider->object.position.x, TheTrain().cars[0].position.y + Riding(*rider), rider->object.position.z};
      KeepPaceOver(over, VehicleVelocity());
      HoldHarnessHeight(over.y);
      Step();
    }
    return Heli().harnessOccupied != 0;
  }
  // The keys that keep the harness's end over a point moving at the velocity: the heading
  // turned along the velocity, and forward and sideways at its speed plus a share of the
  // way the harness's end lags behind or runs ahead.
  void KeepPaceOver(const Vec3& at, const Vec3& velocity) {
    constexpr double kSpeedPerUnitLeft = 1.5, kFastest = 40.0, kSlack = 2.0, kAimRadians = 0.08;
    const HeliRec& heli = Heli();
    const Vec3 from = heli.harness != nullptr ? heli.harness->position : HeliPosition();
    const double dx = Units(WrappedWay(from.x, at.x)), dz = Units(WrappedWay(from.z, at.z));
    const double hx = Units(heli.heading.x), hz = Units(heli.heading.z);
    const double vx = Units(heli.stepX) / kStepSeconds, vz = Units(heli.stepZ) / kStepSeconds;
    const double ux = Units(velocity.x), uz = Units(velocity.z);
    const auto press = [&](double going, double moving, double left, int32_t more, int32_t less) {
      const double wanted = moving + std::clamp(left * kSpeedPerUnitLeft, -kFastest, kFastest);
      Release(more);
      Release(less);
      if (going < wanted - kSlack) Hold(more);
      if (going > wanted + kSlack) Hold(less);
    };
    Release(kCommandRotateLeft);
    Release(kCommandRotateRight);
    const double error = std::atan2(hx * uz - hz * ux, hx * ux + hz * uz);  // > 0: the way lies left
    if (std::abs(error) > kAimRadians) Hold(error > 0 ? kCommandRotateLeft : kCommandRotateRight);
    press(vx * hx + vz * hz, ux * hx + uz * hz, dx * hx + dz * hz, kCommandMoveForward, kCommandMoveBackward);
    press(vx * hz - vz * hx, ux * hz - uz * hx, dx * hz - dz * hx, kCommandSlideRight, kCommandSlideLeft);
  }
  static bool IsStraight(TileXY tile) {
    const uint32_t piece = RailTileId(tile);
    return piece == 44 || piece == 45;
  }
  // Whether the helicopter is on the last stretch to the tile's middle, and slow enough to
  // stop there: its speed follows the stick with a lag, and one that comes in fast (a pilot
  // who looks less often brakes later) runs on far past the tile.
  bool CloseOver(TileXY tile) {
    constexpr Fixedpoint kLastStretch = 48 * kFixedOne;
    constexpr double kStoppable = 36.0;  // units a second over the ground
    const Vec3 me = HeliPosition();
    const double groundSpeed = std::hypot(Units(Heli().stepX), Units(Heli().stepZ)) / kStepSeconds;
    return std::abs(WrappedWay(me.x, TileCentreX(tile.x))) < kLastStretch &&
           std::abs(WrappedWay(me.z, TileCentreZ(tile.y))) < kLastStretch && groundSpeed < kStoppable;
  }
  // Over the roofs to the stopped train's nose and the harness eased there; false when the
  // train runs on first.
  bool ComeToTheStoppedTrain(Fixedpoint riding) {
    constexpr double kLimitSeconds = 60;
    constexpr double kLastStretch = 48.0;
    for (const int64_t end = Deadline(kLimitSeconds); StepsPlayed() < end && TheTrain().speed == 0;) {
      const Vec3 nose = AtTheNose(riding), me = HeliPosition();
      if (std::hypot(Units(WrappedWay(me.x, nose.x)), Units(WrappedWay(me.z, nose.z))) < kLastStretch) return EaseToTheNose(riding);
      OverTheRoofsToward(nose.x, nose.z);
      Step();
    }
    return false;
  }
  // The stopped train: the harness eased to the engine's nose until the one beside it holds
  // it, or over the one riding its roof. Swung just out of the train's way, it runs up to the
  // harness and stops again: the harness is held where it was until then.
  bool EaseToTheNose(Fixedpoint riding) {
    constexpr double kEaseSeconds = 30, kRunningOn = 0.8;
    const int64_t overTheRoof = Deadline(kOverTheRoofSeconds), atTheNose = Deadline(kAtTheNoseSeconds);
    Vec3 target = WhereTheyTakeHold(riding, overTheRoof, atTheNose);
    int64_t runningOn = INT64_MAX;  // while the train stands
    for (const int64_t end = Deadline(kEaseSeconds); StepsPlayed() < end && Heli().harnessOccupied == 0;) {
      if (TheTrain().speed == 0) {
        target = WhereTheyTakeHold(riding, overTheRoof, atTheNose);
        runningOn = INT64_MAX;
      } else if (runningOn == INT64_MAX) {
        runningOn = Deadline(kRunningOn);
      } else if (StepsPlayed() > runningOn) {
        return false;
      }
      HangHarnessStillAt(target);
    }
    return Heli().harnessOccupied != 0;
  }
  // Over the roofs toward the spot, down to the harness's height on the last stretch; false
  // as soon as the train's way shows it gets there first.
  bool FlyToHangOver(TileXY spot) {
    constexpr double kLimitSeconds = 150;
    const Fixedpoint x = TileCentreX(spot.x), z = TileCentreZ(spot.y);
    for (const int64_t end = Deadline(kLimitSeconds); StepsPlayed() < end;) {
      if (!StillAhead(spot) || TrainSecondsTo(spot) < SecondsToHangOver(spot)) return false;
      if (CloseOver(spot)) return true;
      OverTheRoofsToward(x, z);
      Step();
    }
    return false;
  }
  // The rail tiles the train surely runs over, in order: its rails followed from the
  // engine's next tile, short of any piece where it may take another way or turn about.
  std::vector<TileXY> SureRails() const {
    const Train& train = TheTrain();
    std::vector<TileXY> rails{train.tiles[4]};
    int32_t heading = WayBetween(train.tiles[0], rails.back());
    while (static_cast<int32_t>(rails.size()) < kRailsAhead && heading != 0) {
      const TileXY at = rails.back();
      int32_t onlyWay = 0, ways = 0;
      for (int32_t way : {kRailNorth, kRailEast, kRailSouth, kRailWest}) {
        if (way == OppositeDirection(heading) || !(RailExits(RailTileId(at)) & way) || !CanEnter(at, way)) continue;
        onlyWay = way;
        ++ways;
      }
      if (ways != 1) break;
      rails.push_back(::StepToward(at, onlyWay));
      heading = onlyWay;
    }
    return rails;
  }
  static int32_t WayBetween(TileXY from, TileXY to) {
    if (to.x != from.x) return to.x > from.x ? kRailEast : kRailWest;
    if (to.y != from.y) return to.y > from.y ? kRailSouth : kRailNorth;
    return 0;
  }
  // Where to head the train off: the nearest plain straight piece it surely runs over (on
  // a curve it cuts the corner, away from the tile's middle) that the helicopter surely
  // reaches first. Without one, false and where to wait for the train: the farthest such
  // piece, or the last tile it surely runs to.
  bool SpotInTime(TileXY& spot) {
    constexpr double kMargin = 1.25, kSpareSeconds = 2.0;
    const std::vector<TileXY> rails = SureRails();
    spot = rails.back();
    for (size_t i = 0; i < rails.size(); ++i) {
      if (!IsStraight(rails[i])) continue;
      if (SecondsToHangOver(rails[i]) * kMargin + kSpareSeconds < TrainSeconds(i)) {
        spot = rails[i];
        return true;
      }
      spot = rails[i];
    }
    return false;
  }
  bool StillAhead(TileXY spot) const {
    const std::vector<TileXY> rails = SureRails();
    return std::find(rails.begin(), rails.end(), spot) != rails.end();
  }
  // How long the train takes to reach the rail tile ahead, by its place in its way; a
  // stopped train is taken at its running speed.
  double TrainSeconds(size_t place) const {
    constexpr double kRunningSpeed = 86.0;
    const double speed = std::max(Units(TheTrain().speed), kRunningSpeed);
    return 64.0 * static_cast<double>(place + 1) / speed;
  }
  double TrainSecondsTo(TileXY spot) const {
    const std::vector<TileXY> rails = SureRails();
    const auto at = std::find(rails.begin(), rails.end(), spot);
    return at == rails.end() ? 0.0 : TrainSeconds(static_cast<size_t>(at - rails.begin()));
  }
  // How long the helicopter takes to hang the harness low over the tile, as measured on the
  // Trainer: the turn toward it (it turns slowly and flies on only once facing it), the
  // flight at its top speed, the approach that slows with the way left, and the way down.
  double SecondsToHangOver(TileXY spot) {
    constexpr double kDegreesASecond = 15.0, kTopSpeed = 360.0, kSlowing = 2.5, kNearEnough = 24.0;
    constexpr double kSinkSpeed = 40.0, kRopeAndRider = 44.0, kSpinningUp = 2.0, kTurnWithin = 48.0;
    const HeliRec& heli = Heli();
    const Vec3 me = HeliPosition();
    const double dx = Units(WrappedWay(me.x, TileCentreX(spot.x))), dz = Units(WrappedWay(me.z, TileCentreZ(spot.y)));
    const double hx = Units(heli.heading.x), hz = Units(heli.heading.z);
    const double distance = std::hypot(dx, dz), braking = kTopSpeed * kSlowing;
    const double turn = distance > kTurnWithin ? std::abs(std::atan2(hx * dz - hz * dx, hx * dx + hz * dz)) * 180.0 / kPi : 0.0;
    // Beyond where braking starts the helicopter flies at its top speed; within it, each
    // second takes a share of the way left.
    const double approach = kSlowing * std::log(std::max(std::min(distance, braking), kNearEnough) / kNearEnough);
    const double flight = std::max(distance - braking, 0.0) / kTopSpeed + approach;
    const double drop = std::max(Units(me.y - heli.groundHeight) - kRopeAndRider, 0.0) / kSinkSpeed;
    return turn / kDegreesASecond + flight + drop + kSpinningUp;
  }
  // Where over the rails the harness waits for the train. One riding on the roof sits
  // aside of the engine's middle: the harness hangs as far aside of the rails' middle, on
  // the way that one comes along the straight piece.
  Vec3 InTheRidersWay(TileXY spot, Fixedpoint riding) const {
    const Vec3 over{TileCentreX(spot.x), 0, TileCentreZ(spot.y)};
    const YObject* rider = LowestRider();
    const std::vector<TileXY> rails = SureRails();
    const auto at = std::find(rails.begin(), rails.end(), spot);
    if (riding < kOnTheRoof || rider == nullptr || at == rails.end()) return over;
    const Train& train = TheTrain();
    const Vec3& engine = train.cars[0].position;
    const Fixedpoint dx = WrappedWay(engine.x, rider->object.position.x), dz = WrappedWay(engine.z, rider->object.position.z);
    const Fixedpoint aside = FixMul(dx, train.direction.z) - FixMul(dz, train.direction.x);
    // The way the train runs over the piece, from the tile before it.
    const TileXY before = at == rails.begin() ? train.tiles[0] : *(at - 1);
    const Fixedpoint wayX = (spot.x - before.x) * kFixedOne, wayZ = (spot.y - before.y) * kFixedOne;
    return {over.x + FixMul(aside, wayZ), 0, over.z - FixMul(aside, wayX)};
  }
  // Whether the harness hangs where it keeps the train standing: just ahead of its nose.
  bool HarnessAtTheNose() {
    constexpr double kNoseReach = 32.0;
    const dyobj* harness = Heli().harness;
    return harness != nullptr && UnitsToEngine(harness->position) < kNoseReach;
  }
  // Where the one riding lowest takes hold of the harness on the stopped train: one on the
  // roof where that one sits, until the step `overTheRoof`, and just past its nose after it.
  // One beside the engine just past its nose, until the step `atTheNose`: one who stands
  // where the engine's corner keeps them from it never comes, and after it the harness is
  // brought to them where they stand.
  Vec3 WhereTheyTakeHold(Fixedpoint riding, int64_t overTheRoof, int64_t atTheNose) const {
    const YObject* rider = LowestRider();
    if (rider == nullptr) return AtTheNose(riding);
    // They walk about the engine while it stands, from beside it up onto its roof: the
    // harness goes where that one is now.
    riding = Riding(*rider);
    const Vec3 overThem{rider->object.position.x, TheTrain().cars[0].position.y + riding, rider->object.position.z};
    if (riding < kOnTheRoof) return StepsPlayed() < atTheNose ? AtTheNose(riding) : overThem;
    return StepsPlayed() < overTheRoof ? overThem : AtTheNose(riding);
  }
  // Where the harness's end still keeps the stopped train standing and is reached from the
  // rails beside the engine: just past its nose, the height over the engine's foot given.
  Vec3 AtTheNose(Fixedpoint height) const {
    constexpr Fixedpoint kPastTheMiddle = 18 * kFixedOne;
    const Train& train = TheTrain();
    const Vec3& engine = train.cars[0].position;
    return {engine.x + FixMul(train.direction.x, kPastTheMiddle), engine.y + height,
            engine.z + FixMul(train.direction.z, kPastTheMiddle)};
  }
  // How high the harness's end hangs over the engine's foot for the one riding there.
  Fixedpoint Riding(const YObject& rider) const { return rider.object.position.y - TheTrain().cars[0].position.y - kFixedOne; }
  // The one of the stranded who rides lowest: one standing beside the engine before those
  // on its roof, for the train stops for the harness hung that low.
  const YObject* LowestRider() const {
    const YObject* lowest = nullptr;
    for (int32_t person = 0; person < kPoolSize; ++person) {
      const YObject* p = PoolPerson(person);
      if (!p || !p->IsAwake() || p->missionId != id || p->master != Vehicle()) continue;
      if (!lowest || p->object.position.y < lowest->object.position.y) lowest = p;
    }
    return lowest;
  }
  double UnitsToEngine(const Vec3& at) const {
    const Vec3& engine = TheTrain().cars[0].position;
    return std::hypot(Units(WrappedWay(at.x, engine.x)), Units(WrappedWay(at.z, engine.z)));
  }

  // One step of the hands that hang the harness's end still at a point close by: never
  // down onto a roof, for a tower may stand beside the rails, and over the roofs to a point
  // farther off.
  void HangHarnessStillAt(const Vec3& at, const Vec3* facing = nullptr) {
    constexpr Fixedpoint kOverARoof = 16 * kFixedOne, kClearOfTheRoof = 24 * kFixedOne;
    constexpr double kLowWithin = 48.0;
    const Vec3 me = HeliPosition();
    if (std::hypot(Units(WrappedWay(me.x, at.x)), Units(WrappedWay(me.z, at.z))) > kLowWithin) {
      // Too far to be flown to low between the houses: over the roofs first.
      OverTheRoofsToward(at.x, at.z);
      Step();
      return;
    }
    StillOver(at, facing);
    const HeliRec& heli = Heli();
    if (heli.topHeight - heli.groundHeight < kOverARoof) {
      HoldHarnessHeight(at.y);
    } else {
      Release(kCommandDecreaseAltitude);
      Release(kCommandIncreaseAltitude);
      if (HeliPosition().y < heli.topHeight + kClearOfTheRoof) Hold(kCommandIncreaseAltitude);
    }
    Step();
  }
  // The keys that bring the helicopter still over a point close by: forward and back, and
  // the sideways slide, each at a speed that falls with the way left; the heading kept, for
  // the Trainer turns too slowly to hover by turning, or turned on the spot to face the way
  // given.
  void StillOver(const Vec3& at, const Vec3* facing = nullptr) {
    constexpr double kSpeedPerUnitLeft = 0.2, kSpeedSlack = 0.4, kFastest = 20.0;
    const HeliRec& heli = Heli();
    const Vec3 me = HeliPosition();
    const double dx = Units(WrappedWay(me.x, at.x)), dz = Units(WrappedWay(me.z, at.z));
    const double hx = Units(heli.heading.x), hz = Units(heli.heading.z);
    const double vx = Units(heli.stepX) / kStepSeconds, vz = Units(heli.stepZ) / kStepSeconds;
    const auto press = [&](double going, double left, int32_t more, int32_t less) {
      const double wanted = std::clamp(left * kSpeedPerUnitLeft, -kFastest, kFastest);
      Release(more);
      Release(less);
      if (going < wanted - kSpeedSlack) Hold(more);
      if (going > wanted + kSpeedSlack) Hold(less);
    };
    Release(kCommandRotateLeft);
    Release(kCommandRotateRight);
    if (facing != nullptr) {
      constexpr double kAimRadians = 0.08;
      const double fx = Units(facing->x), fz = Units(facing->z);
      const double error = std::atan2(hx * fz - hz * fx, hx * fx + hz * fz);
      if (std::abs(error) > kAimRadians) Hold(error > 0 ? kCommandRotateLeft : kCommandRotateRight);
    }
    // Along the heading, and across it to the right.
    press(vx * hx + vz * hz, dx * hx + dz * hz, kCommandMoveForward, kCommandMoveBackward);
    press(vx * hz - vz * hx, dx * hz - dz * hx, kCommandSlideRight, kCommandSlideLeft);
  }

  // One step of the hands that fly toward a point: turned to face it (the Trainer flies on
  // only once it faces the point, as it turns too slowly to fly round a curve), forward at
  // a speed it can still brake from before the point, and any drift across the way slid
  // off, for the Trainer keeps it until it is.
  void CruiseToward(Fixedpoint x, Fixedpoint z) {
    constexpr double kAimRadians = 0.08, kAheadRadians = 0.35, kTurnWithin = 48.0;
    constexpr double kBraking = 60.0, kSpeedPerUnitLeft = 1.0, kTopSpeed = 360.0;
    constexpr double kSlidePerUnitLeft = 0.4, kFastestSlide = 20.0, kSlack = 4.0, kSlideSlack = 1.0;
    const HeliRec& heli = Heli();
    const Vec3 me = HeliPosition();
    const double dx = Units(WrappedWay(me.x, x)), dz = Units(WrappedWay(me.z, z));
    const double distance = std::hypot(dx, dz);
    const double hx = Units(heli.heading.x), hz = Units(heli.heading.z);
    const double vx = Units(heli.stepX) / kStepSeconds, vz = Units(heli.stepZ) / kStepSeconds;
    const double error = std::atan2(hx * dz - hz * dx, hx * dx + hz * dz);  // > 0: the point lies left
    for (int32_t command : {kCommandRotateLeft, kCommandRotateRight, kCommandMoveForward, kCommandMoveBackward, kCommandSlideLeft, kCommandSlideRight})
      Release(command);
    if (distance > kTurnWithin && std::abs(error) > kAimRadians) Hold(error > 0 ? kCommandRotateLeft : kCommandRotateRight);
    const double brakeable = std::min({std::sqrt(2.0 * kBraking * distance), distance * kSpeedPerUnitLeft, kTopSpeed});
    const double along = dx * hx + dz * hz, across = dx * hz - dz * hx;
    const double wantedAhead = std::abs(error) < kAheadRadians || distance < kTurnWithin ? brakeable * along / std::max(distance, 1.0) : 0.0;
    const double wantedAcross = std::clamp(across * kSlidePerUnitLeft, -kFastestSlide, kFastestSlide);
    const double ahead = vx * hx + vz * hz, sideways = vx * hz - vz * hx;
    if (ahead < wantedAhead - kSlack) Hold(kCommandMoveForward);
    if (ahead > wantedAhead + kSlack) Hold(kCommandMoveBackward);
    if (sideways < wantedAcross - kSlideSlack) Hold(kCommandSlideRight);
    if (sideways > wantedAcross + kSlideSlack) Hold(kCommandSlideLeft);
  }
  // One step of the flight toward the point low over the roofs: up before what stands in
  // the tiles it reaches while a climb over a tower lasts, braking while too low for it,
  // and down again beyond it.
  void OverTheRoofsToward(Fixedpoint x, Fixedpoint z) {
    constexpr int32_t kTilesAround = 3;
    constexpr double kClimbSeconds = 6.0, kBrakeAbove = 10.0;
    constexpr Fixedpoint kSlack = 4 * kFixedOne;
    constexpr int32_t kSinkAhead = 2;
    CruiseToward(x, z);
    const HeliRec& heli = Heli();
    const int32_t tiles = kTilesAround + static_cast<int32_t>(Units(heli.speed) * kClimbSeconds / 64.0);
    const Fixedpoint wanted = std::max(TallestOnTheWay(CellXOfPoint(x), CellYOfPoint(z), tiles), heli.topHeight) + kOverTheRoofs;
    // A sink takes longer to stop than a climb: it is judged further ahead.
    const Fixedpoint y = HeliPosition().y + heli.verticalSpeed * (heli.verticalSpeed < 0 ? kSinkAhead : 1);
    Release(kCommandIncreaseAltitude);
    Release(kCommandDecreaseAltitude);
    if (y < wanted) {
      const double ahead = (Units(heli.stepX) * Units(heli.heading.x) + Units(heli.stepZ) * Units(heli.heading.z)) / kStepSeconds;
      Hold(kCommandIncreaseAltitude);
      Release(kCommandMoveForward);
      Release(kCommandMoveBackward);
      if (ahead > kBrakeAbove) Hold(kCommandMoveBackward);
    } else if (y > wanted + kSlack) {
      Hold(kCommandDecreaseAltitude);
    }
  }
  // Half a second on toward the tile over the roofs: where the train comes while no stretch
  // of its way can be reached before it.
  void KeepStationToward(TileXY tile) {
    constexpr double kSeconds = 0.5;
    for (const int64_t end = Deadline(kSeconds); StepsPlayed() < end;) {
      OverTheRoofsToward(TileCentreX(tile.x), TileCentreZ(tile.y));
      Step();
    }
  }
  // The rescued get off on the nearest open ground or street round the train with room to
  // land, flown to high over the towers that stand along its rails.
  void SetDownTheRescued() override {
    ReleaseAll();
    ASSERT_TRUE(LandRoundTheTrain()) << HeliSummary();
    ASSERT_TRUE(Until([&] { return Heli().cabin.Count() == 0; }, 30)) << "they got off";
  }
  // The train breaks up with those still on it when its time is out, and the cabin holds
  // fewer than it strands: a landing and the way back to the train between two of them
  // cost more time than the rescue has. So with the cabin full the next one is taken on the
  // harness all the same and rides it raised to the landing round the train, where that one
  // climbs aboard as soon as the others have got off.
  void LiftEveryoneInTime() {
    ASSERT_NO_FATAL_FAILURE(StowTheBucket());
    ASSERT_NO_FATAL_FAILURE(FlyOverThem());
    for (int32_t lifted = 0; lifted < people; ++lifted) {
      SCOPED_TRACE(testing::Message() << "stranded " << lifted);
      const int32_t aboard = Heli().cabin.Count();
      const bool full = Heli().cabin.FreeSeats() == 0;
      ASSERT_NO_FATAL_FAILURE(BringTheHarnessToThem());
      Hold(kCommandRaiseWinch);
      if (!full) {
        ASSERT_TRUE(Until([&] { return Heli().cabin.Count() == aboard + 1; }, 10)) << "climbed aboard";
        Release(kCommandRaiseWinch);
        continue;
      }
      ASSERT_TRUE(Until([&] { return Heli().harnessLowered == 0; }, 10)) << "the harness rises";
      Release(kCommandRaiseWinch);
      ASSERT_NO_FATAL_FAILURE(SetDownWithOneOnTheHarness());
      if (lifted + 1 < people) {
        ASSERT_NO_FATAL_FAILURE(FlyOverThem());
      }
    }
    ASSERT_TRUE(Until([&] { return GetMission(id) == nullptr; }, 5));
    ExpectWon(id);
    EXPECT_EQ(MissionCount(*LastSeen(id), WorldEventKind::kPersonRescued), people);
    EXPECT_TRUE(Logged(name + ":  Person Rescued Inc Money!  50 Dollars"));
    EXPECT_FALSE(HasDataSetFault()) << DataSetFaultText();
  }
  // Landed round the train, those in the cabin get off and the one on the raised harness
  // climbs into a seat they left (and may get off in turn while the helicopter stands).
  void SetDownWithOneOnTheHarness() {
    ReleaseAll();
    ASSERT_TRUE(LandRoundTheTrain()) << HeliSummary();
    ASSERT_TRUE(Until([&] { return Heli().harnessOccupied == 0 && Heli().cabin.Count() <= 1; }, 30))
        << "they got off and the one on the harness climbed aboard";
  }
  bool LandRoundTheTrain() {
    constexpr int32_t kReach = 5;
    const TileSite train = VehicleTile();
    for (const auto& [dx, dy] : StepsAroundNearestFirst(kReach)) {
      const int32_t x = train.x + dx, y = train.y + dy;
      if (!StreetOrOpenTile(x, y)) continue;
      if (!CruiseHighTo(x, y)) return false;
      if (RoomBelow() && LandGently(x, y)) return true;
      if (Heli().state >= kHeliCrashing) return false;
    }
    return false;
  }
  // Up over everything on the way, then over to the tile's middle until it hangs still there:
  // the last stretch without turning.
  bool CruiseHighTo(int32_t tileX, int32_t tileY) {
    constexpr Fixedpoint kOverTheTallest = 40 * kFixedOne, kLowest = 100 * kFixedOne;
    constexpr double kNear = 8.0, kStill = 3.0, kLastStretch = 150.0;
    constexpr double kLimitSeconds = 150;
    const Fixedpoint over = TallestOnTheWay(tileX, tileY) + kOverTheTallest - Heli().topHeight;
    if (!FlyToHeight(std::max(kLowest, over))) return false;
    const Fixedpoint x = TileCentreX(tileX), z = TileCentreZ(tileY);
    for (const int64_t end = Deadline(kLimitSeconds); StepsPlayed() < end;) {
      const Vec3 me = HeliPosition();
      const double left = std::hypot(Units(WrappedWay(me.x, x)), Units(WrappedWay(me.z, z)));
      if (left < kNear && Units(Heli().speed) < kStill) break;
      if (left > kLastStretch) {
        CruiseToward(x, z);
      } else {
        StillOver({x, 0, z});
      }
      Step();
    }
    ReleaseAll();
    const Vec3 me = HeliPosition();
    return std::hypot(Units(WrappedWay(me.x, x)), Units(WrappedWay(me.z, z))) < kNear;
  }
};

}  // namespace train_rescue_scenario
