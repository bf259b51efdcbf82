/*
 * Moves one tool part to a new pose and keeps the cell lists in step with whether it shows.
 */
#include "game/heli/HeliToolParts.h"

#include "game/city/CellMap.h"
#include "game/city/CellRecords.h"
#include "pel3d/bodies/BodyAccessors.h"

void PlaceToolPart(dyobj* part, const Vec3& position, const Matrix& orientation, bool shown) {
  if (part == nullptr) return;
  cell_info* before = CellOfPoint(part->position.x, part->position.z);
  cell_info* after = CellOfPoint(position.x, position.z);
  // A shown part staying in the same cell keeps its link, while a hidden part leaves its cell so
  // nothing lists it.
  if (before != nullptr && IsInCell(before, *part) && (!shown || before != after)) UnlinkFromCell(before, *part);
  part->position = position;
  part->orientation = orientation;
  if (part->body) SetBodyFlagMode(part->body, shown ? kBodyShow : kBodyHide);
  // Linking only when not already listed keeps the cell from holding the part twice.
  if (shown && after != nullptr && !IsInCell(after, *part)) LinkToCell(after, *part);
}
