/*
 * Moves the spotlight's two aims from the player's commands and turns them into a point offset
 * from the helicopter. HeliSpotlightMove steps the aims by frame time; SpotlightPoint offsets the
 * body's position along the heading's right and forward directions. GetSpotlightAim reduces that
 * point to a cell for the current helicopter, and HeliSpotlight drops it onto the ground height
 * and places the spot part.
 */
#include "game/heli/tools/HeliSpotlight.h"

#include <algorithm>

#include "Drovane/input/CommandQueries.h"
#include "game/GameCommandId.h"
#include "game/city/CellMap.h"
#include "game/city/CellRecords.h"
#include "game/city/GroundHeight.h"
#include "game/heli/fleet/HeliRec.h"
#include "game/heli/tools/HeliToolParts.h"
#include "game/world/WorldFrameTime.h"
#include "game/world/WorldGlobals.h"

namespace {

constexpr Fixedpoint kAimSpeed = 250 * kFixedOne;  // a second
constexpr Fixedpoint kAimReach = 41943;  // 0.64 world units per unit of aim
constexpr Fixedpoint kSpotLift = kFixedOne / 4;  // over the surface it lies on

Fixedpoint Moved(Fixedpoint aim, int32_t direction, Fixedpoint step) {
  // Direction is -1, 0 or 1; the clamp keeps the aim within ±500.0.
  return std::clamp(aim + direction * step, -kSpotlightAimLimit, kSpotlightAimLimit);
}

// Both commands held cancel to 0.
int32_t Direction(int32_t up, int32_t down) { return (IsCommandActive(up) ? 1 : 0) - (IsCommandActive(down) ? 1 : 0); }

}  // namespace

void HeliSpotlightMove(HeliRec& heli) {
  // E.g. a 0.02 s frame moves the aim 5.0, so a full sweep from -500.0 to 500.0 takes 4 s.
  const Fixedpoint step = FixMul(kAimSpeed, FrameStep);
  heli.spotlightVertical = Moved(heli.spotlightVertical, Direction(kCommandSpotlightUp, kCommandSpotlightDown), step);
  heli.spotlightHorizontal = Moved(heli.spotlightHorizontal, Direction(kCommandSpotlightRight, kCommandSpotlightLeft), step);
}

Vec3 SpotlightPoint(const HeliRec& heli) {
  const dyobj* body = HeliBody(heli);
  const Vec3 at = body != nullptr ? body->position : Vec3{};
  // A full 500.0 aim puts the spot 320.0 to the right.
  const Fixedpoint right = FixMul(heli.spotlightHorizontal, kAimReach);
  const Fixedpoint ahead = FixMul(heli.spotlightVertical, kAimReach);
  // The right of a heading (x, z) turning clockwise from north is (z, -x).
  return Vec3{at.x + FixMul(heli.heading.z, right) + FixMul(heli.heading.x, ahead), at.y,
              at.z - FixMul(heli.heading.x, right) + FixMul(heli.heading.z, ahead)};
}

void GetSpotlightAim(int32_t& x, int32_t& y) {
  x = y = -1;
  // A helicopter without a body also gives (-1, -1).
  if (gCurrentHeli == nullptr || HeliBody(*gCurrentHeli) == nullptr) return;
  const Vec3 spot = SpotlightPoint(*gCurrentHeli);
  x = CellXOfPoint(spot.x);
  y = CellYOfPoint(spot.z);
}

void HeliSpotlight(HeliRec& heli) {
  dyobj* part = heli.parts[kHeliPartSpot];
  if (part == nullptr || HeliBody(heli) == nullptr) return;
  const bool shown = (heli.flags & kHeliPlayerControl) && gNightFlag && heli.rotorBlurShown;
  Vec3 spot = SpotlightPoint(heli);
  // Only a shown spot is dropped onto the ground height with objects, 0.25 above it.
  if (shown) spot.y = GroundHeightWithObjects(spot.x, spot.z) + kSpotLift;
  Matrix flat;
  MatrixIdentity(flat);
  PlaceToolPart(part, spot, flat, shown);
}
