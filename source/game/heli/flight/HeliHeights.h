#pragma once
#include <cstdint>

#include "pel3d/math/FixedPoint.h"
#include "pel3d/math/Vec3.h"

struct HeliRec;
struct cell_info;
struct StaticObjectNode;

// What stands under a helicopter: the terrain, the roofs near it, and whether it touches a
// building. A record without a body part answers 0 throughout.

// The terrain height at the body's X, Z.
Fixedpoint HeliGroundHeight(const HeliRec& heli);

// What stands highest under a square: its height, the roof's contact normal (a horizontal
// unit vector from the square's centre toward the roof's middle, 0 for ground) and its
// static object (null for ground).
struct RoofUnder {
  Fixedpoint height = 0;
  Vec3 normal;
  StaticObjectNode* object = nullptr;
};

// The highest of the terrain at the point and the roofs of the static objects in the cells
// under the square of half side radius around it; a tree counts by its crown's top.
RoofUnder HighestRoofUnder(const Vec3& point, Fixedpoint radius);

// HighestRoofUnder the body's square (position +- radius); records the roof's contact normal
// and its object in the record.
Fixedpoint HeliRoofHeight(HeliRec& heli);

// 1 when a static object of the body's cell reaches into the body (a wall or floor above
// its skids and up to its highest vertex, over the square of its radius), else 0.
int32_t HeliBuildingHit(const HeliRec& heli);

// Twice the greatest body radius among the cell's static objects flagged as buildings,
// decks, landing places or rubble (0x1a4); 0 for a cell without any, or no cell. The
// vehicles take it as the height of the cell's tallest object.
Fixedpoint CellObjectsTopHeight(const cell_info* cell);
