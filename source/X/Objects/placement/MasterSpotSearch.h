#pragma once
#include <cstdint>

#include "X/Objects/person/PersonRecord.h"

struct StaticObjectNode;

// A spot for a person on top of a master object: a boat's deck, a burning building's roof.

// The height a person stands at over the point on the master: its surface there + 3.0.
Fixedpoint SurfaceHeight(const dyobj& master, const Vec3& point);

// P3PersonFindSpotNearMaster: random offsets on a ring of half the search radius (the
// master's radius / 2, whole units), then on one of the full search radius; a spot lies on
// the master's surface + 3.0, inside its square and free of collisions. The first found, in
// `spot`; false when none is.
bool FindSpotNearMaster(const PersonRecord& person, const dyobj& master, Vec3& spot);

// The building of the cell's record as a master object: its body, its radius and the
// record's centre; false when the cell holds no building. The fire's flames are passed over.
bool StaticMaster(int32_t cellX, int32_t cellY, dyobj& master);
