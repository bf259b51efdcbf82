/*
 * Counts each dispatch failure and plays one sound, made on first use and held in a function-local
 * static that ReleaseDispatchFailSound resets.
 */
#include "game/traffic/services/DispatchFailSound.h"

#include <memory>
#include <string>

#include "Drovane/files/DataPaths.h"
#include "sound/DigitalSound.h"
#include "sound/SoundEffects.h"

namespace {

constexpr const char* kFailSoundFile = "menu.wav";

std::unique_ptr<DigitalSound>& FailSound() {
  static std::unique_ptr<DigitalSound> sound;
  return sound;
}

int32_t gFailures = 0;

}  // namespace

void PlayDispatchFailSound() {
  // Counted before the path lookup, so a failure still counts when no sound can be found.
  ++gFailures;
  std::string path;
  if (!gDataPaths.GetPathString(kDataSound, 0, kFailSoundFile, path)) return;
  if (!FailSound()) {
    FailSound() = std::make_unique<DigitalSound>();
    FailSound()->SetFile(path, kLoadStreamedIfLarge);
  }
  FailSound()->SetVolume(MasterEffectVolume());
  FailSound()->Play(0, kPlayModeRestart);
}

void ReleaseDispatchFailSound() { FailSound().reset(); }

DigitalSound* DispatchFailSound() { return FailSound().get(); }

int32_t DispatchFailures() { return gFailures; }
