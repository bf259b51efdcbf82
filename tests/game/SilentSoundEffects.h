#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "platform/sound/SilentSoundOutput.h"
#include "platform/sound/SoundDevice.h"
#include "platform/system/Clock.h"
#include "platform/system/TimerService.h"
#include "sound/SoundEffects.h"
#include "support/SilentSoundRelease.h"

// The game's sound effects on the silent output, their files from the data roots as they
// stand, on a manual clock with headless timers; all of it put back by Stop.
class SilentSoundEffects {
public:
  void Start() {
    clock.systemMs = 1000;
    platform::SetClockSource(&clock);
    platform::SetTimersHeadless(true);
    platform::SetSoundOutput(std::make_shared<platform::SilentSoundOutput>());
    ASSERT_NE(InitSoundEffects(kWindow), 0);
    LoadSoundEffects();
  }
  void Stop() { ReleaseSilentSound(); }

  static constexpr platform::WindowHandle kWindow = 1;
  platform::ManualClock clock;
};
