/*
 * Checks the fixed radar blip table. Adding fills the first free slot, and removing frees every
 * slot of one owner without moving the others. Moving updates an owner's tile. HitMapBlip returns
 * the owner of the last blip whose box holds a radar pixel, and MapBlipColour gives each kind a
 * colour. The table is shared state, so it is cleared before and after each test.
 */
#include <gtest/gtest.h>

#include "game/radar/RadarBlips.h"

namespace {

class RadarBlipsTest : public testing::Test {
protected:
  void SetUp() override { ClearMapBlips(); }
  void TearDown() override { ClearMapBlips(); }

  static int32_t InUse() {
    int32_t count = 0;
    // Adds the bool from InUse as 0 or 1 to count the taken slots.
    for (const MapBlip& blip : MapBlips()) count += blip.InUse();
    return count;
  }
};

TEST_F(RadarBlipsTest, TwentySlotsFillAndAFreedOneIsTakenFirst) {
  // Fills every slot, so the add for owner 60 finds none free and is dropped.
  for (int32_t owner = 0; owner < kMapBlipSlots; ++owner) AddMapBlip(owner, kBlipPoliceCar, owner, 5, 9, 9);
  EXPECT_EQ(InUse(), kMapBlipSlots);
  AddMapBlip(60, kBlipAmbulance, 1, 1, 2, 2);
  for (const MapBlip& blip : MapBlips()) EXPECT_NE(blip.owner, 60);

  RemoveMapBlip(7);
  EXPECT_EQ(InUse(), kMapBlipSlots - 1);
  EXPECT_FALSE(MapBlips()[7].InUse());
  // Coordinates are kept as bytes: 300 becomes 300 & 255 = 44, and -1 becomes 255.
  AddMapBlip(60, kBlipAmbulance, 300, -1, 2, 2);
  const MapBlip& taken = MapBlips()[7];
  EXPECT_EQ(taken.owner, 60);
  EXPECT_EQ(taken.kind, kBlipAmbulance);
  EXPECT_EQ(taken.tile, (MapCell{300 & 255, 255}));
  EXPECT_EQ(taken.destination, (MapCell{2, 2}));
}

TEST_F(RadarBlipsTest, RemovingFreesEverySlotOfTheVehicleOnly) {
  AddMapBlip(4, kBlipFireTruck, 1, 1, 2, 2);
  AddMapBlip(5, kBlipFireTruck, 1, 1, 2, 2);
  AddMapBlip(4, kBlipFireTruck, 3, 3, 2, 2);
  // Owner -1 is removed like any other. The survivor, owner 5, stays in slot 1, so removal leaves
  // gaps rather than compacting.
  AddMapBlip(-1, kBlipFireTruck, 3, 3, 2, 2);
  RemoveMapBlip(4);
  RemoveMapBlip(-1);
  EXPECT_EQ(InUse(), 1);
  EXPECT_EQ(MapBlips()[1].owner, 5);
  MoveMapBlip(5, 20, 21);
  EXPECT_EQ(MapBlips()[1].tile, (MapCell{20, 21}));
}

TEST_F(RadarBlipsTest, TheHitIsTheLastMatchInTableOrder) {
  // Centred on cell 40,36 at scale 2, the middle of that cell lands on pixel 66,58.
  const RadarFrame frame{{40, 36}, 2};
  AddMapBlip(5, kBlipFireTruck, 40, 36, 0, 0);
  AddMapBlip(3, kBlipPoliceCar, 40, 36, 0, 0);
  AddMapBlip(9, kBlipAmbulance, 41, 36, 0, 0);  // its box starts 2 pixels right of theirs
  const RadarPixel middle = frame.CellMiddle(40, 36);
  EXPECT_EQ(middle, (RadarPixel{66, 58}));
  struct Case {
    int32_t dx, dy, owner;
  };
  // Owners 5 and 3 share a box, and 3 was added later, so it wins at the middle. At dx 2, dy -2
  // the ambulance's box, added last, also holds the pixel, so 9 wins. Dx 6 is still inside the
  // ambulance's box, while 7, -3 and dy 3 fall just past the edges.
  const Case cases[] = {{0, 0, 3}, {-2, 2, 3}, {2, -2, 9}, {6, 0, 9}, {7, 0, -1}, {-3, 0, -1}, {0, 3, -1}};
  for (const Case& c : cases) {
    EXPECT_EQ(HitMapBlip(frame, middle.x + c.dx, middle.y + c.dy), c.owner) << c.dx << ", " << c.dy;
  }
  RemoveMapBlip(3);
  // With 3 gone, 5 is now the last match.
  EXPECT_EQ(HitMapBlip(frame, middle.x, middle.y), 5);
}

TEST_F(RadarBlipsTest, BlipsAcrossTheMapsWrapAreFound) {
  // Cell 255,255 lies just above and left of cell 1,1 across the wrap, so it lands on the radar at
  // 52,44 and is hit there.
  const RadarFrame frame{{1, 1}, 3};
  AddMapBlip(2, kBlipOther, 255, 255, 0, 0);
  const RadarPixel middle = frame.CellMiddle(255, 255);
  EXPECT_EQ(middle, (RadarPixel{52, 44}));
  EXPECT_EQ(HitMapBlip(frame, 52, 44), 2);
}

TEST_F(RadarBlipsTest, EachKindHasItsColourAndUnknownKindsTheOthers) {
  EXPECT_NE(MapBlipColour(kBlipFireTruck), MapBlipColour(kBlipPoliceCar));
  EXPECT_NE(MapBlipColour(kBlipPoliceCar), MapBlipColour(kBlipAmbulance));
  // Kind 7 and kind -5 both fall back to kBlipOther's colour.
  EXPECT_EQ(MapBlipColour(7), MapBlipColour(kBlipOther));
  EXPECT_EQ(MapBlipColour(-5), MapBlipColour(kBlipOther));
}

}  // namespace
