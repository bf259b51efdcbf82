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
constexpr int32_t kCrashFrames = 30;  // the stranded train's break-up
constexpr uint32_t kTrainRescue = kMissionTrainCrash | kMissionRescue;

// People stranded on the train's engine wait for the harness while the train runs on. It
// runs too fast through the city's curves to be followed low between the buildings: the
// player heads it off instead, with the harness hanging over the rails ahead of it.
class TrainRescueScenario : public harness_rescue_scenario::HarnessRescueScenario {
protected:
  static constexpr int32_t kRailsAhead = 40;
  static constexpr double kTileSeconds = 64.0 / 86.0;  // the train's time over a tile
  static constexpr double kSeconds = kFrameMs / 1000.0;  // a frame's time
  static constexpr Fixedpoint kOverTheRoofs = 25 * kFixedOne;

  const Train& TheTrain() const { return *gTrainTable[0]; }
  const dyobj* Vehicle() const override { return TheTrain().placed ? &TheTrain().cars[0] : nullptr; }
  Vec3 VehicleVelocity() const override {
    const Train& train = TheTrain();
    return {FixMul(train.direction.x, train.speed), 0, FixMul(train.direction.z, train.speed)};
  }
  TileSite VehicleTile() const override { return {TheTrain().tiles[0].x, TheTrain().tiles[0].y}; }

  // Clear of the roofs, from where the next stretch of the train's way is flown to.
  void FlyOverThem() override { ASSERT_TRUE(FlyToHeight(60 * kFixedOne)); }

  // Tries until one of the stranded takes hold of the harness, while the rescue's time lasts.
  void BringTheHarnessToThem() override {
    constexpr int32_t kTries = 200;
    bool held = false;
    for (int32_t i = 0; i < kTries && !held && GetMission(id) != nullptr; ++i) held = HeadTheTrainOff();
    ReleaseAll();
    ASSERT_TRUE(held) << HeliSummary();
  }

  // One try: over a straight piece of the rails ahead of the train the harness hangs as
  // high as one of the stranded rides. Hung that low for one who stands beside the engine,
  // it is in the train's way: the train stops short of it, the harness is eased to the
  // engine's nose and that one walks round to take hold of it. One riding on the roof takes
  // hold of it as the train runs under. False when the train got past.
  bool HeadTheTrainOff() {
    constexpr int32_t kWaitFrames = 600;
    constexpr int32_t kEaseFrames = 300;
    constexpr double kNear = 64.0;
    const YObject* rider = LowestRider();
    if (rider == nullptr) return false;
    const Fixedpoint riding = rider->object.position.y - TheTrain().cars[0].position.y - kFixedOne;
    int32_t tiles = 0;
    const TileXY spot = RailAhead(tiles);
    if (tiles * kTileSeconds < SecondsToHangOver(spot)) {
      // The train reaches a junction before the helicopter is there: keep up with it over
      // the roofs until it has taken its way.
      KeepUpWithTheTrain();
      return false;
    }
    // The harness goes down on the way, ready when the helicopter is there.
    ReleaseAll();
    Hold(kCmdLowerWinch);
    if (!FlyOverTheRoofsTo(spot)) return false;
    const Vec3 over{TileCentreX(spot.x), 0, TileCentreZ(spot.y)};
    for (int32_t i = 0; i < kWaitFrames && Heli().harnessOccupied == 0; ++i) {
      if (TheTrain().speed == 0 && UnitsToEngine(over) < kNear) break;
      if (!StillAhead(spot) && UnitsToEngine(over) > kNear) return false;
      HangHarnessStillAt({over.x, Heli().groundHeight + riding, over.z});
    }
    for (int32_t i = 0; i < kEaseFrames && Heli().harnessOccupied == 0; ++i) {
      if (TheTrain().speed != 0) return false;
      HangHarnessStillAt(AtTheNose(riding));
    }
    return Heli().harnessOccupied != 0;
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
  // Where to head the train off: the farthest plain straight piece it surely runs over (on
  // a curve it cuts the corner, away from the tile's middle), and the tiles it runs to get
  // there.
  TileXY RailAhead(int32_t& tiles) const {
    const std::vector<TileXY> rails = SureRails();
    tiles = 1;
    for (size_t i = 0; i < rails.size(); ++i) {
      const uint32_t piece = RailTileId(rails[i]);
      if (piece == 44 || piece == 45) tiles = static_cast<int32_t>(i) + 1;
    }
    return rails[static_cast<size_t>(tiles) - 1];
  }
  bool StillAhead(TileXY spot) const {
    const std::vector<TileXY> rails = SureRails();
    return std::find(rails.begin(), rails.end(), spot) != rails.end();
  }
  // How long the helicopter takes to hang the harness low over the tile: the turn toward
  // it (the Trainer turns slowly), the flight, and the way down.
  double SecondsToHangOver(TileXY spot) {
    constexpr double kCruiseSpeed = 150.0, kDegreesASecond = 10.0, kLowering = 3.0;
    const HeliRec& heli = Heli();
    const Vec3 me = HeliPosition();
    const double dx = Units(WrappedWay(me.x, TileCentreX(spot.x))), dz = Units(WrappedWay(me.z, TileCentreZ(spot.y)));
    const double hx = Units(heli.heading.x), hz = Units(heli.heading.z);
    const double turn = std::abs(std::atan2(hx * dz - hz * dx, hx * dx + hz * dz)) * 180.0 / kPi;
    return std::hypot(dx, dz) / kCruiseSpeed + turn / kDegreesASecond + kLowering;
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

  // One frame of the hands that hang the harness's end still at a point close by: forward
  // and back, and the sideways slide, each at a speed that falls with the way left; the
  // heading kept, for the Trainer turns too slowly to hover by turning.
  void HangHarnessStillAt(const Vec3& at) {
    constexpr double kSpeedPerUnitLeft = 0.4, kSpeedSlack = 0.4, kFastest = 20.0;
    const HeliRec& heli = Heli();
    const Vec3 me = HeliPosition();
    const double dx = Units(WrappedWay(me.x, at.x)), dz = Units(WrappedWay(me.z, at.z));
    const double hx = Units(heli.heading.x), hz = Units(heli.heading.z);
    const double vx = Units(heli.stepX) / kSeconds, vz = Units(heli.stepZ) / kSeconds;
    const auto press = [&](double going, double left, int32_t more, int32_t less) {
      const double wanted = std::clamp(left * kSpeedPerUnitLeft, -kFastest, kFastest);
      Release(more);
      Release(less);
      if (going < wanted - kSpeedSlack) Hold(more);
      if (going > wanted + kSpeedSlack) Hold(less);
    };
    Release(kCmdRotateLeft);
    Release(kCmdRotateRight);
    // Along the heading, and across it to the right.
    press(vx * hx + vz * hz, dx * hx + dz * hz, kCmdForward, kCmdBackward);
    press(vx * hz - vz * hx, dx * hz - dz * hx, kCmdSlideRight, kCmdSlideLeft);
    HoldHarnessHeight(at.y);
    Frame();
  }

  // One frame of the flight toward the point low over the roofs: up before what stands in
  // the tiles it reaches while a climb over a tower lasts, braking while too low for it,
  // and down again beyond it; whether it hangs there.
  bool OverTheRoofsToward(Fixedpoint x, Fixedpoint z, Fixedpoint near) {
    constexpr int32_t kTilesAround = 3;
    constexpr double kClimbSeconds = 6.0, kBrakeAbove = 10.0;
    constexpr Fixedpoint kSlack = 4 * kFixedOne;
    const bool there = SteerToward(x, z, near);
    const HeliRec& heli = Heli();
    const int32_t tiles = kTilesAround + static_cast<int32_t>(Units(heli.speed) * kClimbSeconds / 64.0);
    const Fixedpoint wanted = std::max(TallestOnTheWay(CellXOfPoint(x), CellYOfPoint(z), tiles), heli.topHeight) + kOverTheRoofs;
    const Fixedpoint y = HeliPosition().y + heli.verticalSpeed;
    Release(kCmdClimb);
    Release(kCmdDescend);
    if (y < wanted) {
      const double ahead = (Units(heli.stepX) * Units(heli.heading.x) + Units(heli.stepZ) * Units(heli.heading.z)) / kSeconds;
      Hold(kCmdClimb);
      Release(kCmdForward);
      Release(kCmdBackward);
      if (ahead > kBrakeAbove) Hold(kCmdBackward);
    } else if (y > wanted + kSlack) {
      Hold(kCmdDescend);
    }
    return there;
  }
  bool FlyOverTheRoofsTo(TileXY to) {
    constexpr int32_t kLimit = 1500;
    bool there = false;
    for (int32_t i = 0; i < kLimit && !(there = OverTheRoofsToward(TileCentreX(to.x), TileCentreZ(to.y), 6 * kFixedOne)); ++i)
      Frame();
    ReleaseAll();
    return there;
  }
  // Over the roofs above the running train, a little ahead of it, heading its way: from
  // there the next stretch of its way is reached in time.
  void KeepUpWithTheTrain() {
    constexpr int32_t kFrames = 10;
    constexpr Fixedpoint kSecondsAhead = 2 * kFixedOne;
    ReleaseAll();
    for (int32_t i = 0; i < kFrames; ++i) {
      const Vec3 engine = TheTrain().cars[0].position, velocity = VehicleVelocity();
      OverTheRoofsToward(engine.x + FixMul(velocity.x, kSecondsAhead), engine.z + FixMul(velocity.z, kSecondsAhead), 8 * kFixedOne);
      Frame();
    }
    ReleaseAll();
  }
  // The rescued get off on the nearest open ground or street round the train, flown to
  // high over the towers that stand along its rails.
  void SetDownTheRescued() override {
    ASSERT_TRUE(LandNear(VehicleTile().x, VehicleTile().y)) << HeliSummary();
    ASSERT_TRUE(Until([&] { return Heli().cabin.Count() == 0; }, 300)) << "they got off";
  }
};

// The player heads the running train off with the harness hanging over the rails ahead of
// it: one riding the engine's roof takes hold of it as the train runs under, and for one
// standing beside the engine it hangs low in the train's way, the train stops short of it
// and that one walks to it. The cabin full, the rescued are set down; the rescue is won.
TEST_F(TrainRescueScenario, TheStrandedAreLiftedOffTheRunningTrainAndTheRescueIsWon) {
  ASSERT_NO_FATAL_FAILURE(StartRescue(kTrainRescue));
  LiftEveryoneAboard();
}

// Nobody comes: when the rescue's time is up the train breaks up with its stranded, and
// the mission ends with the bonus its losses give.
TEST_F(TrainRescueScenario, TheTrainBreaksUpWithItsStrandedWhenNobodyComes) {
  ASSERT_NO_FATAL_FAILURE(StartRescue(kTrainRescue));
  ASSERT_TRUE(Until([&] { return GetMission(id) == nullptr; }, Units(kRescueSeconds) * 10 + kCrashFrames + 20))
      << "the train broke up";
  EXPECT_EQ(TheTrain().placed, 0);
  ExpectAllLost();
}

// Saved while the stranded wait on the engine: the rescue comes back canceled, and the
// train never breaks up over people who are not there.
TEST_F(TrainRescueScenario, AGameSavedDuringTheRescueOpensWithItCanceledAndPlaysOn) {
  ASSERT_NO_FATAL_FAILURE(StartRescue(kTrainRescue));
  Frames(100);
  ExpectCanceledAfterReopen(id, kTrainRescue, "train-rescue");
}

}  // namespace train_rescue_scenario
