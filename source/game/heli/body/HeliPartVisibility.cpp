/*
 * Switches a helicopter's part slots on and off through ShowHeliPart, and keeps the parts fixed to
 * the body at the body's place. The show and hide routines only change each part body's show flag.
 * FollowBody copies the body's current position and orientation onto the winch, the equipment and
 * the wreck slots, so it has to run after the body has moved in a step or those parts lag one step
 * behind.
 */
#include "game/heli/body/HeliPartVisibility.h"

#include <cstddef>

#include "game/heli/fleet/HeliEquipment.h"
#include "game/heli/body/HeliParts.h"
#include "game/heli/fleet/HeliRec.h"
#include "game/city/CellRecords.h"

namespace {

// An empty slot is skipped, so a record whose parts were never made, or were freed, is left
// untouched.
void Follow(HeliRec& heli, int32_t slot, const dyobj& body) {
  dyobj* part = heli.parts[static_cast<size_t>(slot)];
  if (part == nullptr) return;
  part->position = body.position;
  part->orientation = body.orientation;
}

}  // namespace

void ShowPlayerParts(HeliRec& heli, uint32_t equipment) {
  // The rope counts as out at every counter value except the wound-up one.
  const bool ropeOut = heli.ropeCounter != kRopeWoundUp;
  ShowHeliPart(heli, kHeliPartRopeHook, ropeOut);
  ShowHeliPart(heli, kHeliPartRopeEnd, ropeOut);
  // The masked word converts to true whenever the bit is set, whatever its position.
  ShowHeliPart(heli, kHeliPartWinch, equipment & kEquipmentHarness);
  ShowHeliPart(heli, kHeliPartEquipment, equipment & kEquipmentBodyPart);
}

void ShowWreckParts(HeliRec& heli, bool shown) {
  for (int32_t slot = kHeliPartWreckFirst; slot <= kHeliPartWreckLast; ++slot) ShowHeliPart(heli, slot, shown);
}

void HideToolParts(HeliRec& heli) {
  ShowHeliPart(heli, kHeliPartWinch, false);
  ShowHeliPart(heli, kHeliPartEquipment, false);
  ShowWreckParts(heli, false);
  ShowHeliPart(heli, kHeliPartRopeHook, false);
  ShowHeliPart(heli, kHeliPartRopeEnd, false);
  ShowHeliPart(heli, kHeliPartBucket, false);
  ShowHeliPart(heli, kHeliPartHarness, false);
  ShowHeliPart(heli, kHeliPartSpot, false);
}

void FollowBody(HeliRec& heli) {
  const dyobj* body = HeliBody(heli);
  if (body == nullptr) return;
  Follow(heli, kHeliPartWinch, *body);
  Follow(heli, kHeliPartEquipment, *body);
  for (int32_t slot = kHeliPartWreckFirst; slot <= kHeliPartWreckLast; ++slot) Follow(heli, slot, *body);
}
