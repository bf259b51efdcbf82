#pragma once
#include <cstdint>

#include "game/city/CellRecords.h"
#include "game/effects/Effects.h"

struct Plane;

// What one step of an effect met first: a dynamic object, a static object's face or the
// ground, and where.
enum class EffectHitKind { kNone, kObject, kStatic, kGround };

struct EffectHit {
  EffectHitKind kind = EffectHitKind::kNone;
  dyobj* object = nullptr;  // the dynamic object hit
  StaticObjectNode* node = nullptr;  // the static object hit
  const Plane* plane = nullptr;  // the plane of the face hit
  int32_t cellX = 0;  // the cell the hit lies in
  int32_t cellY = 0;
  Vec3 point;
};

// The step of the effect from `from` along the unit direction for `length` (ending at `to`,
// in the cell newCellX, newCellY) against its old cell and, when different, the new one:
// first the dynamic objects (neither its own, nor its owner's, nor those never hit) whose
// square overlaps its own and whose height span holds it at `to`, listed in those cells or,
// reaching over an edge, in the cells around the new one (the first met, or for water the one
// whose centre lies nearest `to` on the ground); then the nearest face of the static objects
// of the old and new cells along the step; then the ground below `to`.
EffectHit FindEffectHit(const EffectRecord& record, const Vec3& from, const Vec3& direction, Fixedpoint length,
                        const Vec3& to, int32_t newCellX, int32_t newCellY);

// For anything moving through the cells: the segment from `from` along the unit direction
// for `length` against the static objects of the cell, each first by its bounding sphere
// and then face by face in the cell record's space. The distance along the segment to the
// nearest face met, or -1; plane and node name what was met when given.
Fixedpoint SegmentHitsCellObjects(const cell_info& cell, const Vec3& from, const Vec3& direction, Fixedpoint length,
                                  const Plane** plane = nullptr, StaticObjectNode** node = nullptr);
