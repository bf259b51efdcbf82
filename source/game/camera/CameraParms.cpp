/*
 * Exposes the camera's tuning values, held in gCameraParms, to the tuning file under the section
 * "Camera Parms".
 */
#include "game/camera/CameraParms.h"

#include "game/P3Tweak.h"

CameraParms gCameraParms;

void RegisterCameraTweaks() {
  CameraParms& p = gCameraParms;
  // The array's order is the order of the section's values: Ctrl0 is chaseDistance, Ctrl9
  // tiltRate.
  const TweakVariable values[] = {
      TweakVar(p.chaseDistance),  TweakVar(p.chaseHeight),      TweakVar(p.highRearDistance),
      TweakVar(p.highRearHeight), TweakVar(p.personDistance),   TweakVar(p.personHeight),
      TweakVar(p.cockpitEyeHeight), TweakVar(p.followRate),     TweakVar(p.moveRate),
      TweakVar(p.tiltRate),
  };
  TweakRegisterSectionOnce(values, static_cast<int32_t>(std::size(values)), "Camera Parms");
}
