/*
 * Sets up the shared state for the screen tests: a manual clock starting at 1000 ms, headless
 * timers, and the sound system initialized on a silent output. It also writes a short click wave
 * into the test folder and gives that one file to the push-button, radio-button and check-box
 * clicks. TearDown works in reverse. It first expects each click to have no instance left, then
 * detaches the clicks from the file, releases the sound system and clears the clock source.
 * Clicked lets a test sample whether a click sounded and resets it for the next look.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Drovane/StringTableFixture.h"
#include "Drovane/toolkit/ToolkitFixture.h"
#include "StringIds.h"
#include "platform/sound/SilentSoundOutput.h"
#include "platform/sound/SoundDevice.h"
#include "platform/system/Clock.h"
#include "platform/system/TimerService.h"
#include "screens/dialogs/ControlClickSound.h"
#include "sound/SoundSystem.h"
#include "soundfiles/WaveWriter.h"

// The toolkit's fixture with the clocks in hand, the sound system on the silent output, a
// click sound for the sounding controls, the control bitmaps and the buttons' captions.
class ScreensFixture : public ToolkitFixture {
protected:
  static constexpr platform::WindowHandle kSoundWindow = 1;

  void SetUp() override {
    ToolkitFixture::SetUp();
    clock.systemMs = 1000;
    platform::SetClockSource(&clock);
    platform::SetTimersHeadless(true);
    platform::SetSoundOutput(std::make_shared<platform::SilentSoundOutput>());
    // Initialize must return 1; a fatal failure here ends SetUp, so the test body does not run
    // against an uninitialized sound system.
    ASSERT_EQ(gSoundSystem.Initialize(kSoundWindow), 1);
    // Mono, 16-bit, 22050 Hz: 2205 samples of a constant 1000 make a click one tenth of a second
    // long.
    WaveWriter click(1, 16, 22050);
    click.SetSamples16(std::vector<int16_t>(2205, 1000));
    const std::vector<uint8_t> bytes = click.Build();
    folder.Write("data/sound/button.wav", std::string(bytes.begin(), bytes.end()));
    for (ControlClickSound* sound : Clicks()) sound->mSound.SetFile(folder.Game("data/sound/button.wav"), 0);
    WriteNumberedControlStrips();
  }
  void TearDown() override {
    for (ControlClickSound* sound : Clicks()) {
      // A test must not leave a click instance alive; unloading and setting an empty file then
      // detach the global clicks so the next test starts clean.
      EXPECT_EQ(sound->InstanceCount(), 0);
      sound->mSound.Unload();
      sound->mSound.SetFile("", 0);
    }
    ToolkitFixture::TearDown();
    gSoundSystem.Release();
    platform::SetSoundOutput(nullptr);
    platform::RestartSound();
    platform::SetClockSource(nullptr);
  }

  static std::vector<ControlClickSound*> Clicks() { return {&gPushButtonClick, &gRadioButtonClick, &gCheckBoxClick}; }

  // Whether the click played since the last look; it is stopped for the next one.
  static bool Clicked(ControlClickSound& click) {
    // The read comes before Stop, so a later call returns true only if something started the click
    // again.
    const bool playing = click.mSound.IsPlaying() != 0;
    click.mSound.Stop();
    return playing;
  }

  platform::ManualClock clock;
  ScopedStringTable strings{{{kStringQuitQuestion, "Are you sure you want to quit?"},
                             {kStringButtonOk, "OK"},
                             {kStringButtonCancel, "Cancel"},
                             {kStringButtonYes, "Yes"},
                             {kStringButtonNo, "No"},
                             {kStringButtonRetry, "Retry"},
                             {kStringButtonAbort, "Abort"}}};
};
