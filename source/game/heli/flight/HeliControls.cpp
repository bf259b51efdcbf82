#include "game/heli/flight/HeliControls.h"

#include "Drovane/input/CommandQueries.h"
#include "Drovane/base/GameRandom.h"
#include "game/GameCommandId.h"
#include "game/career/GameState.h"
#include "game/heli/flight/Autopilot.h"
#include "game/heli/fleet/HeliBoarding.h"
#include "game/heli/fleet/HeliModel.h"
#include "game/heli/fleet/HeliRec.h"
#include "game/heli/tools/HeliToolControls.h"
#include "game/world/WorldFrameTime.h"
#include "game/world/WorldGlobals.h"

int32_t gHeliWindFlag = 0;

namespace {

// 1.0 - k x dt, the part a rate keeps of itself in a tick.
Fixedpoint Keep(int32_t k, Fixedpoint dt) { return kFixedOne - k * dt; }

void ForwardControl(HeliRec& heli, const HeliModel& model, Fixedpoint dt) {
  Fixedpoint a = FixMul(model.forwardAcceleration, heli.liftMargin);
  if (gCameraMode != kCameraChase) a >>= 1;
  const bool ahead = IsCommandActive(kCommandMoveForward);
  const bool back = IsCommandActive(kCommandMoveBackward);
  if (ahead || back) {
    if (ahead) heli.forwardRate += FixMul(dt, a);
    if (back) heli.forwardRate -= FixMul(dt, a);
    return;
  }
  const int32_t v = GetCommandPairValue(kCommandMoveBackward, kCommandMoveForward);
  if (v != 0) {
    heli.forwardRate += FixMul(FixMul(-3 * kFixedOne * v - heli.forwardRate, 2 * dt), heli.liftMargin);
    return;
  }
  heli.forwardRate = FixMul(heli.forwardRate, Keep(gCameraMode == kCameraChase ? 2 : 1, dt));
}

// A held turn key keeps its yaw rate undamped, so the turn grows for as long as it is held.
// Damped like a released one, the key's rate would settle at a sixth of the most, a
// fiftieth with a full bucket, and the calm air's shake would outweigh it: with a full
// bucket a held key would turn the helicopter the other way in about two holds of five.
void TurnControl(HeliRec& heli, const HeliModel& model, Fixedpoint dt) {
  const bool right = IsCommandActive(kCommandRotateRight);
  const bool left = IsCommandActive(kCommandRotateLeft);
  heli.turnKeyHeld = right || left;
  if (right || left) {
    const Fixedpoint bank = FixMul(dt, model.bankAcceleration);
    const Fixedpoint yaw = FixMul(dt, FixMul(model.yawAcceleration, heli.liftMargin));
    if (right) heli.bankRate -= bank, heli.yawRate += yaw;
    if (left) heli.bankRate += bank, heli.yawRate -= yaw;
    return;
  }
  const int32_t v = GetCommandPairValue(kCommandRotateLeft, kCommandRotateRight);
  if (v == 0 || IsCommandActive(kCommandJoystickSlide)) {
    heli.bankRate = FixMul(heli.bankRate, Keep(4, dt));
    heli.yawRate = FixMul(heli.yawRate, Keep(4, dt));
    return;
  }
  heli.bankRate += FixMul(-6 * kFixedOne * v - heli.bankRate, dt);
  heli.yawRate -= FixMul(((-v) >> 2) * kFixedOne, heli.liftMargin);
}

void SlideControl(HeliRec& heli, const HeliModel& model, Fixedpoint dt) {
  const bool right = IsCommandActive(kCommandSlideRight);
  const bool left = IsCommandActive(kCommandSlideLeft);
  if (right || left) {
    const Fixedpoint slide = FixMul(dt, FixMul(model.slideAcceleration, heli.liftMargin));
    if (right) heli.slideRate += slide;
    if (left) heli.slideRate -= slide;
    return;
  }
  const int32_t v = GetCommandPairValue(kCommandRotateLeft, kCommandRotateRight);
  if (v != 0 && IsCommandActive(kCommandJoystickSlide)) {
    heli.slideRate += FixMul(FixMul(-2 * kFixedOne * v - heli.slideRate, dt), heli.liftMargin);
    return;
  }
  if (gHeliWindFlag) heli.slideRate += (GameRand() % 10 - 5) * kFixedOne;
  heli.slideRate = FixMul(heli.slideRate, Keep(2, dt));
}

// A joystick drives the climb through the value of either command: the climb's own value
// climbs, the descent's descends, so the sign of their difference.
int32_t JoystickVertical() {
  const int32_t v = GetCommandValue(kCommandIncreaseAltitude) - GetCommandValue(kCommandDecreaseAltitude);
  return (v > 0) - (v < 0);
}

void VerticalControl(HeliRec& heli) {
  if (IsCommandActive(kCommandIncreaseAltitude)) {
    heli.verticalCommand = 1;
  } else if (IsCommandActive(kCommandDecreaseAltitude)) {
    heli.verticalCommand = -1;
  } else {
    heli.verticalCommand = JoystickVertical();
  }
  if (heli.fuel < 1) heli.verticalCommand = -1;
}

}  // namespace

int32_t HeliControls(HeliRec& heli) {
  const HeliModel* model = FindHeliModel(heli.model);
  if (model == nullptr) return 1;
  const bool autopilot = &heli == gAutopilotHeli;
  if (autopilot) AutopilotTick(heli);
  // The release and the tool action last one tick: a tick that reads no input has neither.
  heli.releaseWater = 0;
  heli.toolAction = kHeliToolNone;
  heli.turnKeyHeld = false;
  const bool downed = heli.state == kHeliCrashing || heli.state == kHeliWrecked;
  if (downed) heli.winchCommand = kWinchNone;
  if (TakeLeaveRequest()) return 0;  // the player steps out
  if (heli.controlLossTimer > 0 || autopilot) return 1;
  const Fixedpoint dt = FrameStep;
  ForwardControl(heli, *model, dt);
  TurnControl(heli, *model, dt);
  SlideControl(heli, *model, dt);
  VerticalControl(heli);
  if (!downed) HeliToolControls(heli, GetGameRecord().equipment);
  return 1;
}
