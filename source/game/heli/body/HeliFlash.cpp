/*
 * Places flashes by their offset from the centre of the helicopter's current cell, which the flash
 * service takes together with that cell.
 */
#include "game/heli/body/HeliFlash.h"

#include "game/heli/fleet/HeliRec.h"
#include "game/heli/flight/HeliServices.h"
#include "game/city/CellMap.h"
#include "game/city/CellRecords.h"

void FlashAt(const HeliRec& heli, const Vec3& position, int32_t kind) {
  // The helicopter's cell, not the point's, anchors the offset.
  const Vec3 centre = CellCentre(heli.cellX, heli.cellY);
  const Vec3 offset{position.x - centre.x, position.y - centre.y, position.z - centre.z};
  GetHeliServices().AddFlash(heli.cellX, heli.cellY, offset, kind);
}

void FlashAtBody(const HeliRec& heli, const dyobj& body, int32_t kind) { FlashAt(heli, body.position, kind); }
