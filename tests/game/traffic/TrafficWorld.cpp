/*
 * Builds and tears down the traffic test world. SetUp installs a scripted random source and the
 * sound and mission recorders around the viewed city's start, and TearDown takes the autos and
 * test things out of their cells before the city goes. The Start helpers lay tiles, start the
 * city, then build the road graph and lane tables in that order. Place feeds the random script so
 * that SeekGoal picks the wanted heading.
 */
#include "TrafficWorld.h"

#include "game/camera/Camera.h"
#include "game/city/CellMap.h"
#include "game/traffic/autos/AutoTable.h"
#include "game/traffic/roads/LaneTables.h"
#include "game/traffic/roads/RoadGraph.h"
#include "game/world/ViewDepth.h"
#include "game/world/WorldFrameTime.h"
#include "support/TileRowCity.h"

void TrafficWorld::SetUp() {
  random.Seed(54);  // before the world start paints the autos
  SetGameRandomSource(&random);
  ViewedCity::SetUp();
  InstallAutoSounds(&sounds);
  InstallMissionServices(&missions);
  FrameStep = kFixedOne / 30;
}

void TrafficWorld::TearDown() {
  P3AutoResetAll();  // out of the city's cells before the next city
  // Each thing is unlinked before the deque is cleared, so no cell keeps a link to a destroyed
  // object. A thing whose point lies in no cell is skipped.
  for (dyobj& thing : things) {
    if (cell_info* cell = CellOfPoint(thing.position.x, thing.position.z)) UnlinkFromCell(cell, thing);
  }
  things.clear();
  InstallMissionServices(nullptr);
  InstallAutoSounds(nullptr);
  SetGameRandomSource(nullptr);
  ViewedCity::TearDown();
}

void TrafficWorld::StartCarOnTheHighway() {
  ASSERT_TRUE(SetViewDepth(13));
  StartRoads({"73 73", "73 73", "73 73", "73 73", "98 98", "98 98", "73 73", "73 73"}, 40, 38);
  random.script = {0};
  // The goal packs x into the low byte and y into the next: (40, 40) gives 40 + 40 * 256 = 10280.
  // The scripted 0 makes SeekGoal try way 1 first.
  ASSERT_TRUE(Car(0).SeekGoal(static_cast<uint16_t>(40 | 40 << 8)));
  Run(Car(0), 45);
  ASSERT_TRUE(Car(0).flags & kAutoHighway);
}

void TrafficWorld::StartRoads(const std::vector<std::string>& rows, int x0, int y0) {
  PlaceTileRows(*city, rows, x0, y0);
  // A failed ASSERT here returns only from this helper, so a test that must stop wraps the call in
  // ASSERT_NO_FATAL_FAILURE.
  ASSERT_TRUE(Start());
  ASSERT_TRUE(P3BuildRoadGraph());
  P3BuildLaneTables();
  ViewFrom(x0, y0);
}

void TrafficWorld::StartGrid() {
  for (int y = 20; y <= 60; ++y) city->auxPtr1[40][y] = 29;
  for (int y : {30, 40, 50}) {
    for (int x = 30; x <= 50; ++x) city->auxPtr1[x][y] = 30;
    // The crossing tile at x 40 is written after each E-W row, so it replaces that row's tile
    // there.
    city->auxPtr1[40][y] = 43;
  }
  ASSERT_TRUE(SetViewDepth(13));
  StartRoads({}, 40, 45);
}

void TrafficWorld::StartRing() {
  ASSERT_TRUE(SetViewDepth(13));
  StartRoads({"36 30 30 41 30 30 37",
              "29 . . 32^2 . . 29",
              "29 . . 29 . . 29",
              "40 30 30 43 w30 30 42",
              "29 . . 29 . . 29",
              "35 30 30 39 30 30 38"},
             40, 40);
}

void TrafficWorld::ViewFrom(int cellX, int cellY) {
  SetViewerPose({Units(CentreX(cellX)), Units(200), Units(CentreZ(cellY))}, 0, 0);
}

Auto& TrafficWorld::Car(int slot) { return *gAutoTable[static_cast<size_t>(slot)]; }

void TrafficWorld::Place(Auto& car, int x, int y, int heading) {
  // SeekGoal tries the ways from (s + 1) mod 4 on.
  random.script.push_back((heading + 3) & 3);
  // Heading 2 scripts 1, so ways are tried from 2 on; heading 0 scripts 3, and (3 + 1) mod 4
  // brings the first try back to 0.
  ASSERT_TRUE(car.SeekGoal(static_cast<uint16_t>(x | y << 8)));
  ASSERT_EQ(car.goal.gridLoc.x, x);
  ASSERT_EQ(car.goal.gridLoc.y, y);
  ASSERT_EQ(car.goal.heading, heading);
}

void TrafficWorld::Run(Auto& car, int frames) {
  for (int i = 0; i < frames; ++i) car.Tick();
}

dyobj& TrafficWorld::Thing(uint32_t type, const Vec3& at) {
  // A deque keeps earlier things in place as more are added, so the cells' links to them stay
  // valid.
  dyobj& thing = things.emplace_back();
  thing.flags = type;
  thing.radius = 2 * kFixedOne;
  thing.position = at;
  EXPECT_TRUE(LinkToCell(CellOfPoint(at.x, at.z), thing));
  return thing;
}

bool LinkedOnceIntoItsCell(const Auto& car) {
  const GridLoc tile = car.CellTile();
  const cell_info* cell = CellOfTile(tile.x, tile.y);
  int count = 0;
  // A missing cell gives a count of 0, and an auto linked twice gives 2; both make the check fail.
  for (const DrawObject* object = cell ? cell->firstObjects : nullptr; object; object = object->nextFirst) {
    count += object == &car.dyObj;
  }
  return count == 1;
}
