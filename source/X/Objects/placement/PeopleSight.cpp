/*
 * Gives the passers-by's reach in cells: half the view radius, or on foot three times the ambient
 * radius kept within 1 and that half; with the default radius of 5 and a view radius of 40, that
 * is 15.
 */
#include "X/Objects/placement/PeopleSight.h"

#include <algorithm>

#include "X/Objects/pool/FigureParms.h"
#include "game/world/ViewDepth.h"
#include "game/world/WorldGlobals.h"

int32_t PeopleSightCells() {
  const int32_t viewDistance = ViewRadius() / 2;
  if (gCameraMode != CMODE_PERSON) return viewDistance;
  return std::clamp(3 * gFigureParms.ambientRadius, 1, viewDistance);
}
