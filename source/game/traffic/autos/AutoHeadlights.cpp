/*
 * Switches the headlights of each initialized auto that has a body by clearing or setting the
 * switched-off flag on its faces of the headlight type.
 */
#include "game/traffic/autos/Auto.h"
#include "game/traffic/autos/AutoTable.h"
#include "pel3d/bodies/Body.h"

namespace {

// Headlight faces recolour the road ahead through the remap rows.
constexpr int32_t kHeadlightFaceType = 11;

}  // namespace

void P3AutoSetHeadlights(int32_t on) {
  for (Auto* vehicle : gAutoTable) {
    if (!vehicle || !(vehicle->flags & AUTO_INITIALIZED) || !vehicle->dyObj.body) continue;
    Face* face = vehicle->dyObj.body->faces;
    for (int32_t i = 0; i < vehicle->dyObj.body->faceCount; ++i, face = face->next) {
      if (face->type != kHeadlightFaceType) continue;
      // Only on == 1 switches them on; any other value switches them off.
      face->flags = on == 1 ? face->flags & ~kFaceSwitchedOff : face->flags | kFaceSwitchedOff;
    }
  }
}
