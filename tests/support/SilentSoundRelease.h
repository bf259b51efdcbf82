#pragma once
#include "platform/sound/SoundDevice.h"
#include "platform/system/Clock.h"
#include "platform/system/TimerService.h"
#include "sound/SoundBank.h"
#include "sound/SoundSystem.h"

// Ends a test's sound on the silent output: the bank's sounds and the sound system go, and
// the real output, timers and clock come back.
inline void ReleaseSilentSound() {
  gSoundBank.DeleteAll();
  gSoundSystem.Release();
  platform::SetSoundOutput(nullptr);
  platform::RestartSound();
  platform::SetTimersHeadless(false);
  platform::SetClockSource(nullptr);
}
