/*
 * Answers height questions about the terrain and the static bodies in the city cells under a
 * point. Points move into a cell's body space as wrapped offsets from its origin before its bodies
 * are probed, and probed heights move back by the cell's Y origin. Roof searches cover the
 * distinct cells under a square's corners and keep the highest answer above the terrain, while the
 * building-hit test probes only the cell under the body.
 */
#include "game/heli/flight/HeliHeights.h"

#include <algorithm>
#include <array>

#include "game/heli/fleet/HeliRec.h"
#include "game/city/CellMap.h"
#include "game/city/CellRecords.h"
#include "game/city/GroundHeight.h"
#include "pel3d/bodies/BodyAccessors.h"
#include "pel3d/bodies/BodyHeightProbe.h"
#include "pel3d/math/VectorMath.h"

namespace {

constexpr uint32_t kTallObjectFlags = 0x1a4;

// The way from a cell's centre (whole units) to a point on the wrapping map.
Fixedpoint WrappedOffset(Fixedpoint point, int centre) {
  // Adding kWorldHalf before the mask and taking it off after gives the shorter way round the
  // wrapping map, in [-kWorldHalf, kWorldHalf): a point kWorldHalf past the centre masks to 0 and
  // comes out as -kWorldHalf.
  uint32_t way = static_cast<uint32_t>(point) - static_cast<uint32_t>(centre) * kFixedOne + kWorldHalf;
  return static_cast<Fixedpoint>(way & (2u * kWorldHalf - 1)) - kWorldHalf;
}

// The point in the cell's body space, where its static bodies stand.
Vec3 InCell(const cell_info& cell, const Vec3& point) {
  return {WrappedOffset(point.x, cell.originX), wrap32::Sub(point.y, cell.originY * kFixedOne),
          WrappedOffset(point.z, cell.originZ)};
}

// The distinct cell records under the square's corners (a building shares its record).
int CellsUnderSquare(const Vec3& centre, Fixedpoint radius, std::array<const cell_info*, 4>& cells) {
  int count = 0;
  for (int corner = 0; corner < 4; ++corner) {
    // Bit 0 of the corner picks the +X side and bit 1 the +Z side, so the four corners are (-,-),
    // (+,-), (-,+), (+,+).
    Fixedpoint x = wrap32::Add(centre.x, corner & 1 ? radius : -radius);
    Fixedpoint z = wrap32::Add(centre.z, corner & 2 ? radius : -radius);
    const cell_info* cell = CellOfPoint(x, z);
    if (cell && std::find(cells.begin(), cells.begin() + count, cell) == cells.begin() + count) cells[count++] = cell;
  }
  return count;
}

Vec3 HorizontalUnit(Vec3 v) {
  v.y = 0;
  if (v.x == 0 && v.z == 0) return v;
  VecNormalize(v);
  return v;
}

}  // namespace

Fixedpoint HeliGroundHeight(const HeliRec& heli) {
  const dyobj* body = HeliBody(heli);
  if (!body) return 0;
  return GroundHeight(body->position.x, body->position.z);
}

RoofUnder HighestRoofUnder(const Vec3& point, Fixedpoint radius) {
  RoofUnder top;
  // The terrain is the starting answer, so a roof must stand strictly above it to win, and a
  // ground answer keeps the zero normal and null object.
  top.height = GroundHeight(point.x, point.z);
  std::array<const cell_info*, 4> cells{};
  const int count = CellsUnderSquare(point, radius, cells);
  for (int i = 0; i < count; ++i) {
    const cell_info& cell = *cells[static_cast<size_t>(i)];
    const Vec3 local = InCell(cell, point);
    for (StaticObjectNode* node = FirstNode(cell); node; node = NextNode(*node)) {
      if (!node->body) continue;
      uint32_t word = node->drawFlags & ~kProbeNearestSurface;
      Vec3 toRoof;
      Fixedpoint roof = ProbeBodyHeightLocal(node->body, local.x, local.y, local.z, word, radius, &toRoof);
      // The probe answers in body space; adding the cell's Y origin back undoes InCell's
      // subtraction.
      roof = wrap32::Add(roof, cell.originY * kFixedOne);
      if (roof <= top.height) continue;
      top = {roof, HorizontalUnit(toRoof), node};
    }
  }
  return top;
}

Fixedpoint HeliRoofHeight(HeliRec& heli) {
  // Cleared first, so that a record without a body leaves no earlier roof behind.
  heli.roofNormal = {};
  heli.roofObject = nullptr;
  const dyobj* body = HeliBody(heli);
  if (!body) return 0;
  const RoofUnder top = HighestRoofUnder(body->position, body->radius);
  heli.roofNormal = top.normal;
  heli.roofObject = top.object;
  return top.height;
}

int32_t HeliBuildingHit(const HeliRec& heli) {
  const dyobj* body = HeliBody(heli);
  if (!body) return 0;
  const cell_info* cell = CellOfPoint(body->position.x, body->position.z);
  if (!cell) return 0;
  // The body stands on its skids at its position and reaches up to its highest vertex: a
  // floor level with the skids is what it rests on or lifts off, not a knock.
  const Vec3 skids = InCell(*cell, body->position);
  const Fixedpoint radius = std::max(body->radius, Fixedpoint{0});
  const Fixedpoint span = std::max(body->height, Fixedpoint{0});
  for (const StaticObjectNode* node = FirstNode(*cell); node; node = NextNode(*node)) {
    if (!node->body) continue;
    uint32_t word = node->drawFlags | kProbeNearestSurface;
    const Fixedpoint h = ProbeBodyContact(node->body, skids.x, skids.y, skids.z, word, radius, span);
    // Widened to 64 bits so that skids plus span cannot overflow near the top of the 32-bit range.
    if (int64_t{h} > skids.y && int64_t{h} <= int64_t{skids.y} + span) return 1;
  }
  return 0;
}

Fixedpoint CellObjectsTopHeight(const cell_info* cell) {
  if (!cell) return 0;
  Fixedpoint greatest = 0;
  bool found = false;
  for (const StaticObjectNode* node = FirstNode(*cell); node; node = NextNode(*node)) {
    if (!node->body || !(node->drawFlags & kTallObjectFlags)) continue;
    BodyInfo info;
    GetBodyInfo(node->body, info);
    greatest = found ? std::max(greatest, info.radius) : info.radius;
    found = true;
  }
  // Doubled in 64 bits and cut back to the low 32 bits: a greatest radius of 10.0 gives 20.0.
  return found ? wrap32::Low(int64_t{greatest} * 2) : 0;
}
