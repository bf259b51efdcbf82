#pragma once
#include <memory>

#include "platform/sound/SilentSoundOutput.h"
#include "platform/sound/SoundDevice.h"
#include "platform/system/TimerService.h"

// While it lives, the next sound device opens on a silent output and the timers run only as
// the test's clock moves, so a game prepared meanwhile plays where the test can hear it. The
// test's manual clock is in use before the game opens the device (the output counts its time
// from then), and this outlives the game, whose end closes the device.
class SilentGameSound {
public:
  SilentGameSound() {
    platform::SetTimersHeadless(true);
    platform::SetSoundOutput(output);
  }
  ~SilentGameSound() {
    platform::SetSoundOutput(nullptr);
    platform::SetTimersHeadless(false);
  }
  SilentGameSound(const SilentGameSound&) = delete;
  SilentGameSound& operator=(const SilentGameSound&) = delete;

  const std::shared_ptr<platform::SilentSoundOutput> output = std::make_shared<platform::SilentSoundOutput>();
};
