#include <gtest/gtest.h>

#include "game/traffic/TrafficWorld.h"
#include "game/traffic/autos/AutoTable.h"
#include "game/traffic/autos/CriminalAuto.h"
#include "game/world/DrawVisibleCells.h"
#include "game/world/ViewDepth.h"
#include "game/world/ViewGrid.h"
#include "game/world/ViewerCell.h"
#include "game/world/WorldFrameTime.h"
#include "imagefiles/GamePalette.h"
#include "pel3d/draw/DrawSettings.h"
#include "pel3d/math/View.h"
#include "support/ImageCheck.h"

namespace {

class TrafficView : public TrafficWorld {
protected:
  // How far the car is into its tile: lanes run in ten segments of 6.4.
  static Fixedpoint Progress(const Auto& car) {
    return car.step >= 10 ? car.distance : car.step * 419430 + car.distance;
  }
  // Drives the car on until it is that far into the tile.
  static void DriveInto(Auto& car, int x, int y, int units) {
    for (int frame = 0; frame < 600; ++frame) {
      if (car.goal.gridLoc.x == x && car.goal.gridLoc.y == y && Progress(car) >= units * kFixedOne) return;
      car.Drive();
    }
    ADD_FAILURE() << "the car never reached " << x << ", " << y;
  }
  // The ring drawn by the world's view from the south, its cars' bodies where they stand.
  bool MatchesGolden(bool night, const char* name) {
    for (Auto* car : gAutoTable) {
      if (car && car->IsPlaced()) {
        EXPECT_TRUE(LinkedOnceIntoItsCell(*car));
      }
    }
    Light(night);
    SetTerrainTextures(1);
    P3AutoSetHeadlights(night ? 1 : 0);
    EXPECT_TRUE(SetViewDepth(25));
    ViewerCell = {42, 48};
    EXPECT_TRUE(CenterViewGrid());
    PlaceCamera(CentreX(42), 120, CentreZ(48), 30);
    std::fill(frame.begin(), frame.end(), static_cast<uint8_t>(GetClearColour()));
    DrawVisibleCells(Bitmaps());
    EXPECT_TRUE(assertions.empty());
    return MatchesGoldenImage(FrameView{frame.data(), 560, 400, 640}, GamePalette(), name);
  }
};

class TrafficImage : public TrafficView, public testing::WithParamInterface<bool> {};

// Cars standing on a straight, in a bend, on a slope and in a junction of the ring, drawn by
// the world's view from the south, by day and by night with their headlights on.
TEST_P(TrafficImage, CarsStandInTheirLanes) {
  const bool night = GetParam();
  StartRing();
  Place(Car(0), 41, 45, 3);
  DriveInto(Car(0), 40, 45, 20);
  Place(Car(1), 43, 42, 0);
  DriveInto(Car(1), 43, 41, 30);
  Place(Car(2), 41, 43, 1);
  DriveInto(Car(2), 42, 43, 30);
  Place(Car(3), 43, 43, 1);
  DriveInto(Car(3), 43, 43, 3);
  EXPECT_TRUE(MatchesGolden(night, night ? "traffic-ring-night" : "traffic-ring-day"));
}

INSTANTIATE_TEST_SUITE_P(Light, TrafficImage, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Night" : "Day"; });

// By night: a burning car on its side in the south road, a car on the middle road and the
// getaway car coming down the cross road, their headlights on.
TEST_F(TrafficView, IncidentsByNight) {
  StartRing();
  Place(Car(0), 42, 45, 3);
  DriveInto(Car(0), 42, 45, 30);
  Car(0).SetBurning(1);
  Car(0).Tick();
  Place(Car(1), 41, 43, 1);
  DriveInto(Car(1), 42, 43, 20);
  Car(1).Tick();
  random.script = {1};  // placed heading south
  ASSERT_EQ(P3StartCriminalCar(2, 0, 43, 42), 1);
  CriminalAuto& getaway = static_cast<CriminalAuto&>(*gKindTables[kKindCriminalCar][0]);
  DriveInto(getaway, 43, 42, 40);
  getaway.Tick();
  EXPECT_TRUE(MatchesGolden(true, "traffic-incidents-night"));
}

}  // namespace
