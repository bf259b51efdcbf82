#pragma once
#include <cstdint>

#include "pel3d/math/Vec3.h"

struct dyobj;
struct FireObject;

// A fire truck's water spray: one spray effect (kind 6, 15.0) a call from the truck toward
// its target, the aim sweeping 10 degrees either way as time goes on. Each answers non-zero
// when the target is out, and at random one time in eight, so the truck looks again.

// Toward a flame of the fire table.
int32_t FireTruckSprayFire(FireObject* fire, Fixedpoint distance, dyobj* truck, const Vec3& aim);
// Toward a burning dynamic object (debris, a car).
int32_t FireTruckSprayDebris(dyobj* burning, Fixedpoint distance, dyobj* truck, const Vec3& aim);
