#include "game/traffic/services/SirenSounds.h"

#include "Drovane/debug/DebugLog.h"
#include "game/camera/Camera.h"
#include "game/traffic/autos/AutoSounds.h"
#include "pel3d/math/Wrap32.h"

std::array<Fixedpoint, kSirenSounds> gSirenDistances{kSirenReach, kSirenReach, kSirenReach, kSirenReach};

namespace {

constexpr std::array<int32_t, kSirenSounds> kSirenEffects{17, 18, 19, 20};
constexpr Fixedpoint kFarthestVolume = -4000 * kFixedOne;

void StopSiren(AutoSounds& sounds, int32_t effect) {
  if (!sounds.IsPlaying(effect)) return;
  sounds.Stop(effect);
  DebugPrintf("Siren effect %d off\n", effect);
}

// The sound stands straight ahead of the camera at the vehicle's distance, along the way the
// camera looks: heard in both ears alike, whichever way the player faces (a place a fixed way
// off in the world would swing from ear to ear, one of them 12.5 dB down, as the camera
// turns), and turned down from full at the camera to -40 dB at the reach.
Vec3 AheadOfTheCamera(Fixedpoint d) {
  const EyePose& pose = CameraEyePose();
  const Matrix& axes = pose.orientation;
  return {wrap32::Add(pose.eye.x, FixMul(d, axes[2])), wrap32::Add(pose.eye.y, FixMul(d, axes[6])),
          wrap32::Add(pose.eye.z, FixMul(d, axes[10]))};
}

void RunSiren(AutoSounds& sounds, int32_t effect, Fixedpoint d) {
  const Vec3 place = AheadOfTheCamera(d);
  if (sounds.IsPlaying(effect)) {
    sounds.Move(effect, place);
  } else {
    sounds.Loop(effect, place);
    if (sounds.IsPlaying(effect)) DebugPrintf("Siren effect %d on, %d units from the camera\n", effect, d >> 16);
  }
  sounds.SetVolume(effect, FixMul(FixDiv(d, kSirenReach), kFarthestVolume) >> 16);
}

}  // namespace

void P3SirenSoundReset() { gSirenDistances.fill(kSirenReach); }

void P3SirenSoundNear(SirenSound sound, Fixedpoint d) {
  if (d < gSirenDistances[sound]) gSirenDistances[sound] = d;
}

void P3SirenSoundUpdate() {
  AutoSounds& sounds = GetAutoSounds();
  for (int32_t i = 0; i < kSirenSounds; ++i) {
    if (gSirenDistances[i] >= kSirenReach) {
      StopSiren(sounds, kSirenEffects[i]);
    } else {
      RunSiren(sounds, kSirenEffects[i], gSirenDistances[i]);
    }
  }
}
