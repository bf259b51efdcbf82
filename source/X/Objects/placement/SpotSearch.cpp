/*
 * Decides whether a city cell can take a person and finds a spot for it. CellTakesPerson checks
 * the record's class against the body type and its head count; then P3PersonCellSearch draws two
 * random offsets in the outer quarter of the record's footprint and keeps the first one SpotFits
 * accepts. A spot must stay on the centre's record and tile object, be walkable and not on a roof,
 * and NothingCollidesAt must find no object of the point's cell within reach. The offsets are
 * measured from the record's origin, not from the cell that was asked about.
 */
#include "X/Objects/placement/SpotSearch.h"

#include <algorithm>
#include <cstdlib>

#include "X/Objects/person/PersonGroundHeight.h"
#include "X/Objects/person/PersonMove.h"
#include "X/Objects/placement/TileClasses.h"
#include "X/Y/PeopleRandom.h"
#include "X/Y/XAssert.h"
#include "game/city/CellMap.h"
#include "game/city/GroundHeight.h"
#include "game/city/TileObjects.h"
#include "game/traffic/roads/RoadTiles.h"

namespace {

constexpr int32_t kCityCells = 128;
// Larger records are refused with an assertion; with half = size * 32, the widest footprint
// reaches 608 units from centre to edge.
constexpr int32_t kLargestRecord = 19;
constexpr int32_t kLastSearchType = 3;
constexpr int32_t kOffsetsPerSearch = 2;
constexpr Fixedpoint kRoofHeight = 6 * kFixedOne;
constexpr uint16_t kRecordKeepsLow = 0x1;  // the record's flag bit 0
// An object carrying either flag bit never blocks a spot, wherever it stands.
constexpr uint32_t kNeverCollides = kDyobjNotHit | kDyobjPuff;

// The difference is taken in 64 bits so that far-apart coordinates of opposite sign cannot
// overflow before the absolute value.
Fixedpoint Gap(Fixedpoint a, Fixedpoint b) { return static_cast<Fixedpoint>(std::llabs(int64_t{a} - b)); }

bool Collides(const PersonRecord& person, const DrawObject& object, const Vec3& point) {
  // The person's own draw object never blocks it.
  if (&object == &person.object || (object.flags & kNeverCollides)) return false;
  // The test is a square per axis, not a circle, so an object diagonally off by up to the reach on
  // both axes still collides.
  const Fixedpoint reach = 2 * person.object.radius + static_cast<const dyobj&>(object).radius;
  return Gap(object.position.x, point.x) <= reach && Gap(object.position.z, point.z) <= reach;
}

// The record's centre cell: a building covers several cells with one record.
void CentreCell(const cell_info& record, int32_t& x, int32_t& y) {
  x = CellXOfPoint(record.originX * kFixedOne);
  y = CellYOfPoint(record.originZ * kFixedOne);
}

// An offset in the outer quarter of a footprint `half` units from its centre to its edge:
// along one axis anywhere, across it in the band next to the edge.
void OuterQuarterOffset(int32_t half, Fixedpoint& along, Fixedpoint& across) {
  // band is at least 1, so the draw below it always has a value to pick; half 32 (size 1) gives 8,
  // half 64 gives 16.
  const int32_t band = std::max(half / 4, 1);
  // along is shifted down by half - 1, so it spreads to both sides of the centre; across starts at
  // half - 1 and moves inward by the draw, so half 32 and a draw of 5 give 26, or -26 after the
  // sign flip.
  const int32_t alongUnits = static_cast<int32_t>(Random(static_cast<uint16_t>(2 * half - 1))) - (half - 1);
  int32_t acrossUnits = half - 1 - static_cast<int32_t>(Random(static_cast<uint16_t>(band)));
  if (Random(2)) acrossUnits = -acrossUnits;
  along = alongUnits * kFixedOne;
  across = acrossUnits * kFixedOne;
}

// The spot of the offset stays in the record and under the centre's tile object, is free,
// and stands no higher than a low-kept record's own height.
bool SpotFits(const PersonRecord& person, const cell_info& record, int32_t centreId, const Vec3& spot) {
  const int32_t x = CellXOfPoint(spot.x);
  const int32_t y = CellYOfPoint(spot.z);
  // A cell of the same record whose tile object differs from the centre's is refused too, as is
  // any cell of another record.
  if (CellOfTile(x, y) != &record || tileObjID(x, y) != centreId) return false;
  // For a record with flag bit 0, person ground higher than the record's originY, in whole units,
  // rejects the spot.
  if ((record.flags & kRecordKeepsLow) && P3PersonGroundHeight(spot.x, spot.z) > record.originY * kFixedOne)
    return false;
  return SpotIsFree(person, spot);
}

}  // namespace

// Negative ids are refused before the cast, which would otherwise turn them into large unsigned
// values.
bool IsRoadTileId(int32_t id) { return id >= 0 && IsRoadByte(static_cast<uint32_t>(id)); }

bool NextToRoad(int32_t cellX, int32_t cellY) {
  const int32_t neighbours[4][2] = {{cellX - 1, cellY}, {cellX + 1, cellY}, {cellX, cellY - 1}, {cellX, cellY + 1}};
  for (const auto& n : neighbours) {
    // Neighbours off the 128-cell map are skipped, not wrapped, so an edge cell checks only its
    // inner sides.
    if (n[0] < 0 || n[1] < 0 || n[0] >= kCityCells || n[1] >= kCityCells) continue;
    if (IsRoadTileId(tileObjID(n[0], n[1]))) return true;
  }
  return false;
}

bool SpotIsFree(const PersonRecord& person, const Vec3& point) {
  if (!IsWalkableCell(CellXOfPoint(point.x), CellYOfPoint(point.z))) return false;
  // A point whose person-ground height stands more than 6.0 above the terrain height counts as a
  // roof and is refused.
  if (P3PersonGroundHeight(point.x, point.z) - GroundHeight(point.x, point.z) > kRoofHeight) return false;
  return NothingCollidesAt(person, point, nullptr);
}

bool NothingCollidesAt(const PersonRecord& person, const Vec3& point, const DrawObject* ignored) {
  // Only objects on the firstObjects list of the point's own cell are checked; a point with no
  // cell counts as free.
  const cell_info* cell = CellOfPoint(point.x, point.z);
  for (const DrawObject* object = cell ? cell->firstObjects : nullptr; object; object = object->nextFirst)
    if (object != ignored && Collides(person, *object, point)) return false;
  return true;
}

bool P3PersonCellSearch(const PersonRecord& person, int32_t cellX, int32_t cellY, int32_t searchType,
                        Fixedpoint& offsetX, Fixedpoint& offsetZ) {
  const cell_info* record = CellOfTile(cellX, cellY);
  if (!record) return false;
  // A bad size or search type asserts and fails the search before any offset is drawn.
  if (record->size == 0 || record->size > kLargestRecord) {
    X_ASSERT("cell size zero or greater than twenty???");
    return false;
  }
  if (searchType < 0 || searchType > kLastSearchType) {
    X_ASSERT("unknown search type");
    return false;
  }
  int32_t centreX = 0, centreY = 0;
  CentreCell(*record, centreX, centreY);
  const int32_t centreId = tileObjID(centreX, centreY);
  // The search works from the record's centre cell. half is the footprint's half-width in units:
  // 64 for a size-2 record.
  const int32_t half = record->size * 32;
  for (int32_t attempt = 0; attempt < kOffsetsPerSearch; ++attempt) {
    Fixedpoint along = 0, across = 0;
    OuterQuarterOffset(half, along, across);
    // The axis that gets the edge band is drawn on each attempt, so spots fall near any of the
    // four sides.
    const bool acrossIsX = Random(2) != 0;
    const Fixedpoint dx = acrossIsX ? across : along;
    const Fixedpoint dz = acrossIsX ? along : across;
    const Vec3 spot{record->originX * kFixedOne + dx, 0, record->originZ * kFixedOne + dz};
    // A refused offset moves on to the next attempt; after two refusals the search fails and
    // leaves the outputs untouched.
    if (!SpotFits(person, *record, centreId, spot)) continue;
    offsetX = dx;
    offsetZ = dz;
    return true;
  }
  return false;
}

bool CellTakesPerson(const PersonRecord& person, int32_t cellX, int32_t cellY, Vec3& spot) {
  const cell_info* record = CellOfTile(cellX, cellY);
  // The class, the capacity and the search all use the record's centre cell, so the cells of one
  // record differ here only in the walkable check.
  if (!record || !IsWalkableCell(cellX, cellY)) return false;
  int32_t x = 0, y = 0;
  CentreCell(*record, x, y);
  const int32_t tileClass = TileClassOfObject(tileObjID(x, y));
  if (!ClassAllowedForBody(person.Attr(kAttrBodyType), tileClass)) return false;
  // The cell is full once PeopleInCell reaches the capacity: 2 for class 4, otherwise 4.
  if (PeopleInCell(record) >= ClassCapacity(tileClass)) return false;
  const bool roadFree = ClassNeedsNoRoad(tileClass);
  Fixedpoint dx = 0, dz = 0;
  // Classes that need no road search with type 1; the others search with type 0.
  if (!P3PersonCellSearch(person, x, y, roadFree ? 1 : 0, dx, dz)) return false;
  spot = {record->originX * kFixedOne + dx, 0, record->originZ * kFixedOne + dz};
  spot.y = P3PersonGroundHeight(spot.x, spot.z);
  // A class that needs a road keeps the spot only if a neighbour of the spot's own cell is a road;
  // spot is written even when this test fails.
  return roadFree || NextToRoad(CellXOfPoint(spot.x), CellYOfPoint(spot.z));
}
