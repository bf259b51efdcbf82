/*
 * Shows or hides the helicopter's extra parts and keeps the winch and equipment on the body. Each
 * part is reached through its slot in the parts array, and an empty slot is skipped.
 * ShowPlayerParts follows the rope counter and the equipment bits, HideToolParts hides the tools,
 * the rope and the wreck parts, and FollowBody copies the body's pose.
 */
#include "game/heli/HeliPartVisibility.h"

#include <cstddef>

#include "game/heli/HeliRec.h"
#include "game/world/CellRecords.h"
#include "pel3d/bodies/BodyAccessors.h"

namespace {

// Only the mesh's flag changes, and a part without a mesh is left as it is; the cell lists are not
// touched.
void Show(HeliRec& heli, int32_t slot, bool shown) {
  dyobj* part = heli.parts[static_cast<size_t>(slot)];
  if (part && part->body) SetBodyFlagMode(part->body, shown ? kBodyShow : kBodyHide);
}

void Follow(HeliRec& heli, int32_t slot, const dyobj& body) {
  dyobj* part = heli.parts[static_cast<size_t>(slot)];
  if (part == nullptr) return;
  part->position = body.position;
  part->orientation = body.orientation;
}

}  // namespace

void ShowPlayerParts(HeliRec& heli, uint32_t equipment) {
  // Any rope counter other than wound up shows both rope parts.
  const bool ropeOut = heli.ropeCounter != kRopeWoundUp;
  Show(heli, kHeliPartRopeHook, ropeOut);
  Show(heli, kHeliPartRopeEnd, ropeOut);
  // Any set bit of the mask counts as shown.
  Show(heli, kHeliPartWinch, equipment & kEquipmentShowsWinch);
  Show(heli, kHeliPartEquipment, equipment & kEquipmentShowsExtra);
}

void ShowWreckParts(HeliRec& heli, bool shown) {
  for (int32_t slot = kHeliPartWreckFirst; slot <= kHeliPartWreckLast; ++slot) Show(heli, slot, shown);
}

void HideToolParts(HeliRec& heli) {
  Show(heli, kHeliPartWinch, false);
  Show(heli, kHeliPartEquipment, false);
  ShowWreckParts(heli, false);
  Show(heli, kHeliPartRopeHook, false);
  Show(heli, kHeliPartRopeEnd, false);
}

// Only the winch and the equipment follow, and only their pose is copied.
void FollowBody(HeliRec& heli) {
  const dyobj* body = HeliBody(heli);
  if (body == nullptr) return;
  Follow(heli, kHeliPartWinch, *body);
  Follow(heli, kHeliPartEquipment, *body);
}
