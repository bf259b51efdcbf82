/*
 * Checks what hurts a helicopter and what that hurt looks like. Collisions cost hit points by
 * kind, the hit dispatch reaches a record through its body, and a wreck runs a fixed count of
 * steps. HeliCrash smokes by a counter while flying and by its timer while crashing, and
 * HeliBuffet burns and shakes near fire or with damage. Each test takes its record from the
 * HeliFlight fixture, whose services record puffs, sounds and flashes and whose random source
 * hands out the listed values in turn.
 */
#include "game/heli/HeliFlight.h"
#include "game/heli/fleet/CheatFlags.h"
#include "game/heli/flight/HeliBuffet.h"
#include "game/heli/flight/HeliBuffetHistory.h"
#include "game/heli/body/HeliCollision.h"
#include "game/heli/body/HeliCrash.h"
#include "game/heli/fleet/HeliModel.h"
#include "game/heli/body/HeliWreck.h"
#include "game/effects/HitDispatch.h"
#include "support/FixedUnits.h"

namespace {

TEST_F(HeliFlight, HitsCostByKindAndOnlyTheLaserPassesTheNoDamageCheat) {
  struct Case {
    int32_t kind;
    int32_t after;
    int32_t afterNoDamage;
  };
  // Every expected value counts down from 1000. With the cheat, only kind 16 still lands, setting
  // the hit points to −1; kinds 1 and 4 cost nothing either way.
  const Case cases[] = {{0, 1000 - 12, 1000}, {3, 1000 - 200, 1000}, {6, 800, 1000}, {9, 800, 1000},
                        {7, 950, 1000},       {12, 950, 1000},       {15, 994, 1000}, {16, -1, -1},
                        {1, 1000, 1000},      {4, 1000, 1000}};
  for (const Case& c : cases) {
    for (const bool noDamage : {false, true}) {
      // Taken afresh for every run, so that each run starts from 1000 hit points rather than from
      // the last run's loss.
      HeliRec& h = Heli(1);
      gCheatFlags[kCheatNoDamage] = noDamage;
      HeliCollision(h, c.kind);
      EXPECT_EQ(h.hitPoints, noDamage ? c.afterNoDamage : c.after) << "kind " << c.kind;
    }
  }
}

TEST_F(HeliFlight, TheHitDispatchReachesTheHelicopterOfTheBody) {
  HeliRec& h = Heli(4);
  body.flags = kDyobjDrawn | kDyobjHelicopter;
  RegisterHeliHitHandler();
  // A missile costs 200, so model 4's 100 hit points fall to −100.
  EXPECT_EQ(DispatchObjectHit(kHitMissile, 0, body, nullptr, -1, 0), 1);
  EXPECT_EQ(h.hitPoints, 100 - 200);
  dyobj stranger;
  stranger.flags = kDyobjDrawn | kDyobjHelicopter;
  stranger.ownerIndex = 4;
  // The dispatch matches the body object it was given, not ownerIndex, so a lookalike carrying the
  // same index finds no helicopter and returns 0.
  EXPECT_EQ(DispatchObjectHit(kHitMissile, 0, stranger, nullptr, -1, 0), 0);
  // Unregistered so that later tests do not meet this handler.
  ClearHitHandlers();
}

TEST_F(HeliFlight, TheWreckPuffsEveryEighthStepAndIsDoneAfter64) {
  HeliRec& h = Heli(1);
  int32_t done = 0;
  for (int32_t step = 1; step <= 64; ++step) done = HeliWreck(h);
  EXPECT_EQ(done, 1);
  // 64 steps with a puff every eighth step give eight puffs, all of kind 1.
  EXPECT_EQ(services.Numbers("puff"), std::vector<int32_t>(8, 1));
  // A finished wreck stays done, and its step count stops at 64.
  EXPECT_EQ(HeliWreck(h), 1);
  EXPECT_EQ(h.wreckSteps, 64);
}

TEST_F(HeliFlight, DamageSmokesAndWarnsOnceTheCounterReachesTheMark) {
  HeliRec& h = Heli(1);
  h.state = kHeliFlying;
  h.hitPoints = 80;  // the mark is 80 / 8 + 7 = 17
  for (int32_t tick = 0; tick < 16; ++tick) HeliCrash(h);
  EXPECT_EQ(services.Numbers("puff").size(), 7u);
  EXPECT_TRUE(services.Numbers("sound").empty());
  h.hitPoints = 8;  // damage lowers the mark to 8, below the counter: the warning still sounds
  HeliCrash(h);
  EXPECT_EQ(services.Numbers("sound"), std::vector<int32_t>{14});
  // Sounding the warning restarts the counter from 0.
  EXPECT_EQ(h.smokeCounter, 0);
}

// The smoke leaves the engine behind the mast at the height of the rotor's hub, whichever
// way the helicopter faces, so that it climbs over the helicopter rather than through it.
TEST_F(HeliFlight, DamageSmokeLeavesTheEngineBehindTheMast) {
  dyobj rotor;
  rotor.height = Units(6);
  struct Case {
    Vec3 heading;
    Fixedpoint up;  // the rotor's hub, or without a rotor the body's top
    bool withRotor;
  } cases[] = {{{0, 0, kFixedOne}, Units(6), true}, {{kFixedOne, 0, 0}, Units(6), true}, {{0, 0, -kFixedOne}, Units(4), false}};
  for (const Case& c : cases) {
    HeliRec& h = Heli(1);
    h.parts[kHeliPartMainRotor] = c.withRotor ? &rotor : nullptr;
    body.height = Units(4);
    h.state = kHeliFlying;
    h.hitPoints = 80;
    h.heading = c.heading;
    services.calls.clear();
    HeliCrash(h);
    const Vec3 exhaust{body.position.x - 2 * c.heading.x, body.position.y + c.up, body.position.z - 2 * c.heading.z};
    ASSERT_EQ(services.calls.size(), 1u);
    EXPECT_EQ(services.calls.front(), "puff 1 at " + std::to_string(exhaust.x) + ' ' + std::to_string(exhaust.y) + ' ' +
                                          std::to_string(exhaust.z));
  }
}

TEST_F(HeliFlight, ACrashingHelicopterSmokesByItsTimer) {
  struct Case {
    Fixedpoint timerBefore;
    int32_t puff;  // -1 none
  };
  // Most timers are written as a value plus 3277, the amount the cases take one tick to remove
  // before the puff is chosen. For example 13106 + 3277 gives puff 1, and 30000 gives none.
  const Case cases[] = {{kFixedOne + 3277 + 1, 5}, {58982 + 3277, 4}, {30000, -1}, {13106 + 3277, 1},
                        {6553 + 3276, 2},           {3000, 5}};  // below 0 the cycle restarts at 1.1
  for (const Case& c : cases) {
    HeliRec& h = Heli(1);
    h.state = kHeliCrashing;
    h.crashTimer = c.timerBefore;
    services.calls.clear();
    HeliCrash(h);
    const std::vector<int32_t> puffs = services.Numbers("puff");
    EXPECT_EQ(puffs.empty() ? -1 : puffs.front(), c.puff) << "timer " << c.timerBefore;
  }
}

TEST_F(HeliFlight, NearFireTheBandBurnsAndShakes) {
  struct Case {
    Fixedpoint f;
    int32_t hitPoints;  // after, from 1000
    int32_t spread;  // of the buffet's entries
    size_t sounds;
  };
  // The slide entry is the draw modulo the spread. At 120 the spread is 130, and 32767 % 130 = 7,
  // so the entry is 7.0. In these cases hit points fall only at 100 and −48, and a sound plays
  // only at 120, 100 and −48.
  const Case cases[] = {
      {0, 1000, 3, 0},           {Whole(300), 1000, 3, 0},       {Whole(120), 1000, 130, 1},
      {Whole(100), 980, 151, 1}, {-Whole(48), 832, 298 + 8, 1}, {Whole(200), 1000, 50, 0},
      {-Whole(100), 1000, 1, 0},
  };
  for (const Case& c : cases) {
    HeliRec& h = Heli(1);
    services.fire = c.f;
    services.calls.clear();
    ClearHeliBuffet();
    random.values = {32767, 0};  // the slide's size and a positive sign
    HeliBuffet(h);
    EXPECT_EQ(h.hitPoints, c.hitPoints) << "f " << c.f;
    EXPECT_EQ(gHeliBuffet[kBuffetSlide].entries[0], Whole(32767 % c.spread)) << "f " << c.f;
    EXPECT_EQ(services.Numbers("sound").size(), c.sounds) << "f " << c.f;
  }
}

TEST_F(HeliFlight, ADamagedHelicopterWithNoFireNearIsShakenOnlyByItsDamage) {
  HeliRec& h = Heli(1);
  h.hitPoints = 600;
  random.values = {32767, 1};
  HeliBuffet(h);
  EXPECT_EQ(h.hitPoints, 600);
  // With 400 points lost the spread is 20, and the sign draw of 1 makes the entry negative. Damage
  // alone does not cost hit points.
  EXPECT_EQ(gHeliBuffet[kBuffetSlide].entries[0], -Whole(32767 % 20));
  gCheatFlags[kCheatNoDamage] = 1;
  services.fire = Whole(10);
  HeliBuffet(h);
  EXPECT_EQ(h.hitPoints, 600);
}

TEST_F(HeliFlight, TheBuffetDrawsSizeThenSignForSlideYawForwardAndAveragesNine) {
  Heli(1);
  // Drawn in pairs of size, then sign, for slide, yaw and forward. With the spread of 3: slide 5 %
  // 3 = 2, negative; yaw 4 % 3 = 1, positive; forward 2 % 3 = 2, negative.
  random.values = {5, 1, 4, 0, 2, 1};
  HeliBuffet(*heli);
  EXPECT_EQ(gHeliBuffet[kBuffetSlide].entries[0], -Whole(2));
  EXPECT_EQ(gHeliBuffet[kBuffetYaw].entries[0], Whole(1));
  EXPECT_EQ(gHeliBuffet[kBuffetForward].entries[0], -Whole(2));
  // The jitter is the nine entries' sum over 9. Only the first entry is set, so it is −2.0 / 9.
  EXPECT_EQ(gHeliBuffet[kBuffetSlide].jitter, -Whole(2) / 9);
}

}  // namespace
