#include "game/camera/CameraClearance.h"

#include "game/city/CellMap.h"
#include "game/heli/flight/HeliHeights.h"
#include "pel3d/math/Wrap32.h"

namespace {

// Half the side of the square round the eye that must be clear: a tree's crown drawn as
// wide as it is tall reaches this far round the square the probe gives it, so that none
// fills the view from beside the eye.
constexpr Fixedpoint kEyeReach = 8 * kFixedOne;
// How far over the highest roof or crown under it the eye stays.
constexpr Fixedpoint kEyeHeadroom = 2 * kFixedOne;
// The ways toward the look point tried, in eighths of the way; the last leaves a quarter.
constexpr int32_t kWayParts = 8;
constexpr int32_t kNearestPart = 6;

Fixedpoint TopUnder(const Vec3& eye) { return HighestRoofUnder(eye, kEyeReach).height; }

// The point the share (parts of kWayParts) of the way from the eye toward the look point.
Vec3 TowardLook(const Vec3& eye, const Vec3& look, int32_t parts) {
  const auto along = [parts](int64_t way) { return static_cast<Fixedpoint>(way * parts / kWayParts); };
  return {WrapToWorld(wrap32::Add(eye.x, along(WrappedWay(eye.x, look.x)))),
          wrap32::Add(eye.y, along(int64_t{look.y} - eye.y)),
          WrapToWorld(wrap32::Add(eye.z, along(WrappedWay(eye.z, look.z))))};
}

}  // namespace

bool CameraEyeClear(const Vec3& eye) { return int64_t{eye.y} >= int64_t{TopUnder(eye)} + kEyeHeadroom; }

Vec3 ClearCameraEye(const Vec3& eye, const Vec3& look) {
  if (CameraEyeClear(eye)) return eye;
  for (int32_t parts = 1; parts <= kNearestPart; ++parts) {
    const Vec3 nearer = TowardLook(eye, look, parts);
    if (CameraEyeClear(nearer)) return nearer;
  }
  return {eye.x, wrap32::Add(TopUnder(eye), kEyeHeadroom), eye.z};
}
