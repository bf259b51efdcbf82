#include "game/heli/tools/HeliToolParts.h"

#include "game/city/CellMap.h"
#include "game/city/CellRecords.h"
#include "pel3d/bodies/BodyAccessors.h"

void PlaceToolPart(dyobj* part, const Vec3& position, const Matrix& orientation, bool shown) {
  if (part == nullptr) return;
  cell_info* before = CellOfPoint(part->position.x, part->position.z);
  cell_info* after = CellOfPoint(position.x, position.z);
  if (before != nullptr && IsInCell(before, *part) && (!shown || before != after)) UnlinkFromCell(before, *part);
  part->position = position;
  part->orientation = orientation;
  // A shot meeting a tool would hurt the helicopter it hangs from, or its own water the
  // bucket it leaves: effects pass through them.
  part->flags |= kDyobjNotHit;
  if (part->body) SetBodyFlagMode(part->body, shown ? kBodyShow : kBodyHide);
  if (shown && after != nullptr && !IsInCell(after, *part)) LinkToCell(after, *part);
}
