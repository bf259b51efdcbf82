/*
 * Rebuilds every model's record as a fresh helicopter for a new game, shows its parts at rest, and
 * picks the starting helicopter with no autopilot.
 */
#include "game/heli/fleet/HeliReset.h"

#include <cstddef>

#include "game/career/GameState.h"
#include "game/heli/body/HeliParts.h"
#include "game/heli/fleet/HeliModel.h"
#include "game/heli/fleet/HeliRec.h"
#include "game/heli/flight/Autopilot.h"
#include "game/world/WorldGlobals.h"

void ResetHeliRecord(HeliRec& heli, int32_t model) {
  const HeliModel* row = FindHeliModel(model);
  if (!row) return;
  // Parts and harness are copied out because assigning HeliRec{} would null them; they are put
  // back right after.
  const std::array<dyobj*, kHeliPartCount> parts = heli.parts;
  dyobj* harness = heli.harness;
  heli = HeliRec{};
  heli.model = model;
  heli.parts = parts;
  heli.harness = harness;
  heli.hitPoints = row->maxHitPoints;
  heli.fuel = row->fuelCapacity;
  heli.cabin.Reset(row->seats);
  heli.heading = {0, 0, kFixedOne};
  MatrixIdentity(heli.mainRotorMatrix);
  MatrixIdentity(heli.tailRotorMatrix);
}

void HeliWorldReset() {
  for (int32_t model = 0; model < kHeliModelCount; ++model) {
    HeliRec& heli = gHeliRecs[static_cast<std::size_t>(model)];
    ResetHeliRecord(heli, model);
    ShowHeliPartsAtRest(heli);
  }
  gCurrentHeli = &gHeliRecs[kStartingHeliModel];
  gAutopilotHeli = nullptr;
  AutopilotReset();
  // Flags are assigned outright, which here equals setting the bit, since every record has just
  // been reset to flags 0.
  if (gCameraMode != CMODE_PERSON) gCurrentHeli->flags = kHeliPlayerControl;
}
