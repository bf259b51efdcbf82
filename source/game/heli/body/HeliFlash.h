#pragma once
#include <cstdint>

#include "pel3d/math/Vec3.h"

struct HeliRec;
struct dyobj;

// A flash of the kind at a world point near the helicopter, placed from the centre of the
// cell under it.
void FlashAt(const HeliRec& heli, const Vec3& position, int32_t kind);
void FlashAtBody(const HeliRec& heli, const dyobj& body, int32_t kind);
