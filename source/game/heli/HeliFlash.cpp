/*
 * Places a flash by its offset from the centre of the cell the helicopter stands in, since the
 * flash service takes a cell and a position relative to that cell's centre.
 */
#include "game/heli/HeliFlash.h"

#include "game/heli/HeliRec.h"
#include "game/heli/HeliServices.h"
#include "game/world/CellMap.h"
#include "game/world/CellRecords.h"

namespace {

// The centre of a cell on the ground of its record.
Vec3 CellCentre(int32_t cellX, int32_t cellY) {
  const cell_info* cell = CellOfTile(cellX, cellY);
  const Fixedpoint y = cell ? cell->originY * kFixedOne : 0;
  // Cell X grows along +X while cell Y grows toward -Z; a cell without a record puts the centre at
  // height 0.
  return Vec3{(cellX * kCellUnits - 8160) * kFixedOne, y, (8160 - cellY * kCellUnits) * kFixedOne};
}

}  // namespace

void FlashAt(const HeliRec& heli, const Vec3& position, int32_t kind) {
  // The helicopter's cell anchors the offset, not the cell the point lies in.
  const Vec3 centre = CellCentre(heli.cellX, heli.cellY);
  const Vec3 offset{position.x - centre.x, position.y - centre.y, position.z - centre.z};
  GetHeliServices().AddFlash(heli.cellX, heli.cellY, offset, kind);
}

void FlashAtBody(const HeliRec& heli, const dyobj& body, int32_t kind) { FlashAt(heli, body.position, kind); }
