/*
 * Checks the conversion between volumes and slider positions, and how SoundOptionsWindow carries
 * radio and effect settings through its sliders. The fixture first writes the three bitmaps the
 * window loads, then centres the window on a 640 x 480 container root. Each test sets a state, may
 * move a slider, and reads the state back through GetRadioSettings. Slider 11 holds the radio
 * volume and slider 10 the station.
 */
#include "screens/SoundOptionsWindow.h"

#include <gtest/gtest.h>

#include <memory>

#include "Drovane/toolkit/ContainerWindow.h"
#include "Drovane/toolkit/SliderWindow.h"
#include "screens/ScreensFixture.h"
#include "screens/VolumeScale.h"

using platform::Rect;

namespace {

TEST(VolumeScale, ConvertsAsTheSlidersShowIt) {
  const struct {
    int32_t volume, position;
  } toPosition[] = {{10000, 10000}, {8000, 5000}, {6000, 2500}, {0, 312}};
  for (const auto& c : toPosition) EXPECT_EQ(SliderPositionOfVolume(c.volume), c.position) << c.volume;
  const struct {
    int32_t position, volume;
  } toVolume[] = {{10000, 10000}, {5000, 7999}, {600, 1882}, {320, 68}};
  for (const auto& c : toVolume) EXPECT_EQ(VolumeOfSliderPosition(c.position), c.volume) << c.position;
}

class SoundOptionsWindowTest : public ScreensFixture {
protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    WritePlainBitmap("sound.bmp", 460, 395, 21);
    WritePlainBitmap("radiotv.bmp", 46, 188, 33);
    WritePlainBitmap("station.bmp", 46, 10, 102);
    root = std::make_unique<ContainerWindow>(Rect{0, 0, 640, 480}, 0, &screen, nullptr, 1);
    manager.SetRootWindow(root.get());
    window = new SoundOptionsWindow({0, 0, 1, 1}, SoundOptionsWindow::kWindowId, root.get(), &owner, 1);
    window->Initialize();
    // Centring comes after Initialize, so it uses the size Initialize leaves rather than the 1 x 1
    // rect passed in.
    window->CenterInRect(*root);
  }
  void TearDown() override {
    // The root is detached from the manager before it is destroyed.
    manager.SetRootWindow(nullptr);
    root.reset();
    ScreensFixture::TearDown();
  }
  SliderWindow& Slider(int32_t id) { return *dynamic_cast<SliderWindow*>(window->FindChild(id)); }
  // Passes a copy of the given state in and returns it as the window left it.
  RadioState ReadBack(RadioState state) const {
    window->GetRadioSettings(&state);
    return state;
  }

  CBackBuffer screen{640, 480};
  std::unique_ptr<ContainerWindow> root;
  RecordingReceiver owner;
  SoundOptionsWindow* window = nullptr;
};

TEST_F(SoundOptionsWindowTest, ARadioStoredOffOpensAtTheBottomAndStaysOff) {
  RadioState off{};
  off.enabled = 0;
  off.volume = 9000;
  window->SetRadioSettings(&off, 5);
  // Being disabled overrides the stored 9000. The volume slider sits at 320, so the state reads
  // back as enabled 0 with volume 68.
  EXPECT_EQ(Slider(11).GetValue(), 320);
  const RadioState back = ReadBack(off);
  EXPECT_EQ(back.enabled, 0);
  EXPECT_EQ(back.volume, 68);
}

TEST_F(SoundOptionsWindowTest, TheRadioIsOnFromPosition600Up) {
  RadioState state{};
  window->SetRadioSettings(&state, 5);
  // 599 reads back as off and 600 as on. The last position set, 5000, gives the volume 7999
  // checked below.
  for (const auto& [position, enabled] : {std::pair{599, 0}, std::pair{600, 1}, std::pair{5000, 1}}) {
    Slider(11).SetValue(position);
    EXPECT_EQ(ReadBack(state).enabled, enabled) << position;
  }
  EXPECT_EQ(ReadBack(state).volume, 7999);
}

TEST_F(SoundOptionsWindowTest, TheRecordComesBackWithItsSwitchesStationAndMark) {
  RadioState state{};
  state.stationIndex = 3;
  state.djSetting = 0;
  state.commercialsSetting = 1;
  state.reserved = 55;
  state.languageFallback = 0;
  window->SetRadioSettings(&state, 5);
  const RadioState back = ReadBack(state);
  EXPECT_EQ(back.stationIndex, 3);
  EXPECT_EQ(back.djSetting, 0);
  EXPECT_EQ(back.commercialsSetting, 1);
  EXPECT_EQ(back.reserved, 55);
  // The languageFallback set to 0 comes back as 1.
  EXPECT_EQ(back.languageFallback, 1);
  // One station: the slider runs over 0..0.
  window->SetRadioSettings(&state, 1);
  EXPECT_EQ(Slider(10).GetMaximum(), 0);
  // The stored index 3 does not survive a single station and reads back as 0.
  EXPECT_EQ(ReadBack(state).stationIndex, 0);
}

TEST_F(SoundOptionsWindowTest, AnEffectVolumeOf8000ComesBackAs7999) {
  const int32_t stored = 8000;
  window->SetEffectVolume(&stored);
  int32_t volume = 0;
  // Matches the scale test: 8000 goes to position 5000, which comes back as 7999, both as the
  // return value and through the pointer.
  EXPECT_EQ(window->GetEffectVolume(&volume), 7999);
  EXPECT_EQ(volume, 7999);
}

}  // namespace
