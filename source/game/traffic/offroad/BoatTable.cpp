/*
 * Owns the three boats through gBoatTable: it makes each boat with its model, ticks and resets
 * every slot that is filled, and deletes them all.
 */
#include "game/traffic/offroad/BoatTable.h"

#include <memory>

#include "game/traffic/offroad/Boat.h"
#include "pel3d/bodies/BodyRegistry.h"

std::array<Boat*, kBoatCount> gBoatTable{};

namespace {

constexpr Fixedpoint kRescueSinkTime = 300 * kFixedOne;

}  // namespace

int32_t P3BoatCreate(int32_t index) {
  if (index < 0 || index >= kBoatCount) return 0;
  // If Init fails, the unique_ptr deletes the boat; Init fills the table slot only on success.
  auto boat = std::make_unique<Boat>(index == 0 ? kRescueBoatModel : kBoatModel);
  if (!boat->Init(-1, -1, index)) return 0;
  boat.release();  // the table holds it
  return 1;
}

void P3BoatTickAll() {
  for (Boat* boat : gBoatTable) {
    if (boat) boat->Tick();
  }
}

void P3BoatResetAll() {
  for (Boat* boat : gBoatTable) {
    if (boat) boat->Reset();
  }
}

void P3BoatDestroyAll() {
  for (Boat*& boat : gBoatTable) {
    if (!boat) continue;
    boat->Unplace();
    // The mesh copy leaves the body registry before the boat is deleted.
    if (boat->dyObj.body) RemoveBody(boat->dyObj.body);
    delete boat;
    boat = nullptr;
  }
}

dyobj* P3StartBoatRescue(int32_t missionId) { return BoatRescue(missionId, kRescueSinkTime); }
