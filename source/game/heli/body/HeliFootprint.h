#pragma once
#include "game/city/CellMap.h"
#include "game/city/CellRecords.h"
#include "pel3d/math/Vec3.h"

// The ground a helicopter's body covers: the rectangle its vertices span on x and z in the
// body's own frame, turned with the body. A person boards from beside it and never walks
// into it, whichever cell its centre lies in.

// How far the point lies outside the body's footprint, the larger of the gaps along the
// body's two axes; 0 on or inside it. A body without a mesh covers the square of its radius.
Fixedpoint FootprintGap(const dyobj& body, const Vec3& point);

// The first helicopter body, in the point's cell and the eight around it, for which the test
// holds; null when none does. Its other parts (the not-hit ones: rotors, fittings, the rope's
// tools) are never met: the body's footprint is the helicopter's.
template <typename Test>
dyobj* FindHeliBodyNear(const Vec3& point, Test test) {
  const int centreX = CellXOfPoint(point.x);
  const int centreY = CellYOfPoint(point.z);
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      const cell_info* cell = CellOfTile(centreX + dx, centreY + dy);
      for (DrawObject* object = cell ? cell->firstObjects : nullptr; object; object = object->nextFirst) {
        if (!(object->flags & kDyobjHelicopter) || (object->flags & kDyobjNotHit)) continue;
        dyobj& body = static_cast<dyobj&>(*object);
        if (test(body)) return &body;
      }
    }
  }
  return nullptr;
}

// Whether a walker of the radius standing at the height is within the body's reach upward
// or downward: a helicopter hovering higher than that is no obstacle to anyone under it.
bool WithinHeightReach(const dyobj& body, Fixedpoint height, Fixedpoint walkerRadius);

// The helicopter body within height reach of a walker of the radius whose footprint the step
// from `from` to `to` enters; null when the step enters none (stepping out of one, or along
// inside it, is let through).
dyobj* HeliBodyEntered(const Vec3& from, const Vec3& to, Fixedpoint walkerRadius);
