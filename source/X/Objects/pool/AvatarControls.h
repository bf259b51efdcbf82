#pragma once
#include <cstdint>

#include "pel3d/math/FixedPoint.h"

// How the player's commands drive the person on foot: the forward speed and the turn rate,
// by the keys, by a joystick, or dying away when neither is used; all 16.16.

constexpr Fixedpoint kAvatarWalkSpeed = 20 * kFixedOne;
constexpr Fixedpoint kAvatarRunSpeed = 400 * kFixedOne;
constexpr Fixedpoint kAvatarTurnLimit = 100 * kFixedOne;

struct AvatarMotion {
  Fixedpoint speed = 0;  // units per second; negative backs
  Fixedpoint turnRate = 0;
  Fixedpoint heading = 0;  // tenths of a degree, 0 to 3600.0
};

// Whether the player runs: the fast-climb cheat is on and Shift is held.
bool AvatarRuns();
// One frame of the controls over dt seconds: the speed (capped at the walking or running
// speed), the turn rate (capped at 100.0) and the heading, which turns by 15 x rate x dt.
void AvatarControlStep(AvatarMotion& motion, bool running, Fixedpoint dt);
