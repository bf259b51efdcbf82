/*
 * Decides each frame whether the looping fire crackle starts, follows the nearest fire, stops or
 * is left alone, then tells the sound system.
 */
#include "game/fire/FireSound.h"

#include "sound/SoundEffects.h"

FireSoundAction ChooseFireSound(bool anyFire, bool playing, int32_t nearest) {
  if (!anyFire) return FireSoundAction::kStop;
  if (!playing) return nearest < kFireSoundReach ? FireSoundAction::kPlay : FireSoundAction::kNone;
  // A playing sound stops once the nearest fire is out of reach; a silent one with no fire near
  // stays silent.
  return nearest < kFireSoundReach ? FireSoundAction::kAim : FireSoundAction::kStop;
}

void UpdateFireSound(bool anyFire, int32_t nearest, const Vec3& place) {
  switch (ChooseFireSound(anyFire, IsSoundEffectPlaying(kFireSoundEffect) != 0, nearest)) {
    case FireSoundAction::kPlay: PlaySoundEffectAt(kFireSoundEffect, place, kEffectLoop); break;
    case FireSoundAction::kAim: UpdateSoundEffectPosition(kFireSoundEffect, place); break;
    case FireSoundAction::kStop: StopSoundEffect(kFireSoundEffect); break;
    case FireSoundAction::kNone: break;
  }
}
