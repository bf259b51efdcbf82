/*
 * Defines the global record array and thin accessors that read either a record's own fields or its
 * model's row; each row reader falls back to 0 when the record's model number is outside the table
 * instead of failing.
 */
#include "game/heli/fleet/HeliRec.h"

#include <cstddef>

#include "game/heli/fleet/HeliModel.h"
#include "game/world/WorldGlobals.h"

// Ten records for nine models; FindHeliByModel never hands out record 9.
std::array<HeliRec, kHeliRecordCount> gHeliRecs{};

HeliRec* FindHeliByModel(int32_t model) {
  if (model < 0 || model >= kHeliModelCount) return nullptr;
  return &gHeliRecs[static_cast<size_t>(model)];
}

dyobj* HeliBody(const HeliRec& heli) { return heli.parts[kHeliPartBody]; }

// False when either the object or the current helicopter is null.
bool IsPlayerHarness(const dyobj* object) { return object && gCurrentHeli && object == gCurrentHeli->harness; }

int32_t HeliHitPoints(const HeliRec& heli) { return heli.hitPoints; }

int32_t HeliVodHitPoints(const HeliRec& heli) {
  const HeliModel* row = FindHeliModel(heli.model);
  return row ? row->maxHitPoints : 0;
}

Fixedpoint HeliVodFuel(const HeliRec& heli) {
  const HeliModel* row = FindHeliModel(heli.model);
  return row ? row->fuelCapacity : 0;
}

Fixedpoint HeliRepairPrice(const HeliRec& heli) {
  const HeliModel* row = FindHeliModel(heli.model);
  return row ? row->repairPrice : 0;
}

Fixedpoint HeliFuelPrice(const HeliRec& heli) {
  const HeliModel* row = FindHeliModel(heli.model);
  return row ? row->fuelPrice : 0;
}
