#include "game/camera/CameraClearance.h"

#include <array>

#include "game/city/CellMap.h"
#include "game/heli/flight/HeliHeights.h"
#include "pel3d/math/Trigonometry.h"
#include "pel3d/math/VectorMath.h"
#include "pel3d/math/Wrap32.h"

namespace {

// Half the side of the square round the eye that must be clear: a tree's crown drawn as
// wide as it is tall reaches this far round the square the probe gives it, so that none
// fills the view from beside the eye.
constexpr Fixedpoint kEyeReach = 8 * kFixedOne;
// How far over the highest roof or crown under it the eye stays.
constexpr Fixedpoint kEyeHeadroom = 2 * kFixedOne;
// The ways toward the look point tried, in eighths of the way: the last leaves a quarter in
// flight, half at a wreck.
constexpr int32_t kWayParts = 8;
constexpr int32_t kNearestInFlight = 6;
constexpr int32_t kNearestAtWreck = 4;
// The sight is tested every few units along the way, up to this short of the look point.
constexpr Fixedpoint kSightStep = 4 * kFixedOne;
constexpr Fixedpoint kSightSpare = 12 * kFixedOne;
// The turns round the look point tried, in tenths of a degree: the nearest to behind first.
constexpr std::array<int32_t, 7> kTurns{450, -450, 900, -900, 1350, -1350, 1800};

Fixedpoint TopUnder(const Vec3& eye) { return HighestRoofUnder(eye, kEyeReach).height; }

// The way from one point to another across the wrapping map.
Vec3 WayBetween(const Vec3& from, const Vec3& to) {
  return {WrappedWay(from.x, to.x), wrap32::Sub(to.y, from.y), WrappedWay(from.z, to.z)};
}

Vec3 Along(const Vec3& from, const Vec3& way, int64_t part, int64_t whole) {
  const auto share = [part, whole](Fixedpoint length) { return static_cast<Fixedpoint>(length * part / whole); };
  return {WrapToWorld(wrap32::Add(from.x, share(way.x))), wrap32::Add(from.y, share(way.y)),
          WrapToWorld(wrap32::Add(from.z, share(way.z)))};
}

// The point the share (parts of kWayParts) of the way from the eye toward the look point.
Vec3 TowardLook(const Vec3& eye, const Vec3& look, int32_t parts) {
  return Along(eye, WayBetween(eye, look), parts, kWayParts);
}

// The eye turned round the look point by the angle, at its distance across and its height.
Vec3 RoundLook(const Vec3& eye, const Vec3& look, int32_t turn) {
  const Vec3 fromLook = WayBetween(look, eye);
  Fixedpoint sine = 0, cosine = 0;
  SinCos(turn * kFixedOne, sine, cosine);
  const Fixedpoint x = FixMul(fromLook.x, cosine) + FixMul(fromLook.z, sine);
  const Fixedpoint z = FixMul(fromLook.z, cosine) - FixMul(fromLook.x, sine);
  return {WrapToWorld(wrap32::Add(look.x, x)), eye.y, WrapToWorld(wrap32::Add(look.z, z))};
}

bool Keeps(EyeRule rule, const Vec3& eye, const Vec3& look) {
  return CameraEyeClear(eye) && (rule == EyeRule::kClear || CameraSightClear(eye, look));
}

}  // namespace

bool CameraEyeClear(const Vec3& eye) { return int64_t{eye.y} >= int64_t{TopUnder(eye)} + kEyeHeadroom; }

bool CameraSightClear(const Vec3& eye, const Vec3& look) {
  const Vec3 way = WayBetween(eye, look);
  const int64_t length = VecLength(way);
  for (int64_t along = kSightStep; along + kSightSpare < length; along += kSightStep) {
    const Vec3 point = Along(eye, way, along, length);
    if (HighestRoofUnder(point, 0).height > point.y) return false;
  }
  return true;
}

Vec3 ClearCameraEye(const Vec3& eye, const Vec3& look, EyeRule rule) {
  if (Keeps(rule, eye, look)) return eye;
  const int32_t nearest = rule == EyeRule::kClear ? kNearestInFlight : kNearestAtWreck;
  for (int32_t parts = 1; parts <= nearest; ++parts) {
    const Vec3 nearer = TowardLook(eye, look, parts);
    if (Keeps(rule, nearer, look)) return nearer;
  }
  if (rule == EyeRule::kClearAndInSight) {
    for (int32_t turn : kTurns) {
      const Vec3 round = RoundLook(eye, look, turn);
      if (Keeps(rule, round, look)) return round;
    }
  }
  return {eye.x, wrap32::Add(TopUnder(eye), kEyeHeadroom), eye.z};
}
