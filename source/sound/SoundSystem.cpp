/*
 * Sets up the process's sound device and its looping primary buffer under the sound lock, and
 * publishes the device through lpDS. Initialize runs in order: create the device, read its caps,
 * set the cooperative level, then make and play the primary buffer. Any failure reports the error,
 * undoes the work through CleanUp and returns 0. Release tears everything down, and the volume
 * calls pass through to the primary sound.
 */
#include "sound/SoundSystem.h"

#include <mutex>

#include "Drovane/debug/ErrorReport.h"
#include "platform/sound/SoundBuffer.h"
#include "platform/system/TimerService.h"
#include "sound/DigitalSound.h"

namespace {

// 8-bit stereo PCM at 22050 Hz: blockAlign is 2 channels × 1 byte, and the average rate is 22050 ×
// 2 = 44100 bytes per second.
void FillPrimaryFormat(WaveFormat& format) {
  format = WaveFormat();
  format.formatTag = platform::kWaveFormatPcm;
  format.channels = 2;
  format.samplesPerSecond = 22050;
  format.averageBytesPerSecond = 44100;
  format.blockAlign = 2;
  format.bitsPerSample = 8;
}

}  // namespace

// The timer service, and with it the sound lock, is made here so that it outlives the object.
SoundSystem::SoundSystem() { platform::SoundLock(); }

SoundSystem::~SoundSystem() { Release(); }

int SoundSystem::Initialize(platform::WindowHandle window) {
  std::lock_guard lock(platform::SoundLock());
  mpPrimarySound = std::make_unique<DigitalSound>();
  FillPrimaryFormat(mpPrimarySound->Format());
  const platform::SoundDevice* previous = mpDirectSound.get();
  platform::ResultCode result = platform::CreateSoundDevice(mpDirectSound);
  if (result != platform::kResultOk) {
    ReportDirectSoundError(result, "Error in call to SoundSystem::Initialize() DirectSoundCreate()");
    // A device this made before is gone with the failed creation: nothing may reach it.
    if (lpDS == previous) lpDS = nullptr;
    mpDirectSound.reset();
    CleanUp();
    return 0;
  }
  // Published before the remaining steps; CleanUp clears it again if any of them fails.
  lpDS = mpDirectSound.get();
  result = mpDirectSound->GetCaps(mCaps);
  if (result != platform::kResultOk) {
    ReportDirectSoundError(result, "Error in call to SoundSystem::Initialize() GetCaps()");
    CleanUp();
    return 0;
  }
  result = mpDirectSound->SetCooperativeLevel(window, platform::kSoundLevelNormal);
  if (result != platform::kResultOk) {
    ReportDirectSoundError(result, "Error in call to SoundSystem::Initialize() SetCooperativeLevel()");
    CleanUp();
    return 0;
  }
  if (!mpPrimarySound->CreatePrimaryBuffer()) {
    CleanUp();
    return 0;
  }
  // A raw pointer to the buffer the primary sound owns; it goes with mpPrimarySound.
  mpPrimaryBuffer = mpPrimarySound->OwnBuffer();
  result = mpPrimaryBuffer->Play(platform::kSoundPlayLooping);
  if (result != platform::kResultOk) {
    ReportDirectSoundError(result, "Error in call to SoundSystem::Initialize() Play()");
    CleanUp();
    return 0;
  }
  // Set only once every step above has succeeded.
  mReady = 1;
  return 1;
}

void SoundSystem::CleanUp() {
  // Runs with Initialize's lock already held; it keeps the primary sound object but frees its
  // buffers, and mReady stays 0.
  if (mpPrimarySound && mpPrimarySound->OwnBuffer()) mpPrimarySound->ReleaseBuffers();
  mpPrimaryBuffer = nullptr;
  if (mpDirectSound) {
    mpDirectSound.reset();
    lpDS = nullptr;
  }
}

void SoundSystem::Release() {
  std::lock_guard lock(platform::SoundLock());
  mpPrimarySound.reset();
  mpPrimaryBuffer = nullptr;
  mReady = 0;
  // Cleared only while it still points at this object's device.
  if (lpDS == mpDirectSound.get()) lpDS = nullptr;
  mpDirectSound.reset();
}

int SoundSystem::GetPrimaryVolume(int32_t& volume) {
  std::lock_guard lock(platform::SoundLock());
  // 0 before Initialize has made the primary sound, and after Release.
  if (!mpPrimarySound) return 0;
  mpPrimarySound->GetVolume(volume);
  return 1;
}

int SoundSystem::SetPrimaryVolume(int32_t volume) {
  std::lock_guard lock(platform::SoundLock());
  if (!mpPrimarySound) return 0;
  return mpPrimarySound->SetVolume(volume);
}
