#pragma once
#include <cstdint>

#include "game/effects/Effects.h"

// The pieces of an effect's step that every pool shares.

// Falling under drag and gravity 40.0: the speed loses 655/65536 of itself, the velocity
// loses gravity x frame time from its vertical part, the direction becomes the velocity's
// and the speed its length. Returns the step's length over the frame time.
Fixedpoint FallingStep(EffectRecord& record, Fixedpoint frameTime);

// The point `length` along the unit direction from `from`.
Vec3 PointAhead(const Vec3& from, const Vec3& direction, Fixedpoint length);

// Moves the record's object to the point, never below the ground, relinking it when its cell
// changes.
void PlaceEffect(EffectRecord& record, const Vec3& to);
