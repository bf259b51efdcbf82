/*
 * Counts a wreck's smouldering steps in the record's wreckSteps and puffs smoke at the body's
 * position every eighth step.
 */
#include "game/heli/body/HeliWreck.h"

#include "game/heli/fleet/HeliRec.h"
#include "game/heli/flight/HeliServices.h"
#include "game/city/CellRecords.h"

namespace {

constexpr int32_t kWreckSteps = 64;
constexpr int32_t kPuffEvery = 8;

}  // namespace

int32_t HeliWreck(HeliRec& heli) {
  // Once the last step is reached the counter stays put, so later calls answer 1 and add no more
  // puffs.
  if (heli.wreckSteps >= kWreckSteps) return 1;
  heli.wreckSteps += 1;
  const dyobj* body = HeliBody(heli);
  // Steps 8, 16, …, 64 puff, which makes eight puffs in all; a step with no body still counts.
  if (body && heli.wreckSteps % kPuffEvery == 0) GetHeliServices().AddPuff(heli.cellX, heli.cellY, body->position, 1);
  return heli.wreckSteps >= kWreckSteps ? 1 : 0;
}
