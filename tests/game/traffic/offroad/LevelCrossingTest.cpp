#include <gtest/gtest.h>

#include "OffroadWorld.h"
#include "game/city/CellMap.h"
#include "game/traffic/autos/Auto.h"
#include "game/traffic/roads/LevelCrossing.h"
#include "game/traffic/roads/RoadGraph.h"
#include "game/traffic/roads/LaneTables.h"
#include "game/traffic/offroad/Train.h"
#include "game/world/ViewDepth.h"
#include "support/TileRowCity.h"

namespace level_crossing_test {

constexpr int kCrossingX = 50;
constexpr int kRoadY = 50;

class LevelCrossings : public OffroadWorld {
protected:
  // A north-south rail line at x 50 from y 44 to 56, both ends dead, crossed at y 50 by an
  // east-west road from x 47 to 53 between two junctions.
  void StartCrossing() {
    std::vector<std::string> rows(13, ". . . 44");
    rows[kRoadY - 44] = "43 30 30 70 30 30 43";
    PlaceTileRows(*city, rows, 47, 44);
    ASSERT_TRUE(SetViewDepth(13));
    ASSERT_TRUE(Start());
    ASSERT_TRUE(P3BuildRoadGraph());
    P3BuildLaneTables();
    ViewFrom(kCrossingX, kRoadY);
    ASSERT_TRUE(IsLevelCrossingTile(kCrossingX, kRoadY));
  }
  // The train placed on the rail tile, setting off south.
  Train& TrainAt(int y) {
    Train& train = TheTrain();
    train.TakeOff();
    random.script = {2};
    EXPECT_EQ(train.PlaceNearTile(kCrossingX, y), 1);
    random.script.clear();
    return train;
  }
  static bool OnTheCrossing(const Auto& car) {
    return car.IsPlaced() && car.goal.gridLoc.x == kCrossingX && car.goal.gridLoc.y == kRoadY;
  }
  static bool TrainOnTheCrossing(const Train& train) {
    for (const TileXY& tile : {train.tiles[0], train.tiles[1], train.tiles[2]}) {
      if (tile.x == kCrossingX && tile.y == kRoadY) return true;
    }
    return false;
  }
  static dyobj* CellHolds(int x, int y, const dyobj& object) {
    for (DrawObject* o = CellOfTile(x, y)->firstObjects; o; o = o->nextFirst) {
      if (o == &object) return static_cast<dyobj*>(o);
    }
    return nullptr;
  }
};

// The train coming down the line and a car coming along the road at the same time: the car
// waits before the crossing while the train passes, never stands on the rails with it, and
// both go on their way.
TEST_F(LevelCrossings, TheTrainGoesFirstAndTheCarWaitsBeforeTheCrossing) {
  StartCrossing();
  Train& train = TrainAt(46);
  Auto& car = Car(0);
  Place(car, 48, kRoadY, 1);
  random.script.assign(4000, 1);
  bool waited = false, trainPassed = false;
  for (int frame = 0; frame < 30 * 20 && !(trainPassed && car.goal.gridLoc.x > kCrossingX); ++frame) {
    train.Tick();
    car.Tick();
    ASSERT_TRUE(car.IsPlaced()) << frame;
    ASSERT_FALSE(OnTheCrossing(car) && TrainOnTheCrossing(train)) << "frame " << frame;
    waited |= car.waitTime > 0 && car.goal.gridLoc.x < kCrossingX;
    trainPassed |= train.tiles[2].y > kRoadY;
  }
  EXPECT_TRUE(waited);
  EXPECT_TRUE(trainPassed) << "the train stands at " << train.EngineTile().y;
  EXPECT_GT(car.goal.gridLoc.x, kCrossingX);
  EXPECT_TRUE(assertions.empty());
}

// A train far along the line leaves the crossing open.
TEST_F(LevelCrossings, AFarTrainLeavesTheCrossingOpen) {
  StartCrossing();
  TrainAt(44);
  EXPECT_TRUE(TrainNearCrossing(kCrossingX, 47));
  EXPECT_FALSE(TrainNearCrossing(kCrossingX, kRoadY + 4));
}

struct TrainCarCase {
  const char* name;
  int carX;  // where the car stands, heading east
  int32_t code;  // what it makes of a train car in its way
};
void PrintTo(const TrainCarCase& c, std::ostream* out) { *out << c.name; }

class TrainCarsAhead : public LevelCrossings, public testing::WithParamInterface<TrainCarCase> {};

// A car already on the crossing drives off it whatever the train does; anywhere else a
// train car in the lane stops it.
TEST_P(TrainCarsAhead, HoldACarOnlyOffTheCrossing) {
  StartCrossing();
  TheTrain().TakeOff();
  Auto& car = Car(0);
  // No car is placed on a crossing: it drives there.
  Place(car, GetParam().carX - 1, kRoadY, 1);
  random.script.assign(100, 1);
  for (int frame = 0; frame < 90 && car.goal.gridLoc.x < GetParam().carX; ++frame) car.Tick();
  ASSERT_EQ(car.goal.gridLoc.x, GetParam().carX);
  const Fixedpoint reach = car.dyObj.radius + 5 * kFixedOne;
  Thing(kDyobjTrainCar | kDyobjDrawn,
        {car.dyObj.position.x + FixMul(car.direction.x, reach), car.dyObj.position.y, car.dyObj.position.z});
  dyobj* blocker = nullptr;
  EXPECT_EQ(car.LookAhead(0, blocker), GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(Places, TrainCarsAhead,
                         testing::Values(TrainCarCase{"OnTheCrossing", kCrossingX, kWayClear},
                                         TrainCarCase{"BeyondIt", kCrossingX + 2, kThingAhead}),
                         [](const testing::TestParamInfo<TrainCarCase>& info) { return info.param.name; });

struct QueueCase {
  const char* name;
  uint32_t flags;  // of the car beyond the crossing
  Fixedpoint waitTime;
  bool closes;
};
void PrintTo(const QueueCase& c, std::ostream* out) { *out << c.name; }

class QueuesBeyond : public LevelCrossings, public testing::WithParamInterface<QueueCase> {};

// A car waiting in its lane just beyond the crossing, or jammed there, would leave the next
// one standing on the rails: the next one waits before the crossing until that queue moves.
// A car at the kerb there is passed, whatever wait it stopped counting when it pulled over.
TEST_P(QueuesBeyond, CloseTheCrossingOnlyWhenTheyStandInTheLane) {
  StartCrossing();
  TheTrain().TakeOff();
  Auto& beyond = Car(1);
  Place(beyond, kCrossingX + 1, kRoadY, 1);
  beyond.speed = 0;
  beyond.flags |= GetParam().flags;
  beyond.waitTime = GetParam().waitTime;
  Auto& car = Car(0);
  Place(car, kCrossingX - 2, kRoadY, 1);
  random.script.assign(400, 1);
  for (int frame = 0; frame < 150 && !OnTheCrossing(car); ++frame) car.Tick();
  EXPECT_EQ(OnTheCrossing(car), !GetParam().closes);
}

INSTANTIATE_TEST_SUITE_P(Cars, QueuesBeyond,
                         testing::Values(QueueCase{"Waiting", 0, kFixedOne, true},
                                         QueueCase{"Jammed", kAutoJammed, 0, true},
                                         QueueCase{"AtTheKerb", kAutoStopped, kFixedOne, false},
                                         QueueCase{"MovingOn", 0, 0, false}),
                         [](const testing::TestParamInfo<QueueCase>& info) { return info.param.name; });

// The queue beyond moves on, and so does the car that waited for it.
TEST_F(LevelCrossings, NoCarDrivesOntoTheCrossingWhileAQueueStandsBeyondIt) {
  StartCrossing();
  TheTrain().TakeOff();
  Auto& waiting = Car(1);
  Place(waiting, kCrossingX + 1, kRoadY, 1);
  waiting.speed = 0;
  waiting.waitTime = kFixedOne;
  Auto& car = Car(0);
  Place(car, kCrossingX - 2, kRoadY, 1);
  random.script.assign(400, 1);
  for (int frame = 0; frame < 300; ++frame) car.Tick();
  EXPECT_EQ(car.goal.gridLoc.x, kCrossingX - 1);
  EXPECT_GT(car.waitTime, 0);
  dyobj* blocker = nullptr;
  EXPECT_EQ(car.LookAhead(0, blocker), kCrossingClosed);
  waiting.waitTime = 0;
  for (int frame = 0; frame < 60 && !OnTheCrossing(car); ++frame) car.Tick();
  EXPECT_TRUE(OnTheCrossing(car));
}

// An ambulance held before the crossing by a jam standing beyond it would wait as long as the
// jam stands: it turns back after the half minute it gives a car that does not move on, and
// never drives onto the rails.
TEST_F(LevelCrossings, AnAmbulanceTurnsBackFromAJamBeyondTheCrossing) {
  StartCrossing();
  TheTrain().TakeOff();
  Auto& jammed = Car(1);
  Place(jammed, kCrossingX + 1, kRoadY, 1);
  jammed.speed = 0;
  jammed.flags |= kAutoJammed;
  Auto& ambulance = Car(0);
  Place(ambulance, kCrossingX - 2, kRoadY, 1);
  ambulance.model = kModelAmbulance;
  const int toward = ambulance.travelDirection;
  dyobj* blocker = nullptr;
  random.script.assign(4000, 1);
  bool turned = false;
  for (int frame = 0; frame < 45 * 30 && !turned; ++frame) {
    if (frame == 300) {
      EXPECT_EQ(ambulance.LookAhead(0, blocker), kCrossingClosed);
    }
    ambulance.Tick();
    ASSERT_FALSE(OnTheCrossing(ambulance));
    turned = ambulance.travelDirection != toward;
  }
  EXPECT_NE(blocker, nullptr) << "the jammed car is what holds the crossing";
  EXPECT_TRUE(turned);
}

}  // namespace level_crossing_test
