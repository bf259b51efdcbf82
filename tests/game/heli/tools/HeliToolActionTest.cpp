/*
 * Tests the tool action chosen by HeliControls, the firing rates of each tool over HeliTick, and
 * the dust or spray thrown by HeliRotorWash. Model 1 uses its owned equipment and supplies; model
 * 2 maps the same commands to a missile and a gun without any. Firing is checked by counting
 * effect calls of one kind that the recording services log, and rotor-wash puffs are parsed from
 * the logged call text.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>
#include <string>
#include <vector>

#include "HeliToolWorld.h"
#include "game/GameCommandId.h"
#include "game/heli/flight/HeliControls.h"
#include "game/heli/flight/HeliRotorWash.h"
#include "game/world/WorldFrameTime.h"
#include "game/heli/tools/HeliToolControls.h"
#include "game/heli/tools/HeliTurret.h"

namespace {


using ToolAction = HeliToolWorld;

TEST_F(ToolAction, CommandsGiveTheActionTheBitsTheSuppliesAndTheModelAllow) {
  struct Case {
    const char* what;
    int32_t model;
    uint32_t equipment;
    int32_t rounds, water;
    int32_t command;
    int32_t action;
  };
  // Model 1 needs the bucket bit and some water for the cannon, and the tear-gas bit and some
  // rounds for tear gas. Model 2 needs neither equipment nor supplies.
  const Case cases[] = {
      {"water cannon", 1, kEquipmentBucket, 0, 100, kCommandWaterCannon, kHeliToolWaterCannon},
      {"cannon without the bucket", 1, kEquipmentTeargas, 5, 100, kCommandWaterCannon, kHeliToolNone},
      {"cannon with no water", 1, kEquipmentBucket, 0, 0, kCommandWaterCannon, kHeliToolNone},
      {"tear gas", 1, kEquipmentTeargas, 5, 0, kCommandFireTeargas, kHeliToolTeargas},
      {"tear gas without the launcher", 1, kEquipmentBucket, 5, 0, kCommandFireTeargas, kHeliToolNone},
      {"tear gas with no rounds", 1, kEquipmentTeargas, 0, 0, kCommandFireTeargas, kHeliToolNone},
      {"attack helicopter's missile", 2, 0, 0, 0, kCommandFireTeargas, kHeliToolMissile},
      {"attack helicopter's gun", 2, 0, 0, 0, kCommandWaterCannon, kHeliToolGun},
      {"attack helicopter, nothing held", 2, 0, 0, 0, 0, kHeliToolNone},
  };
  for (const Case& c : cases) {
    HeliRec& h = Flying(c.model, 30, 30, Units(100));
    Own(c.equipment, c.rounds);
    h.water = c.water;
    commands.Clear();
    // In the row with command 0, held[0] is set false, so no command is held.
    commands.held[static_cast<std::size_t>(c.command)] = c.command != 0;
    HeliControls(h);
    EXPECT_EQ(h.toolAction, c.action) << c.what;
  }
  HeliRec& h = Flying(2, 30, 30, Units(100));
  commands.held[kCommandFireTeargas] = 1;
  HeliControls(h);
  ASSERT_EQ(h.toolAction, kHeliToolMissile);
  // A nonzero control-loss timer makes the tick skip reading input, so the action falls back to
  // none.
  h.controlLossTimer = kFixedOne;
  HeliControls(h);
  EXPECT_EQ(h.toolAction, kHeliToolNone) << "a tick that reads no input fires nothing";
}

TEST_F(ToolAction, MissilesGoEveryHalfSecondBulletsEveryTenthWaterEveryTick) {
  struct Case {
    const char* what;
    int32_t model;
    int32_t command;
    int32_t kind;  // of the effect
    int32_t launches;  // in 20 ticks of 0.05 s
  };
  // In 20 ticks: one missile every 10 ticks gives 2, a bullet every 2 ticks gives 10, and water
  // every tick gives 20. Effect kinds 1, 2 and 5 tell the launches apart.
  const Case cases[] = {
      {"missiles", 2, kCommandFireTeargas, 1, 2},
      {"bullets", 2, kCommandWaterCannon, 2, 10},
      {"water", 1, kCommandWaterCannon, 5, 20},
  };
  for (const Case& c : cases) {
    HeliRec& h = Flying(c.model, 30, 30, Units(100));
    Own(kEquipmentBucket);
    h.water = 1000;
    services.calls.clear();
    commands.Clear();
    commands.held[static_cast<std::size_t>(c.command)] = 1;
    Ticks(20);
    EXPECT_EQ(std::ranges::count(services.Numbers("effect"), c.kind), c.launches) << c.what;
  }
  // heli is the last case's helicopter: 20 water shots at 5 units each take 100 of the 1000.
  EXPECT_EQ(heli->water, 1000 - 20 * 5) << "the cannon takes 5 units a shot";
}

TEST_F(ToolAction, TheRotorWashBlowsDustOrSprayUnderALowHelicopter) {
  struct Case {
    const char* what;
    int32_t rotor;
    int height;  // above the top height
    int32_t overWater;
    std::vector<int32_t> puffs;  // in ten ticks of 0.05 s
  };
  // Ten ticks give two puffs: kind 0 over land and kind 9 over water. A speed of 300 is enough but
  // 299 is not; a height of 14 above the top is low enough but 15 is not.
  const Case cases[] = {
      {"over land", 300, 10, 0, {0, 0}},
      {"over water", 360, 14, 1, {9, 9}},
      {"rotor too slow", 299, 10, 0, {}},
      {"too high", 360, 15, 0, {}},
  };
  for (const Case& c : cases) {
    HeliRec& h = Flying(1, 30, 30, Units(c.height));
    h.rotorSpeed = c.rotor;
    h.topHeight = kSurface;
    h.overWater = c.overWater;
    h.parts[kHeliPartMainRotor]->radius = Units(10);
    services.calls.clear();
    std::vector<std::pair<Fixedpoint, Fixedpoint>> struck;
    for (int tick = 0; tick < 10; ++tick) {
      const std::size_t before = services.calls.size();
      HeliRotorWash(h);
      // The frame counter is advanced by hand after each wash, since no game loop runs here.
      ++gDrawFrameCounter;
      if (services.calls.size() == before) continue;
      long long x = 0, y = 0, z = 0;
      int kind = 0;
      // Each puff must sit at the top height, 10.0 out from the body, which is the rotor radius
      // set above.
      ASSERT_EQ(std::sscanf(services.calls.back().c_str(), "puff %d at %lld %lld %lld", &kind, &x, &y, &z), 4);
      EXPECT_EQ(y, kSurface) << c.what << ": on the top";
      const double out = std::hypot((x - body.position.x) / 65536.0, (z - body.position.z) / 65536.0);
      EXPECT_NEAR(out, 10.0, 0.01) << c.what << ": under the rotor's rim";
      struck.emplace_back(static_cast<Fixedpoint>(x), static_cast<Fixedpoint>(z));
    }
    EXPECT_EQ(services.Numbers("puff"), c.puffs) << c.what;
    // Two puffs must strike different points of the rim.
    if (struck.size() == 2) {
      EXPECT_NE(struck[0], struck[1]) << c.what << ": each puff turned from the last";
    }
  }
}

}  // namespace
