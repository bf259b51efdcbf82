/*
 * Checks the sound options window's slider scale, its radio and effect values, and the commands
 * its owner receives. SetUp writes plain bitmaps under the names the window loads, so Initialize
 * can build it, then centres it in a 640x480 root with a RecordingReceiver as owner. Tests put
 * values in with SetRadioSettings or SetEffectVolume, move sliders by value or by a mouse drag,
 * and read back through GetRadioSettings or GetEffectVolume. Button and key tests inspect
 * owner.commands.
 */
#include "screens/options/SoundOptionsWindow.h"

#include <gtest/gtest.h>

#include <memory>

#include "Drovane/toolkit/ContainerWindow.h"
#include "Drovane/toolkit/SliderWindow.h"
#include "platform/input/VirtualKeys.h"
#include "screens/ScreensFixture.h"
#include "screens/options/VolumeScale.h"

using platform::Rect;

namespace {

// The two mappings are not exact inverses: volume 8000 goes to position 5000, but position 5000
// comes back as 7999, which is why the effect volume round trip below reads 7999.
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
    WritePlainBitmap("slidertv.bmp", 20, 10, 40);  // the volume sliders' thumb
    WriteNumberedStrip("sndbtn.bmp", 10, 8, 3, 100);  // OK and Cancel
    root = std::make_unique<ContainerWindow>(Rect{0, 0, 640, 480}, 0, &screen, nullptr, 1);
    manager.SetRootWindow(root.get());
    window = new SoundOptionsWindow({0, 0, 1, 1}, SoundOptionsWindow::kWindowId, root.get(), &owner, 1);
    window->Initialize();
    window->CenterInRect(*root);
  }
  void TearDown() override {
    manager.SetRootWindow(nullptr);
    root.reset();
    ScreensFixture::TearDown();
  }
  // dynamic_cast gives null when the child is not a slider, so the id must name one; the tests use
  // 11 for the radio volume and 10 for the station.
  SliderWindow& Slider(int32_t id) { return *dynamic_cast<SliderWindow*>(window->FindChild(id)); }
  void Click(int32_t childId) { ClickMiddleOf(window->FindChild(childId)); }
  // Works on a copy, so the caller's record stays as it was; whatever GetRadioSettings does not
  // write keeps the value passed in.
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
  // A radio stored off puts the slider at 320 whatever its stored volume. Position 320 reads back
  // as volume 68, and the radio stays off because 320 is below 600.
  EXPECT_EQ(Slider(11).GetValue(), 320);
  const RadioState back = ReadBack(off);
  EXPECT_EQ(back.enabled, 0);
  EXPECT_EQ(back.volume, 68);
}

TEST_F(SoundOptionsWindowTest, TheRadioIsOnFromPosition600Up) {
  RadioState state{};
  window->SetRadioSettings(&state, 5);
  // 599 and 600 lie on either side of the position where the radio turns on. The last position
  // set, 5000, gives the volume 7999 read back below.
  for (const auto& [position, enabled] : {std::pair{599, 0}, std::pair{600, 1}, std::pair{5000, 1}}) {
    Slider(11).SetValue(position);
    EXPECT_EQ(ReadBack(state).enabled, enabled) << position;
  }
  EXPECT_EQ(ReadBack(state).volume, 7999);
}

TEST_F(SoundOptionsWindowTest, DraggingTheRadioSliderUpTurnsTheRadioOnFrom600) {
  RadioState state{};
  window->SetRadioSettings(&state, 5);
  SliderWindow& radio = Slider(11);
  // Starts with the slider's middle column and its top and bottom rows in its own coordinates.
  // GetRootWindow turns x and top into root coordinates, and bottom is shifted by the same
  // converted top.
  int32_t x = radio.Width() / 2, top = 0, bottom = radio.Height() - 1;
  radio.GetRootWindow(&x, &top);
  bottom += top;
  manager.OnMouseDown(x, bottom, 1);
  bool sawOff = false, sawOn = false;
  // Moves up one pixel at a time so that every position the drag passes is checked against the 600
  // threshold, and both sides of it must be seen.
  for (int32_t y = bottom; y >= top; --y) {
    manager.OnMouseMove(x, y);
    const int32_t enabled = ReadBack(state).enabled;
    ASSERT_EQ(enabled, radio.GetValue() >= 600 ? 1 : 0) << "at position " << radio.GetValue();
    (enabled ? sawOn : sawOff) = true;
  }
  manager.OnMouseUp(x, top, 1);
  EXPECT_TRUE(sawOff);
  EXPECT_TRUE(sawOn);
  // Ending on the top row takes the slider to its maximum, which reads back as volume 10000; the
  // drag sends no command to the owner.
  EXPECT_EQ(ReadBack(state).volume, 10000);
  EXPECT_TRUE(owner.commands.empty());
}

TEST_F(SoundOptionsWindowTest, OkAndEscapeReportAndOtherKeysAreSwallowed) {
  struct Case {
    const char* name;
    int32_t button;  // 0: Escape
    int32_t report;
  } cases[] = {{"OK", 1, 1001}, {"Escape", 0, 1002}, {"Cancel", 2, 1002}};
  for (const Case& c : cases) {
    owner.commands.clear();
    if (c.button) {
      Click(c.button);
    } else {
      EXPECT_EQ(manager.OnKeyDown(platform::VK_ESCAPE, 0), 1);
    }
    ASSERT_EQ(owner.commands.size(), 1u) << c.name;
    EXPECT_EQ(owner.commands[0].sender, window) << c.name;
    EXPECT_EQ(owner.commands[0].id, SoundOptionsWindow::kWindowId) << c.name;
    EXPECT_EQ(owner.commands[0].code, c.report) << c.name;
  }
  // OnKeyDown returns 1 for a key the window does not use, yet the owner gets nothing more: the
  // count stays at the single command from the last case.
  EXPECT_EQ(manager.OnKeyDown('Q', 0), 1);
  EXPECT_EQ(owner.commands.size(), 1u);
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
  // languageFallback was set to 0 and comes back as 1.
  EXPECT_EQ(back.languageFallback, 1);
  // One station: the slider runs over 0..0.
  window->SetRadioSettings(&state, 1);
  EXPECT_EQ(Slider(10).GetMaximum(), 0);
  EXPECT_EQ(ReadBack(state).stationIndex, 0);
}

TEST_F(SoundOptionsWindowTest, AnEffectVolumeOf8000ComesBackAs7999) {
  const int32_t stored = 8000;
  window->SetEffectVolume(&stored);
  int32_t volume = 0;
  // GetEffectVolume both returns the volume and stores it through the pointer.
  EXPECT_EQ(window->GetEffectVolume(&volume), 7999);
  EXPECT_EQ(volume, 7999);
}

}  // namespace
