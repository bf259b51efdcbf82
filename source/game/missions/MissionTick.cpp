/*
 * Runs the mission generator and the running missions once per world step. MissionTick shortens
 * the countdown while fewer missions are active than twice the difficulty level. Once the
 * countdown drops below 0, it rolls a category and a type and tries random city tiles for the
 * start. It then ages and checks every mission in use through its type's hooks.
 */
#include "game/missions/MissionTick.h"

#include <climits>

#include "Drovane/debug/DebugLog.h"
#include "Drovane/base/GameRandom.h"
#include "game/missions/MissionLedger.h"
#include "game/missions/MissionTypes.h"
#include "game/missions/Missions.h"
#include "game/fire/FireTable.h"
#include "game/world/WorldFrameTime.h"

namespace {

constexpr Fixedpoint kCountdownAfterStart = 600 * kFixedOne;
constexpr Fixedpoint kHurryPerMissing = 13107;  // 0.2 s for each mission short of the maximum
constexpr int32_t kCityTiles = 128;

uint32_t ChooseFireType(bool fireBurns) {
  // A draw of 0 gives a train crash and 1 to 5 a plane crash. Anything above 5 gives a fire, or a
  // burning car while any fire burns.
  int32_t s = GameRand() % 50;
  if (s == 0) return kMissionTrainCrash;
  if (s <= 5) return kMissionPlaneCrash;
  return fireBurns ? (kMissionBurningCar | kMissionDebris) : kMissionFire;
}

uint32_t ChooseCrimeType() {
  switch (GameRand() & 3) {
    case 0: return kMissionBurglar;
    case 1: return kMissionArsonist;
    case 2: return kMissionMugger;
    default: return kMissionRobber;
  }
}

void RandomCityPosition(void*, int32_t& x, int32_t& y) {
  x = GameRand() % kCityTiles;
  y = GameRand() % kCityTiles;
}

void RollNewMission(const MissionWeights& weights) {
  MissionCategory category = MissionCategoryOfRoll(weights, GameRand() % 100);
  uint32_t type = ChooseMissionType(category, FireCount() > 0);
  if (type == 0) return;
  if (StartMissionTrying(type, RandomCityPosition, nullptr, kMissionStartTries) >= 0) return;
  DebugPrintf("Missions: no place took a mission of type %#x; the roll is dropped.\n", type);
  // Only a roll that no position took sets the countdown here, to 600 s divided by the level, for
  // example 200 s at level 3.
  MissionCountdown() = kCountdownAfterStart / weights.level;
}

Fixedpoint AddSeconds(Fixedpoint elapsed, Fixedpoint step) {
  int64_t sum = int64_t{elapsed} + step;
  // Saturates instead of wrapping, so a mission that runs very long keeps the largest clock value.
  return sum > INT32_MAX ? INT32_MAX : static_cast<Fixedpoint>(sum);
}

// A roll that finds no category leaves the countdown below 0; it stops at its bound.
Fixedpoint SubtractSeconds(Fixedpoint countdown, int64_t seconds) {
  int64_t left = int64_t{countdown} - seconds;
  return left < INT32_MIN ? INT32_MIN : static_cast<Fixedpoint>(left);
}

// Each mission's clock, then its type's end check.
void CheckMissions() {
  MissionTable& table = GetMissionTable();
  for (int32_t slot = 0; slot < kMissionSlots; ++slot) {
    MissionRec& mission = table.slots[slot];
    if (!mission.InUse()) continue;
    mission.elapsed = AddSeconds(mission.elapsed, SmoothFrameStep);
    const MissionTypeHooks& hooks = MissionTypeHooksAt(MissionBaseTypeRow(mission));
    // A type without an end check only ages here.
    if (hooks.check == nullptr) continue;
    switch (hooks.check(mission)) {
      case MissionCheck::kGoesOn: break;
      case MissionCheck::kDone: FinishMission(slot); break;
      case MissionCheck::kCanceled: CancelMission(slot); break;
      case MissionCheck::kLeaves: HandOnMission(slot); break;
    }
  }
}

}  // namespace

uint32_t ChooseMissionType(MissionCategory category, bool fireBurns) {
  switch (category) {
    case MissionCategory::kFire: return ChooseFireType(fireBurns);
    case MissionCategory::kCrime: return ChooseCrimeType();
    case MissionCategory::kRescue:
      return GameRand() % 3 == 0 ? (kMissionBoat | kMissionRescue) : (kMissionTrainCrash | kMissionRescue);
    case MissionCategory::kRiot: return kMissionRiot;
    case MissionCategory::kTraffic:
      // Values 0 to 2 of the low three bits give a jam, which is 3 of the 8 values; the rest give
      // a burning car.
      return (GameRand() & 7) <= 2 ? kMissionTrafficJam : (kMissionBurningCar | kMissionDebris);
    case MissionCategory::kMedevac:
      GameRand();  // drawn, and of no further effect
      return kMissionMedevac;
    case MissionCategory::kTransport: return kMissionTransport;
    case MissionCategory::kNone: return 0;
  }
  return 0;
}

void MissionTick() {
  MissionTable& table = GetMissionTable();
  MissionWeights weights = CurrentMissionWeights();
  int32_t maximum = 2 * weights.level;
  Fixedpoint& countdown = MissionCountdown();
  if (table.activeCount < maximum) {
    // Each step removes the frame's time plus 0.2 s for each mission short of one below the
    // maximum. At level 2 the maximum is 4, so with 1 active mission the countdown falls by the
    // step plus 0.4 s. At or above the maximum the countdown does not move.
    int64_t hurry = int64_t{kHurryPerMissing} * (maximum - table.activeCount - 1);
    countdown = SubtractSeconds(countdown, int64_t{SmoothFrameStep} + hurry);
  }
  if (countdown < 0) RollNewMission(weights);
  CheckMissions();
}
