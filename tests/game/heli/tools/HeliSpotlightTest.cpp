/*
 * Tests the helicopter spotlight. The aim commands move two aims by a fixed rate up to a limit.
 * GetSpotlightAim turns the aims and the heading into the lit cell, or -1 when no helicopter is
 * current. HeliSpotlight shows and links the ground spot only under certain conditions. Each case
 * starts from Flying, which links the player's model 1 over cell (30, 30), so the fixture's parts
 * and globals are fresh per case.
 */
#include "HeliToolWorld.h"
#include "game/GameCommandId.h"
#include "game/heli/flight/HeliControls.h"
#include "game/heli/tools/HeliSpotlight.h"

namespace {


using Spotlight = HeliToolWorld;

TEST_F(Spotlight, TheCommandsMoveTheAimsAt250ASecondUpToTheirLimits) {
  struct Case {
    int32_t command;
    Fixedpoint vertical, horizontal;  // after one tick, then after 5 s
    Fixedpoint verticalEnd, horizontalEnd;
  };
  // One tick's move is 250 × kDt, with kDt the length of a tick.
  const Fixedpoint tick = FixMul(250 * kFixedOne, kDt);
  const Case cases[] = {
      {kCommandSpotlightUp, tick, 0, kSpotlightAimLimit, 0},
      {kCommandSpotlightDown, -tick, 0, -kSpotlightAimLimit, 0},
      {kCommandSpotlightRight, 0, tick, 0, kSpotlightAimLimit},
      {kCommandSpotlightLeft, 0, -tick, 0, -kSpotlightAimLimit},
  };
  for (const Case& c : cases) {
    HeliRec& h = Flying(1, 30, 30, Units(100));
    commands.Clear();
    commands.held[static_cast<std::size_t>(c.command)] = 1;
    HeliSpotlightMove(h);
    EXPECT_EQ(h.spotlightVertical, c.vertical) << c.command;
    EXPECT_EQ(h.spotlightHorizontal, c.horizontal) << c.command;
    // A hundred more ticks must pin each moved aim at ±kSpotlightAimLimit and leave the other aim
    // at 0.
    for (int i = 0; i < 100; ++i) HeliControls(h);
    EXPECT_EQ(h.spotlightVertical, c.verticalEnd) << c.command;
    EXPECT_EQ(h.spotlightHorizontal, c.horizontalEnd) << c.command;
  }
}

TEST_F(Spotlight, TheAimAnswersTheLitCellAlongTheHelicoptersHeading) {
  struct Case {
    const char* what;
    Vec3 heading;
    int vertical, horizontal;  // whole aims; 100.0 reaches 64 units, one cell
    int x, y;
  };
  // Flying north, the vertical aim moves the lit cell to y − 1 and the horizontal aim to x + 1.
  // Flying east, ahead is x + 1 and right is y + 1. Aims of 500 reach five cells, so (30, 30)
  // becomes (25, 25).
  const Case cases[] = {
      {"straight down", {0, 0, kFixedOne}, 0, 0, 30, 30},
      {"ahead, flying north", {0, 0, kFixedOne}, 100, 0, 30, 29},
      {"right, flying north", {0, 0, kFixedOne}, 0, 100, 31, 30},
      {"ahead, flying east", {kFixedOne, 0, 0}, 100, 0, 31, 30},
      {"right, flying east", {kFixedOne, 0, 0}, 0, 100, 30, 31},
      {"both limits, flying north", {0, 0, kFixedOne}, 500, -500, 25, 25},
  };
  for (const Case& c : cases) {
    HeliRec& h = Flying(1, 30, 30, Units(100));
    h.heading = c.heading;
    h.spotlightVertical = Units(c.vertical);
    h.spotlightHorizontal = Units(c.horizontal);
    int32_t x = 0, y = 0;
    GetSpotlightAim(x, y);
    EXPECT_EQ(x, c.x) << c.what;
    EXPECT_EQ(y, c.y) << c.what;
  }
  // With no current helicopter, both coordinates come back as -1.
  gCurrentHeli = nullptr;
  int32_t x = 0, y = 0;
  GetSpotlightAim(x, y);
  EXPECT_EQ(x, -1);
  EXPECT_EQ(y, -1);
}

TEST_F(Spotlight, TheSpotLiesOnTheGroundByNightWhileTheRotorBlurs) {
  struct Case {
    const char* what;
    int32_t night, blur;
    bool player;
    bool shown;
  };
  // The spot shows only when it is night, the rotor blurs and the helicopter is under player
  // control.
  const Case cases[] = {
      {"night, blurred rotor", 1, 1, true, true},
      {"day", 0, 1, true, false},
      {"rotor still", 1, 0, true, false},
      {"not the player's", 1, 1, false, false},
  };
  for (const Case& c : cases) {
    HeliRec& h = Flying(1, 30, 30, Units(100));
    h.spotlightVertical = Units(100);
    h.rotorBlurShown = c.blur;
    // Clearing the flags removes player control.
    if (!c.player) h.flags = 0;
    gNightFlag = c.night;
    HeliSpotlight(h);
    const dyobj& spot = Part(kHeliPartSpot);
    EXPECT_EQ(Shown(spot), c.shown) << c.what;
    EXPECT_EQ(InItsCell(spot), c.shown) << c.what;
    if (!c.shown) continue;
    // A vertical aim of 100.0 puts the spot one cell ahead, north of (30, 30), into (30, 29).
    EXPECT_EQ(CellXOfPoint(spot.position.x), 30);
    EXPECT_EQ(CellYOfPoint(spot.position.z), 29);
    EXPECT_GT(spot.position.y, kSurface);
    EXPECT_LT(spot.position.y, kSurface + kFixedOne) << "on the ground, not at the helicopter";
  }
}

}  // namespace
