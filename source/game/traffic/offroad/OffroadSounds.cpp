/*
 * Plays the train's and planes' looped sounds at their positions, with the volume lowered in step
 * with the distance to the camera. Past the reach, the distance is capped.
 */
#include "game/traffic/offroad/OffroadSounds.h"

#include <cmath>

#include "game/camera/Camera.h"
#include "game/traffic/autos/AutoSounds.h"

namespace {

constexpr Fixedpoint kFarthestVolume = -4000 * kFixedOne;

}  // namespace

Fixedpoint DistanceFromCamera(const Vec3& position) {
  const Vec3& eye = CameraEyePose().eye;
  const double dx = static_cast<double>(position.x) - eye.x, dy = static_cast<double>(position.y) - eye.y, dz = static_cast<double>(position.z) - eye.z;
  // The distance is taken in doubles so the squared fixed-point differences cannot overflow, then
  // capped at the reach.
  const double d = std::sqrt(dx * dx + dy * dy + dz * dz);
  return d >= kVehicleSoundReach ? kVehicleSoundReach : static_cast<Fixedpoint>(d);
}

void LoopedSoundAt(int32_t number, const Vec3& position, Fixedpoint distance, bool on) {
  AutoSounds& sounds = GetAutoSounds();
  if (!on) {
    if (sounds.IsPlaying(number)) sounds.Stop(number);
    return;
  }
  if (sounds.IsPlaying(number)) {
    sounds.Move(number, position);
  } else {
    sounds.Loop(number, position);
  }
  // Halfway to the reach the ratio is one half, giving half of -4000 before the shift. At or past
  // the reach the full -4000 applies.
  sounds.SetVolume(number, FixMul(FixDiv(distance, kVehicleSoundReach), kFarthestVolume) >> 16);
}
