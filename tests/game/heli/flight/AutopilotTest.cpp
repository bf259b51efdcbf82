#include "game/heli/flight/Autopilot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "HeliOverCity.h"
#include "game/GameCommandId.h"
#include "game/GameSwitches.h"
#include "game/city/CitySites.h"
#include "game/heli/fleet/HeliModel.h"
#include "game/heli/flight/HeliTick.h"
#include "game/missions/MissionTable.h"
#include "game/world/WorldGlobals.h"

namespace {

constexpr int32_t kTargetX = 41, kTargetY = 10;

// The player's helicopter on the ground 2000.0 west of the start site, the autopilot on.
class Autopilot : public HeliOverCity {
protected:
  void SetUp() override {
    HeliOverCity::SetUp();
    saved_ = gCitySites;
    gCitySites.start = {kTargetX, kTargetY};
    gGameSwitches.autopilot = 1;
    HeliRec& h = Heli(0);
    target_ = CellCentre(kTargetX, kTargetY);
    body.position = {target_.x - 2000 * kFixedOne, kGround + 78643 /* 1.2 */, target_.z};
    h.state = kHeliLanded;
    h.cellX = h.linkedCellX = (body.position.x >> 16) / kCellUnits;
    h.cellY = h.linkedCellY = kTargetY;
    gCurrentHeli = gAutopilotHeli = &h;
    AutopilotReset();
  }
  void TearDown() override {
    gGameSwitches.autopilot = 0;
    gCurrentHeli = gAutopilotHeli = nullptr;
    gCitySites = saved_;
  }
  // Ticks until the helicopter is on the ground again after flying, at most the count;
  // records each state it passed through, once per change.
  int32_t FlyUntilLanded(int32_t most) {
    bool flew = false;
    for (int32_t tick = 1; tick <= most; ++tick) {
      HeliTick(*heli);
      if (states.empty() || states.back() != heli->state) states.push_back(heli->state);
      if (body.position.y > highest) highest = body.position.y;
      if (heli->state != kHeliLanded) flew = true;
      if (flew && heli->state == kHeliLanded) return tick;
    }
    return -1;
  }
  Fixedpoint DistanceToTarget() const {
    const int64_t dx = body.position.x - target_.x, dz = body.position.z - target_.z;
    return static_cast<Fixedpoint>(std::sqrt(static_cast<double>(dx * dx + dz * dz)));
  }

  Vec3 target_;
  std::vector<int32_t> states;
  Fixedpoint highest = 0;
  CitySites saved_;
};

TEST_F(Autopilot, FliesFromThePadToATarget2000AwayAndLands) {
  const int32_t ticks = FlyUntilLanded(20 * 60 * 3);  // three minutes of 0.05 s ticks
  ASSERT_GT(ticks, 0) << "still flying " << DistanceToTarget() / kFixedOne << " from the target";
  EXPECT_LT(DistanceToTarget(), 16 * kFixedOne);
  EXPECT_EQ(heli->hitPoints, gHeliModels[0].maxHitPoints);
  EXPECT_GE(highest, heli->topHeight + 100 * kFixedOne);
  // Up, across and down, each once and in that order.
  std::vector<int32_t> phases;
  for (int32_t state : states)
    if (state == kHeliClimbingOff || state == kHeliAutopilotCruise || state == kHeliAutopilotDescent)
      if (phases.empty() || phases.back() != state) phases.push_back(state);
  EXPECT_EQ(phases, (std::vector<int32_t>{kHeliClimbingOff, kHeliAutopilotCruise, kHeliAutopilotDescent}));
}

TEST_F(Autopilot, RestsTenSecondsOnTheGroundBeforeTheNextTarget) {
  ASSERT_GT(FlyUntilLanded(20 * 60 * 3), 0);
  gCitySites.start = {kTargetX - 10, kTargetY};
  int32_t restTicks = 0;
  while (heli->state == kHeliLanded && restTicks < 20 * 30) {
    HeliTick(*heli);
    ++restTicks;
  }
  // 10.0 s at 0.05 s a tick, then the rotor spins up before the lift-off.
  EXPECT_GE(restTicks, 200);
  EXPECT_LT(restTicks, 20 * 30);
}

TEST_F(Autopilot, FliesToTheCurrentMissionsPlaceWhenThereIsOne) {
  MissionRec& mission = GetMissionTable().slots[0];
  mission = MissionRec{};
  mission.flags = kMissionInUse;
  mission.id = 7;
  mission.placeX = 10, mission.placeY = 30;
  GetMissionTable().currentId = 7;
  target_ = CellCentre(10, 30);
  const int32_t ticks = FlyUntilLanded(20 * 60 * 3);
  MissionReset();
  ASSERT_GT(ticks, 0);
  EXPECT_LT(DistanceToTarget(), 16 * kFixedOne);
}

TEST_F(Autopilot, ReplacesThePlayersInput) {
  commands.held[kCommandMoveForward] = 1;  // forward held: the autopilot ignores it on the ground
  for (int i = 0; i < 10; ++i) HeliTick(*heli);
  EXPECT_EQ(heli->forwardRate, 0);
  EXPECT_EQ(heli->verticalCommand, 1);
}

}  // namespace
