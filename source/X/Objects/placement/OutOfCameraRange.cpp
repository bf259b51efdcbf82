/*
 * Decides when an ambient person is far enough from the viewer to be let go. Cell differences are
 * wrapped around 256. A person behind the camera counts double, so people behind it drop out
 * sooner.
 */
#include "X/Objects/placement/OutOfCameraRange.h"

#include <algorithm>
#include <cstdlib>

#include "X/Objects/placement/PeopleSight.h"
#include "X/Objects/pool/FigureParms.h"
#include "X/Y/XAssert.h"
#include "game/camera/Camera.h"

namespace {

constexpr int32_t kRangeMargin = 4;

// A cell difference wrapped into -128..128.
int32_t Wrapped(int32_t difference) {
  difference &= 0xFF;
  // From viewer cell 2 to person cell 250, 2 - 250 = -248 masks to 8, so they are 8 cells apart,
  // not 248.
  return difference > 128 ? difference - 256 : difference;
}

// The larger axis plus half the smaller: dx 6 and dy 4 give 8.
int32_t OctagonalDistance(int32_t a, int32_t b) { return std::max(a, b) + std::min(a, b) / 2; }

// Opposite signs: the offset from the camera points against the view.
bool Against(int64_t offset, Fixedpoint view) { return (offset < 0 && view > 0) || (offset > 0 && view < 0); }

}  // namespace

int32_t DistanceFromViewer(const PersonRecord& person, const ViewerInfo& viewer) {
  const int32_t dx = std::abs(Wrapped(viewer.tile.x - person.cellX));
  const int32_t dy = std::abs(Wrapped(viewer.tile.y - person.cellY));
  const int32_t distance = OctagonalDistance(dx, dy);
  // Behind only when both axes point against the view; a zero offset or a zero view component
  // never counts.
  const bool behind = Against(int64_t{person.object.position.x} - viewer.position.x, viewer.viewX) &&
                      Against(int64_t{person.object.position.z} - viewer.position.z, viewer.viewZ);
  return behind ? 2 * distance : distance;
}

bool OutOfCameraRange(const PersonRecord& person, const ViewerInfo& viewer) {
  if (!person.Attr(kAttrAmbient)) {
    X_ASSERT("shouldn't use outofcamerarange for mission people");
    return false;
  }
  // People started at a special tile use a square of twice the ambient radius instead: at radius 3
  // they leave once more than 6 cells off on either axis.
  if (person.Attr(kAttrStartSpot) != -1) {
    const int32_t dx = std::abs(Wrapped(viewer.tile.x - person.cellX));
    const int32_t dy = std::abs(Wrapped(viewer.tile.y - person.cellY));
    const int32_t reach = 2 * gFigureParms.ambientRadius;
    return dx > reach || dy > reach;
  }
  return DistanceFromViewer(person, viewer) > PeopleSightCells() + kRangeMargin;
}
