#pragma once
#include <cstdint>

#include "game/heli/fleet/HeliEquipment.h"

struct HeliRec;

// The player's tool commands, read in the controls step: the winch (lower and raise the
// bucket, lower and raise the harness), the bucket's release, the spotlight and this tick's
// tool action, as far as the equipment bits of the game record allow.

// The one-seat attack helicopter, which fires its own missiles and gun.
constexpr int32_t kAttackHeliModel = 2;

// A tool is lowered only when its bit is owned and the other tool is stowed; it is raised
// when it is out. The winch command stays until the rope reaches its end. The tool action:
// "Water cannon" gives the cannon (bucket bit, water left), "Fire teargas" a round (tear-gas
// bit, rounds left); the attack helicopter fires its gun and its missiles instead.
void HeliToolControls(HeliRec& heli, uint32_t equipment);
