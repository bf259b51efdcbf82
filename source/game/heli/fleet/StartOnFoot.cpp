/*
 * Places the person kBehindHeli units from the start cell's centre, on the side opposite the
 * heading that faces the city middle, at the ground height there. The offsets are the heading's
 * sine and cosine scaled and negated with wrapping arithmetic.
 */
#include "game/heli/fleet/StartOnFoot.h"

#include "game/city/CellMap.h"
#include "game/city/CitySites.h"
#include "game/city/GroundHeight.h"
#include "pel3d/math/Trigonometry.h"
#include "pel3d/math/Wrap32.h"

namespace {

// Clear of the parked Trainer's tail and rotor, and still on the start site's tile.
constexpr Fixedpoint kBehindHeli = 28 * kFixedOne;

}  // namespace

StartOnFoot PlayerStartOnFoot() {
  const TileSite start = gCitySites.start;
  const Fixedpoint heading = HeadingToCityMiddle(start);
  Fixedpoint sine = 0;
  Fixedpoint cosine = 0;
  SinCos(heading, sine, cosine);
  // At a heading whose sine is 0 and cosine 1.0, the offsets are 0 and -28.0.
  const Fixedpoint offsetX = wrap32::Neg(FixMul(sine, kBehindHeli));
  const Fixedpoint offsetZ = wrap32::Neg(FixMul(cosine, kBehindHeli));
  const Vec3 centre = CellCentre(start.x, start.y);
  Vec3 place{wrap32::Add(centre.x, offsetX), 0, wrap32::Add(centre.z, offsetZ)};
  place.y = GroundHeight(place.x, place.z);
  return {place, heading, offsetX, offsetZ};
}
