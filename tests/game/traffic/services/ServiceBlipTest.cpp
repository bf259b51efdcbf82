/*
 * Checks that the radar map's blip for a dispatched ambulance tracks it tile by tile on its way to
 * the scene at (45, 40), while keeping that scene as its destination.
 */
#include <gtest/gtest.h>

#include "game/traffic/ServiceWorld.h"
#include "game/traffic/services/ServiceVehicles.h"

namespace {

class ServiceBlip : public ServiceWorld {
protected:
  // Linear search matching the vehicle's dyObj owner index; gives the first match, or nullptr if
  // no blip belongs to it.
  static const MapBlip* BlipOf(const Auto& car) {
    for (const MapBlip& blip : MapBlips()) {
      if (blip.owner == car.dyObj.ownerIndex) return &blip;
    }
    return nullptr;
  }
};

// The radar map shows a sent vehicle where it drives, tile by tile, until it arrives.
TEST_F(ServiceBlip, FollowsTheVehicleOnItsWay) {
  StartWithStations();
  ASSERT_EQ(P3AmbulanceDispatch(2, 4, 45, 40), 1);
  Ambulance& car = FirstAmbulance();
  int tilesSeen = 0;
  GridLoc last = car.PositionTile();
  // Stops at 3000 frames or as soon as the ambulance leaves kStateToScene.
  for (int frame = 0; frame < 3000 && car.speedState == kStateToScene; ++frame) {
    car.Tick();
    const MapBlip* blip = BlipOf(car);
    ASSERT_NE(blip, nullptr);
    const GridLoc at = car.PositionTile();
    ASSERT_EQ(blip->tile.x, at.x) << "frame " << frame;
    ASSERT_EQ(blip->tile.y, at.y) << "frame " << frame;
    EXPECT_EQ(blip->destination.x, 45);
    EXPECT_EQ(blip->destination.y, 40);
    // Counts only changes of tile, not frames.
    if (!SameTileOf(last, at.x, at.y)) ++tilesSeen;
    last = at;
  }
  EXPECT_EQ(car.speedState, kStateAtScene);
  EXPECT_GT(tilesSeen, 5) << "the blip moved with the vehicle";
}

}  // namespace
