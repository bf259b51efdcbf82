/*
 * Keeps the parts that ride on the helicopter listed in one cell, the linked cell, as it moves.
 * LinkHeliToCell first takes them out of the old linked cell, then lists them in the new one and
 * records it.
 */
#include "game/heli/body/HeliCellLink.h"

#include <cstddef>

#include "game/heli/fleet/HeliRec.h"
#include "game/city/CellMap.h"
#include "game/city/CellRecords.h"

namespace {

// These parts hang away from the body and are placed in cells of their own.
bool RidesOnBody(int32_t slot) {
  switch (slot) {
    case kHeliPartRopeHook:
    case kHeliPartRopeEnd:
    case kHeliPartSpot:
    case kHeliPartBucket:
    case kHeliPartHarness: return false;
    default: return true;
  }
}

template <typename Visit>
void ForEachRidingPart(HeliRec& heli, Visit visit) {
  for (int32_t slot = 0; slot < kHeliPartCount; ++slot) {
    dyobj* part = heli.parts[static_cast<std::size_t>(slot)];
    if (part != nullptr && RidesOnBody(slot)) visit(*part);
  }
}

}  // namespace

void LinkHeliToCell(HeliRec& heli, int cellX, int cellY) {
  UnlinkHeliFromCell(heli);
  // Masking wraps the cell into 0..255, so -1 becomes 255.
  heli.cellX = heli.linkedCellX = cellX & 255;
  heli.cellY = heli.linkedCellY = cellY & 255;
  cell_info* cell = CellOfTile(heli.cellX, heli.cellY);
  // Without a record the parts stay unlinked, though the cell is already recorded as linked.
  if (cell == nullptr) return;
  ForEachRidingPart(heli, [cell](dyobj& part) {
    if (!IsInCell(cell, part)) LinkToCell(cell, part);
  });
}

void UnlinkHeliFromCell(HeliRec& heli) {
  // The linked cell is used, not the current one, which may have moved on since the last link.
  cell_info* cell = CellOfTile(heli.linkedCellX, heli.linkedCellY);
  ForEachRidingPart(heli, [cell](dyobj& part) {
    if (IsInCell(cell, part)) UnlinkFromCell(cell, part);
  });
}
