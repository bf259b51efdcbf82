/*
 * Keeps a fixed table of up to nine pointers to parked helicopters, with the used slots packed at
 * the front in the order they were added. HeliPlace sets a helicopter down on a cell, still and
 * level, and adds it through ParkHeliWhereItStands. UnparkHeli and RemoveParkedHeli take one out
 * by shifting the later entries down. TickParkedHelis runs HeliTick on each entry that the world
 * step has not ticked. The table holds only pointers and never frees the records.
 */
#include "game/heli/fleet/ParkedHelis.h"

#include <algorithm>
#include <array>

#include "game/heli/body/HeliCellLink.h"
#include "game/heli/body/HeliPartVisibility.h"
#include "game/heli/fleet/HeliRec.h"
#include "game/heli/flight/HeliRotor.h"
#include "game/heli/flight/HeliTick.h"
#include "game/heli/flight/Orientation.h"
#include "game/city/CellMap.h"
#include "game/city/CellRecords.h"
#include "game/city/CitySites.h"
#include "game/world/WorldGlobals.h"
#include "pel3d/math/Trigonometry.h"

namespace {

constexpr Fixedpoint kPadClearance = 78643;  // 1.2
constexpr int32_t kAirBaseModel = 2;

// Used slots are the first gParkedCount; every slot at or past the count is null, since UnparkHeli
// and ClearParkedHelis null what they free.
std::array<HeliRec*, kParkedHeliCapacity> gParked{};
int32_t gParkedCount = 0;

HeliRec** Find(const HeliRec& heli) {
  HeliRec** end = gParked.data() + gParkedCount;
  HeliRec** found = std::find(gParked.data(), end, &heli);
  return found == end ? nullptr : found;
}

// Landed and at rest, level and facing the heading.
void StandStill(HeliRec& heli, dyobj& body, Fixedpoint heading) {
  heli.state = kHeliLanded;
  heli.verticalCommand = 0;
  heli.headingAngle = heading;
  Fixedpoint sine = 0;
  Fixedpoint cosine = 0;
  SinCos(heading, sine, cosine);
  heli.heading = {sine, 0, cosine};
  AnglesToMatrix(body.orientation, heading, 0, 0);
  heli.speed = heli.velocityX = heli.velocityZ = 0;
  heli.bankRate = heli.slideRate = heli.forwardRate = heli.yawRate = 0;
  heli.verticalSpeed = heli.actualSpeed = heli.actualSpeedChange = 0;
  heli.stepX = heli.stepZ = 0;
  heli.heightAboveGround = 0;
}

}  // namespace

bool HeliPlace(HeliRec& heli, int32_t cellX, int32_t cellY) {
  dyobj* body = HeliBody(heli);
  cell_info* cell = CellOfTile(cellX, cellY);
  if (body == nullptr || cell == nullptr) return false;
  // The height is the cell's origin plus its top in whole units, scaled to 16.16, plus
  // kPadClearance; originY 10 and topY 2 give 12.0 + 1.2 = 13.2.
  body->position = {cell->originX * kFixedOne, (cell->originY + cell->topY) * kFixedOne + kPadClearance,
                    cell->originZ * kFixedOne};
  // Parked facing the middle of the city: from the pad the player sees the city ahead.
  StandStill(heli, *body, HeadingToCityMiddle({cellX, cellY}));
  LinkHeliToCell(heli, cellX, cellY);
  FollowBody(heli);
  PlaceHeliRotors(heli);
  ParkHeliWhereItStands(heli);
  if (heli.model == kAirBaseModel) gSecondPlaneSwitch = 1;
  return true;
}

void ParkHeliWhereItStands(HeliRec& heli) {
  // A helicopter already in the table is not added twice, and one that arrives when all nine slots
  // are full is dropped without any report.
  if (Find(heli) == nullptr && gParkedCount < kParkedHeliCapacity) gParked[gParkedCount++] = &heli;
}

HeliRec* FindParkedHeli(const dyobj* object) {
  for (int32_t i = 0; i < gParkedCount; ++i)
    if (object != nullptr && HeliBody(*gParked[i]) == object) return gParked[i];
  return nullptr;
}

bool IsHeliParked(const HeliRec& heli) { return Find(heli) != nullptr; }

int32_t ParkedHeliCount() { return gParkedCount; }

void UnparkHeli(HeliRec& heli) {
  HeliRec** slot = Find(heli);
  if (slot == nullptr) return;
  // Shifting the later entries down one keeps their order and the used slots contiguous; removing
  // A from [A, B, C] leaves [B, C, null].
  std::copy(slot + 1, gParked.data() + gParkedCount, slot);
  gParked[--gParkedCount] = nullptr;
}

void RemoveParkedHeli(HeliRec& heli) {
  if (!IsHeliParked(heli)) return;
  UnparkHeli(heli);
  UnlinkHeliFromCell(heli);
}

void ClearParkedHelis() {
  gParked.fill(nullptr);
  gParkedCount = 0;
}

void TickParkedHelis() {
  for (int32_t i = 0; i < gParkedCount; ++i) {
    HeliRec& heli = *gParked[i];
    // The world step already ticked the player's helicopter unless the player is on foot.
    const bool ticked = &heli == gAutopilotHeli || (&heli == gCurrentHeli && gCameraMode != CMODE_PERSON);
    if (!ticked) HeliTick(heli);
  }
}
