/*
 * Drives HeliTick along the state road of a helicopter in the HeliOverCity fixture. The tests
 * cover a player's crash that rides a trajectory effect down to a wreck and then returns control
 * on foot, crashes that end at once when no trajectory is obtained or it is freed, and another
 * helicopter that is wrecked in a single tick. They also cover take-off, climb and landing under
 * the altitude commands, and relinking when the body crosses into another cell. The recording
 * services log each call by name, and Numbers returns the numbers of one kind for counting.
 */
#include <algorithm>

#include "HeliOverCity.h"
#include "game/GameCommandId.h"
#include "game/heli/flight/HeliTick.h"
#include "game/world/WorldGlobals.h"

namespace {

using StateRoad = HeliOverCity;

// Counts how often one number appears, such as sound 4 among all sounds played.
int32_t Count(const std::vector<int32_t>& numbers, int32_t number) {
  return static_cast<int32_t>(std::count(numbers.begin(), numbers.end(), number));
}

TEST_F(StateRoad, ThePlayersCrashRidesItsTrajectoryDownAndEndsOnFoot) {
  HeliRec& h = Linked(1, Units(200));
  // A negative hit-point total starts the crash on the next tick, which then sets the hit points
  // to 1000.
  h.hitPoints = -1;
  HeliTick(h);
  ASSERT_EQ(h.state, kHeliCrashing);
  EXPECT_EQ(h.hitPoints, 1000);
  EXPECT_EQ(h.crashEffect, &services.trajectory);
  EXPECT_EQ(services.Numbers("effect"), std::vector<int32_t>{8});

  // Moving the trajectory object shows that the next crashing tick copies its position into the
  // body.
  const Vec3 fallen{body.position.x + Units(3), Units(100), body.position.z - Units(2)};
  services.trajectoryObject.position = fallen;
  HeliTick(h);
  EXPECT_EQ(body.position, fallen) << "the body rides the trajectory";
  EXPECT_EQ(h.state, kHeliCrashing);
  EXPECT_EQ(Count(services.Numbers("sound"), 4), 0);

  // The landed flag ends the crash: the state becomes wrecked, with one sound 4, six flashes and
  // the first wreck step.
  services.trajectory.landed = 1;
  HeliTick(h);
  EXPECT_EQ(h.state, kHeliWrecked);
  EXPECT_EQ(Count(services.Numbers("sound"), 4), 1) << "the impact, once";
  EXPECT_EQ(services.Numbers("flash").size(), 6u);
  EXPECT_EQ(h.wreckSteps, 1);

  // Wreck ticks 2 to 63 keep player control; the 64th tick hands it over and switches the camera
  // to the person view.
  for (int tick = 2; tick < 64; ++tick) HeliTick(h);
  EXPECT_TRUE(h.flags & kHeliPlayerControl);
  HeliTick(h);
  EXPECT_FALSE(h.flags & kHeliPlayerControl);
  EXPECT_EQ(gCameraMode, CMODE_PERSON);
  EXPECT_EQ(Count(services.Numbers("sound"), 4), 1);
}

TEST_F(StateRoad, ACrashWithoutATrajectoryEndsAtOnce) {
  HeliRec& h = Linked(1, Units(200));
  // A full pool refuses the trajectory effect, so the crash ends on the next tick without moving
  // the body or playing the impact.
  services.poolFull = true;
  h.hitPoints = -1;
  HeliTick(h);
  EXPECT_EQ(h.state, kHeliCrashing);
  const Vec3 where = body.position;
  HeliTick(h);
  EXPECT_EQ(h.state, kHeliWrecked);
  EXPECT_EQ(body.position, where);
  EXPECT_EQ(Count(services.Numbers("sound"), 4), 0);
}

TEST_F(StateRoad, AFreedTrajectoryEndsTheCrash) {
  HeliRec& h = Linked(1, Units(200));
  h.hitPoints = -1;
  HeliTick(h);
  // Clearing the type word makes the trajectory read as freed, which ends the crash.
  services.trajectory.typeWord = 0;
  HeliTick(h);
  EXPECT_EQ(h.state, kHeliWrecked);
}

TEST_F(StateRoad, AnotherHelicopterIsWreckedAtOnce) {
  // Here the crashing state and its effect are skipped: one tick goes straight to the wreck.
  HeliRec& h = Linked(2, Units(200), false);
  h.hitPoints = -1;
  HeliTick(h);
  EXPECT_EQ(h.state, kHeliWrecked);
  EXPECT_EQ(h.wreckSteps, 1);
  EXPECT_TRUE(services.Numbers("effect").empty());
}

TEST_F(StateRoad, ThePlayerTakesOffClimbsAndLandsAgain) {
  HeliRec& h = Linked(1, 0);
  h.state = kHeliLanded;
  // The landed body rests at this height, and landing must bring it back to exactly this height.
  body.position.y = kGround + 78643;
  commands.held[kCommandIncreaseAltitude] = 1;
  int ticks = 0;
  while (h.state == kHeliLanded && ticks < 100) HeliTick(h), ++ticks;
  EXPECT_EQ(h.state, kHeliFlying);
  EXPECT_GE(h.rotorSpeed, 300);
  for (int tick = 0; tick < 40; ++tick) HeliTick(h);
  EXPECT_GT(h.heightAboveGround, Units(20));
  commands.Clear();
  commands.held[kCommandDecreaseAltitude] = 1;
  for (ticks = 0; h.state != kHeliLanded && ticks < 400; ++ticks) HeliTick(h);
  EXPECT_EQ(h.state, kHeliLanded);
  EXPECT_EQ(body.position.y, kGround + 78643);
  // Sound 2 plays once over the whole take-off, climb and landing.
  EXPECT_EQ(Count(services.Numbers("sound"), 2), 1);
}

// The body takes its rotor along: the engine draws the rotor with the cell that lists it.
TEST_F(StateRoad, CrossingIntoAnotherCellRelinksTheBodyAndItsRotor) {
  // The rotor is linked to the old cell by hand; the tick must move both the body and the rotor.
  HeliRec& h = Linked(1, Units(100));
  dyobj rotor;
  h.parts[kHeliPartMainRotor] = &rotor;
  LinkToCell(CellOfTile(10, 10), rotor);
  body.position.x += Units(40);  // into cell (11, 10)
  HeliTick(h);
  EXPECT_EQ(h.cellX, 11);
  EXPECT_EQ(h.linkedCellX, 11);
  for (const dyobj* part : {&body, &rotor}) {
    EXPECT_TRUE(IsInCell(CellOfTile(11, 10), *part));
    EXPECT_FALSE(IsInCell(CellOfTile(10, 10), *part));
  }
  EXPECT_EQ(rotor.position, body.position);
  // The local rotor is detached and unlinked before it goes out of scope.
  h.parts[kHeliPartMainRotor] = nullptr;
  UnlinkFromCell(CellOfTile(11, 10), rotor);
}

}  // namespace
