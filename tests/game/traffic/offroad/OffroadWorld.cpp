/*
 * Sets up and tears down the offroad test world. SetUp installs the people and mission recorders,
 * collects world assertions into the fixture's list, and requires the first train, two planes and
 * three boats to exist in their tables before any test runs. TearDown calls P3OffroadResetAll
 * first, then drops the assertion recorder and people services before the base teardown.
 */
#include "OffroadWorld.h"

#include "game/traffic/offroad/Aircraft.h"
#include "game/traffic/offroad/Boat.h"
#include "game/traffic/offroad/BoatTable.h"
#include "game/traffic/offroad/OffroadVehicles.h"
#include "game/traffic/offroad/PlaneTable.h"
#include "game/traffic/offroad/Train.h"
#include "game/traffic/offroad/TrainTable.h"
#include "game/world/ViewDepth.h"
#include "support/TileRowCity.h"

void OffroadWorld::SetUp() {
  TrafficWorld::SetUp();
  InstallPeopleServices(&people);
  InstallMissionServices(&recorder);
  SetWorldAssertRecorder([this](const WorldAssertion& assertion) { assertions.push_back(assertion); });
  // BoatAt, PlaneAt and TheTrain dereference these entries unchecked, so an empty one stops the
  // test here instead.
  ASSERT_TRUE(gTrainTable[0] && gPlaneTable[0] && gPlaneTable[1] && gBoatTable[0] && gBoatTable[1] && gBoatTable[2]);
}

void OffroadWorld::TearDown() {
  P3OffroadResetAll();  // out of the city's cells before the next city
  // Cleared before the fixture goes away, since the recorder captures this and writes to
  // assertions.
  SetWorldAssertRecorder({});
  InstallPeopleServices(nullptr);
  TrafficWorld::TearDown();
}

void OffroadWorld::StartCity(const std::vector<std::string>& rows, int x0, int y0, int vx, int vy) {
  PlaceTileRows(*city, rows, x0, y0);
  ASSERT_TRUE(SetViewDepth(13));
  ASSERT_TRUE(Start());
  ViewFrom(vx, vy);
}

Boat& OffroadWorld::BoatAt(int index) { return *gBoatTable[static_cast<size_t>(index)]; }
Aircraft& OffroadWorld::PlaneAt(int index) { return *gPlaneTable[static_cast<size_t>(index)]; }
Train& OffroadWorld::TheTrain() { return *gTrainTable[0]; }

std::vector<WorldEvent> OffroadWorld::Events(WorldEventKind kind) const {
  std::vector<WorldEvent> found;
  for (const WorldEvent& event : recorder.events)
    if (event.kind == kind) found.push_back(event);
  return found;
}
