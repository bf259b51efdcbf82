/*
 * Reads the player's tool commands into the helicopter record each tick. It only sets the winch
 * command, the stowed flags, the water release and the tool action; HeliWinch, the water drop and
 * the launch act on them later.
 */
#include "game/heli/tools/HeliToolControls.h"

#include "Drovane/input/CommandQueries.h"
#include "game/GameCommandId.h"
#include "game/career/GameState.h"
#include "game/heli/fleet/HeliRec.h"
#include "game/heli/tools/HeliSpotlight.h"

namespace {

void Lower(HeliRec& heli, bool bucket) {
  // Only one tool hangs at a time. Its stowed flag clears here at once, and it returns to 1 only
  // when the winch winds fully up.
  if (!(bucket ? heli.harnessStowed : heli.bucketStowed)) return;  // the other tool is out
  (bucket ? heli.bucketStowed : heli.harnessStowed) = 0;
  heli.winchCommand = bucket ? kWinchLowerBucket : kWinchLowerHarness;
}

void Raise(HeliRec& heli, bool bucket) {
  if (bucket ? heli.bucketStowed : heli.harnessStowed) return;
  heli.winchCommand = bucket ? kWinchRaiseBucket : kWinchRaiseHarness;
}

void WinchControls(HeliRec& heli, uint32_t equipment) {
  if (IsCommandActive(kCommandLowerBucket) && (equipment & kEquipmentBucket)) Lower(heli, true);
  // With lower and raise both held, Raise runs after Lower has cleared the flag, so the raise
  // command wins.
  if (IsCommandActive(kCommandRaiseBucket)) Raise(heli, true);
  if (IsCommandActive(kCommandLowerWinch) && (equipment & kEquipmentHarness)) Lower(heli, false);
  if (IsCommandActive(kCommandRaiseWinch)) Raise(heli, false);
  // Water is released only while the command is held.
  heli.releaseWater = IsCommandActive(kCommandReleaseBucket) ? 1 : 0;
}

int32_t ToolAction(const HeliRec& heli, uint32_t equipment) {
  const bool cannon = IsCommandActive(kCommandWaterCannon);
  const bool fire = IsCommandActive(kCommandFireTeargas);
  // The attack model ignores the equipment bits and stock, and fire wins over the cannon.
  if (heli.model == kAttackHeliModel) {
    if (fire) return kHeliToolMissile;
    return cannon ? kHeliToolGun : kHeliToolNone;
  }
  // With both commands held, tear gas wins over the cannon.
  if (fire && (equipment & kEquipmentTeargas) && GetTeargas() > 0) return kHeliToolTeargas;
  if (cannon && (equipment & kEquipmentBucket) && heli.water > 0) return kHeliToolWaterCannon;
  return kHeliToolNone;
}

}  // namespace

void HeliToolControls(HeliRec& heli, uint32_t equipment) {
  WinchControls(heli, equipment);
  HeliSpotlightMove(heli);
  heli.toolAction = ToolAction(heli, equipment);
}
