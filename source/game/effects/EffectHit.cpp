#include "game/effects/EffectHit.h"

#include <algorithm>
#include <cstdlib>

#include "game/city/CellMap.h"
#include "game/city/GroundHeight.h"
#include "pel3d/bodies/Body.h"
#include "pel3d/bodies/BodyIntersect.h"
#include "pel3d/math/Wrap32.h"

namespace {

// The face test accepts a point this far beyond a face's box; the sphere check allows it.
constexpr double kSphereSlack = 2.0;

double Units(Fixedpoint value) { return value / 65536.0; }

Vec3 CellOrigin(const cell_info& cell) {
  return {cell.originX * kFixedOne, cell.originY * kFixedOne, cell.originZ * kFixedOne};
}

// Whether the segment passes within the body's bounding sphere.
bool NearSphere(const Body& body, const Vec3& offset, const Vec3& from, const Vec3& direction, Fixedpoint length) {
  if (body.radius <= 0) return true;
  double toCentre[3], along = 0;
  for (int axis = 0; axis < 3; ++axis) {
    const Fixedpoint centre = wrap32::Add(offset[axis], body.position[axis]);
    toCentre[axis] = Units(wrap32::Sub(centre, from[axis]));
    along += toCentre[axis] * Units(direction[axis]);
  }
  along = std::clamp(along, 0.0, Units(length));
  double distance2 = 0;
  for (int axis = 0; axis < 3; ++axis) {
    const double off = toCentre[axis] - along * Units(direction[axis]);
    distance2 += off * off;
  }
  const double reach = Units(body.radius) + kSphereSlack;
  return distance2 <= reach * reach;
}

bool Overlaps(const dyobj& effect, const Vec3& at, const dyobj& other) {
  const int64_t reach = int64_t{effect.radius} + other.radius;
  if (std::llabs(int64_t{at.x} - other.position.x) > reach) return false;
  if (std::llabs(int64_t{at.z} - other.position.z) > reach) return false;
  return int64_t{at.y} >= int64_t{other.position.y} - other.radius &&
         int64_t{at.y} <= int64_t{other.position.y} + other.height;
}

// How far the point lies from the object's centre on the ground, squared.
int64_t GroundDistance2(const Vec3& at, const dyobj& other) {
  const int64_t dx = int64_t{at.x} - other.position.x, dz = int64_t{at.z} - other.position.z;
  return dx * dx + dz * dz;
}

// Water is wide enough to reach two cars at once: it is spent on the one it falls on, not on
// whichever the cells happen to list first. The other effects strike the first they reach.
bool TakesTheNearest(const EffectRecord& record) {
  return (record.typeWord & (kEffectWaterCannonBit | kEffectWaterSprayBit)) != 0;
}

// An object of the cell that the effect reaches at the point, or null: the first listed, or
// for water the nearest, when nearer than `nearest` (which it then holds).
dyobj* ObjectHit(const EffectRecord& record, const cell_info& cell, const Vec3& at, int64_t& nearest) {
  dyobj* found = nullptr;
  for (DrawObject* listed = cell.firstObjects; listed; listed = listed->nextFirst) {
    dyobj* other = static_cast<dyobj*>(listed);
    if (other == record.object || other == record.owner || (other->flags & kDyobjNotHit)) continue;
    // Pieces thrown out together would strike each other at once.
    if ((record.typeWord & (kEffectDebrisBit | kEffectThrownBit)) && (other->flags & kDyobjDebris)) continue;
    if (!Overlaps(*record.object, at, *other)) continue;
    if (!TakesTheNearest(record)) return other;
    const int64_t distance2 = GroundDistance2(at, *other);
    if (nearest >= 0 && distance2 >= nearest) continue;
    nearest = distance2;
    found = other;
  }
  return found;
}

// The cells a step looks at: the old one and, when it is another record, the new one.
int32_t StepCells(const EffectRecord& record, int32_t newCellX, int32_t newCellY, const cell_info* cells[2],
                  int32_t xs[2], int32_t ys[2]) {
  int32_t count = 0;
  const auto add = [&](int32_t x, int32_t y) {
    const cell_info* cell = CellOfTile(x, y);
    if (!cell || (count == 1 && cells[0] == cell)) return;
    cells[count] = cell;
    xs[count] = x & 255;
    ys[count] = y & 255;
    ++count;
  };
  add(record.cellX, record.cellY);
  add(newCellX, newCellY);
  return count;
}

// An object is listed in the one cell under its centre, but its reach crosses the cell's
// edges: one standing on or near an edge is met from the cell next door as well. The cells
// around the new one whose objects the step may still meet, each record once, the step's
// own cells left out.
int32_t NeighbourCells(int32_t newCellX, int32_t newCellY, const cell_info* const stepCells[2], int32_t stepCount,
                       const cell_info* cells[8], int32_t xs[8], int32_t ys[8]) {
  int32_t count = 0;
  const auto seen = [&](const cell_info* cell) {
    for (int32_t i = 0; i < stepCount; ++i) {
      if (stepCells[i] == cell) return true;
    }
    for (int32_t i = 0; i < count; ++i) {
      if (cells[i] == cell) return true;
    }
    return false;
  };
  for (int32_t dy = -1; dy <= 1; ++dy) {
    for (int32_t dx = -1; dx <= 1; ++dx) {
      const cell_info* cell = CellOfTile(newCellX + dx, newCellY + dy);
      if ((dx == 0 && dy == 0) || !cell || seen(cell)) continue;
      cells[count] = cell;
      xs[count] = (newCellX + dx) & 255;
      ys[count] = (newCellY + dy) & 255;
      ++count;
    }
  }
  return count;
}

Vec3 PointAlong(const Vec3& from, const Vec3& direction, Fixedpoint distance) {
  Vec3 point;
  for (int axis = 0; axis < 3; ++axis) point[axis] = wrap32::Add(from[axis], FixMul(distance, direction[axis]));
  return point;
}

}  // namespace

Fixedpoint SegmentHitsCellObjects(const cell_info& cell, const Vec3& from, const Vec3& direction, Fixedpoint length,
                                  const Plane** plane, StaticObjectNode** node) {
  const Vec3 offset = CellOrigin(cell);
  Fixedpoint nearest = -1;
  for (StaticObjectNode* entry = FirstNode(cell); entry; entry = NextNode(*entry)) {
    if (!entry->body || !NearSphere(*entry->body, offset, from, direction, length)) continue;
    const Plane* facePlane = nullptr;
    const Fixedpoint distance = IntersectBody(from, direction, length, offset, entry->body, &facePlane);
    // The face test also answers for faces behind the start and a little beyond the end.
    if (distance < 0 || distance > length || (nearest >= 0 && distance >= nearest)) continue;
    nearest = distance;
    if (plane) *plane = facePlane;
    if (node) *node = entry;
  }
  return nearest;
}

EffectHit FindEffectHit(const EffectRecord& record, const Vec3& from, const Vec3& direction, Fixedpoint length,
                        const Vec3& to, int32_t newCellX, int32_t newCellY) {
  EffectHit hit;
  const cell_info* cells[2] = {};
  int32_t xs[2] = {}, ys[2] = {};
  const int32_t count = StepCells(record, newCellX, newCellY, cells, xs, ys);
  if (record.object) {
    const cell_info* neighbours[8] = {};
    int32_t nxs[8] = {}, nys[8] = {};
    const int32_t around = NeighbourCells(newCellX, newCellY, cells, count, neighbours, nxs, nys);
    int64_t nearestObject = -1;
    for (int32_t i = 0; i < count + around; ++i) {
      const bool own = i < count;
      const cell_info& cell = own ? *cells[i] : *neighbours[i - count];
      if (dyobj* object = ObjectHit(record, cell, to, nearestObject)) {
        const int32_t cellX = own ? xs[i] : nxs[i - count], cellY = own ? ys[i] : nys[i - count];
        hit = {EffectHitKind::kObject, object, nullptr, nullptr, cellX, cellY, to};
        if (!TakesTheNearest(record)) return hit;
      }
    }
    if (hit.kind == EffectHitKind::kObject) return hit;
  }
  Fixedpoint nearest = -1;
  for (int32_t i = 0; i < count; ++i) {
    const Plane* plane = nullptr;
    StaticObjectNode* node = nullptr;
    const Fixedpoint distance = SegmentHitsCellObjects(*cells[i], from, direction, length, &plane, &node);
    if (distance < 0 || (nearest >= 0 && distance >= nearest)) continue;
    nearest = distance;
    hit = {EffectHitKind::kStatic, nullptr, node, plane, xs[i], ys[i], PointAlong(from, direction, distance)};
  }
  if (hit.kind != EffectHitKind::kNone) return hit;
  const Fixedpoint ground = GroundHeight(to.x, to.z);
  if (to.y < ground) hit = {EffectHitKind::kGround, nullptr, nullptr, nullptr, newCellX & 255, newCellY & 255, {to.x, ground, to.z}};
  return hit;
}
