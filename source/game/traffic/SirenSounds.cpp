/*
 * Mixes one looped effect for each of the four siren sounds from the nearest vehicle sounding it.
 * P3SirenSoundNear only ever lowers a distance, so P3SirenSoundReset must bring them back to the
 * reach before the vehicles report again. P3SirenSoundUpdate then starts, moves, stops or sets the
 * volume of each effect.
 */
#include "game/traffic/SirenSounds.h"

#include "game/camera/Camera.h"
#include "game/traffic/AutoSounds.h"

std::array<Fixedpoint, kSirenSounds> gSirenDistances{kSirenReach, kSirenReach, kSirenReach, kSirenReach};

namespace {

constexpr std::array<int32_t, kSirenSounds> kSirenEffects{17, 18, 19, 20};
constexpr Fixedpoint kFarthestVolume = -4000 * kFixedOne;

}  // namespace

void P3SirenSoundReset() { gSirenDistances.fill(kSirenReach); }

void P3SirenSoundNear(SirenSound sound, Fixedpoint d) {
  if (d < gSirenDistances[sound]) gSirenDistances[sound] = d;
}

void P3SirenSoundUpdate() {
  AutoSounds& sounds = GetAutoSounds();
  for (int32_t i = 0; i < kSirenSounds; ++i) {
    const int32_t effect = kSirenEffects[i];
    const Fixedpoint d = gSirenDistances[i];
    if (d >= kSirenReach) {
      if (sounds.IsPlaying(effect)) sounds.Stop(effect);
      continue;
    }
    // The sound stands straight ahead of the camera at the vehicle's distance.
    const Vec3& eye = CameraEye();
    const Vec3 place{eye.x, eye.y, eye.z + d};
    if (sounds.IsPlaying(effect)) {
      sounds.Move(effect, place);
    } else {
      sounds.Loop(effect, place);
    }
    // At half the reach the volume is 0.5 × -4000 = -2000, and at distance 0 it is 0.
    sounds.SetVolume(effect, FixMul(FixDiv(d, kSirenReach), kFarthestVolume) >> 16);
  }
}
