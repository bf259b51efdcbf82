/*
 * Tests the winch that lowers and raises the bucket or the harness. Press holds a command for one
 * HeliTick, and the winch then moves the rope counter one step every two ticks until it stops.
 * Lowering is allowed only with the tool's equipment bit owned and the other tool stowed. Winding
 * up hides and unlinks the tool and the rope line, as StowHeliTools also does at once.
 */
#include <algorithm>
#include <vector>

#include "HeliToolWorld.h"
#include "game/GameCommandId.h"
#include "game/heli/tools/HeliToolControls.h"
#include "game/heli/tools/HeliWinch.h"
#include "pel3d/bodies/Body.h"

namespace {


// The rope counter after each second tick (0.1 s at 0.05 s a tick) until the winch stops.
std::vector<int32_t> CounterSteps(HeliRec& h) {
  // The 40-pair cap ends the loop even if the winch never stops.
  std::vector<int32_t> counters;
  for (int i = 0; i < 40 && h.winchCommand != kWinchNone; ++i) {
    HeliTick(h);
    HeliTick(h);
    counters.push_back(h.ropeCounter);
  }
  return counters;
}

using Winch = HeliToolWorld;

TEST_F(Winch, TheBucketGoesDownStepByStepAndComesBackStowed) {
  HeliRec& h = Flying(1, 30, 30, Units(100));
  Own(kEquipmentBucket);
  Press(kCommandLowerBucket);
  EXPECT_EQ(h.winchCommand, kWinchLowerBucket);
  EXPECT_EQ(h.bucketStowed, 0);
  EXPECT_EQ(h.ropeCounter, kRopeWoundUp) << "the first step waits its 0.1 s";
  // Fourteen steps down end at counter 3, where the rope is 40.0 deep and the winch stops.
  const std::vector<int32_t> down = {16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3};
  EXPECT_EQ(CounterSteps(h), down);
  EXPECT_EQ(h.winchCommand, kWinchNone);
  EXPECT_EQ(RopeDepth(h), Units(40));

  const dyobj& bucket = Part(kHeliPartBucket);
  EXPECT_EQ(bucket.position, (Vec3{body.position.x, body.position.y - Units(40), body.position.z}));
  EXPECT_TRUE(Shown(bucket));
  EXPECT_TRUE(InItsCell(bucket));
  EXPECT_TRUE(bucket.flags & kDyobjNotHit) << "its own spray and the helicopter's shots pass it";
  EXPECT_TRUE(Shown(Part(kHeliPartRopeHook)));
  EXPECT_TRUE(Shown(Part(kHeliPartRopeEnd)));
  EXPECT_FALSE(Shown(Part(kHeliPartHarness)));
  const Body& line = *RopeLine()->body;
  EXPECT_TRUE(Shown(*RopeLine()));
  EXPECT_EQ(RopeLine()->position, body.position);
  // The line runs from 0 at the body down to −40.0 at the rope's end.
  EXPECT_EQ(line.vertices[0].y, 0);
  EXPECT_EQ(line.vertices[line.vertexCount - 1].y, -Units(40)) << "the line reaches the rope's end";

  Press(kCommandRaiseBucket);
  EXPECT_EQ(h.winchCommand, kWinchRaiseBucket);
  // Winding back takes the counter from 4 to 17, then the bucket is stowed, hidden and unlinked
  // along with the rope line.
  const std::vector<int32_t> up = {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};
  EXPECT_EQ(CounterSteps(h), up);
  EXPECT_EQ(h.bucketStowed, 1);
  EXPECT_FALSE(Shown(bucket));
  EXPECT_FALSE(InItsCell(bucket));
  EXPECT_FALSE(Shown(*RopeLine()));
  EXPECT_FALSE(InItsCell(*RopeLine()));
}

TEST_F(Winch, AToolGoesDownOnlyWithItsBitAndTheOtherToolStowed) {
  struct Case {
    const char* what;
    uint32_t equipment;
    int32_t bucketStowed, harnessStowed;
    int32_t command;
    int32_t winch;  // the winch command afterwards
  };
  // Raising a tool that is already stowed does nothing; raising the harness while it is out starts
  // the winch.
  const Case cases[] = {
      {"bucket owned", kEquipmentBucket, 1, 1, kCommandLowerBucket, kWinchLowerBucket},
      {"bucket not owned", kEquipmentHarness, 1, 1, kCommandLowerBucket, kWinchNone},
      {"bucket with the harness out", kEquipmentBucket | kEquipmentHarness, 1, 0, kCommandLowerBucket, kWinchNone},
      {"harness owned", kEquipmentHarness, 1, 1, kCommandLowerWinch, kWinchLowerHarness},
      {"harness not owned", kEquipmentBucket, 1, 1, kCommandLowerWinch, kWinchNone},
      {"harness with the bucket out", kEquipmentBucket | kEquipmentHarness, 0, 1, kCommandLowerWinch, kWinchNone},
      {"raising a stowed bucket", kEquipmentBucket, 1, 1, kCommandRaiseBucket, kWinchNone},
      {"raising a stowed harness", kEquipmentHarness, 1, 1, kCommandRaiseWinch, kWinchNone},
      {"raising the harness out", kEquipmentHarness, 1, 0, kCommandRaiseWinch, kWinchRaiseHarness},
  };
  for (const Case& c : cases) {
    HeliRec& h = Flying(1, 30, 30, Units(100));
    Own(c.equipment);
    h.bucketStowed = c.bucketStowed;
    h.harnessStowed = c.harnessStowed;
    Press(c.command);
    EXPECT_EQ(h.winchCommand, c.winch) << c.what;
    // Only the tool being lowered loses its stowed flag.
    EXPECT_EQ(h.bucketStowed, c.bucketStowed && c.winch != kWinchLowerBucket) << c.what;
    EXPECT_EQ(h.harnessStowed, c.harnessStowed && c.winch != kWinchLowerHarness) << c.what;
  }
}

TEST_F(Winch, TheHarnessIsLoweredOnlyAtTheRopesEndAndStandsInItsCell) {
  HeliRec& h = Flying(3, 30, 30, Units(100));
  Own(kEquipmentHarness);
  Press(kCommandLowerWinch);
  std::vector<int32_t> lowered;
  // This loop has no cap and relies on the winch stopping.
  while (h.winchCommand != kWinchNone) {
    HeliTick(h);
    lowered.push_back(h.harnessLowered);
  }
  // The harness flag is set on one tick only: the one where the rope reaches its end.
  EXPECT_EQ(std::count(lowered.begin(), lowered.end(), 1), 1) << "only once the rope is let fully down";
  EXPECT_EQ(h.harnessLowered, 1);
  EXPECT_EQ(h.harness, &Part(kHeliPartHarness));
  EXPECT_EQ(h.harness->position.y, body.position.y - Units(40));
  EXPECT_TRUE(InItsCell(*h.harness));
  EXPECT_TRUE(Shown(*h.harness));
  EXPECT_FALSE(Shown(Part(kHeliPartBucket)));

  Press(kCommandRaiseWinch);
  HeliTick(h);
  // Press and one more tick make two ticks, enough for the first step up from 3 to 4.
  EXPECT_EQ(h.ropeCounter, 4);
  EXPECT_EQ(h.harnessLowered, 0) << "the first step up lifts it off the rope's end";
  // Forty ticks cover the remaining thirteen steps of two ticks each.
  Ticks(40);
  EXPECT_EQ(h.ropeCounter, kRopeWoundUp);
  EXPECT_EQ(h.harnessStowed, 1);
  EXPECT_FALSE(InItsCell(*h.harness));
}

TEST_F(Winch, LeavingTheHelicopterWindsTheRopeUp) {
  HeliRec& h = Flying(1, 30, 30, Units(100));
  Own(kEquipmentBucket);
  Press(kCommandLowerBucket);
  Ticks(10);
  ASSERT_LT(h.ropeCounter, kRopeWoundUp);
  // Stowing winds the rope up at once from wherever the counter is and clears the winch command.
  StowHeliTools(h);
  EXPECT_EQ(h.ropeCounter, kRopeWoundUp);
  EXPECT_EQ(h.bucketStowed, 1);
  EXPECT_EQ(h.winchCommand, kWinchNone);
  EXPECT_FALSE(InItsCell(Part(kHeliPartBucket)));
  EXPECT_FALSE(Shown(*RopeLine()));
}

}  // namespace
