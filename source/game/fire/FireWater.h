#pragma once
#include <cstdint>

#include "pel3d/math/Vec3.h"

// Where the effects meet the fire: water putting flames out, burning debris and weapons
// setting buildings alight.

// Water (a cannon jet or a spray) ending at the point takes 1.0 from the strength of the
// nearest live flame within "Fire Parms" 5 on X and Z; at 0 that flame is doused. True when
// it met a flame.
bool FireWaterHit(const Vec3& point);

// Burning debris come to rest and burnt down on the tile: on a flammable building that does
// not burn it starts a fire (1 in 10) when its mission fights a fire or when fires burn
// already, else a fire mission at the tile.
void BurningDebrisLanded(int32_t tileX, int32_t tileY, int32_t missionId);

// A missile or a laser struck the building of the tile: it catches fire when it can.
void WeaponHitBuilding(int32_t tileX, int32_t tileY, int32_t missionId);
