/*
 * Draws the sound options window, centred in a 640x480 root, after setting an effect volume and a
 * radio record, and compares three named regions of its pixels (switch labels, game volume,
 * buttons) with stored golden images.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Drovane/toolkit/ContainerWindow.h"
#include "screens/DataSetScreenFixture.h"
#include "screens/options/SoundOptionsWindow.h"

using platform::Rect;

namespace {

class SoundOptionsGoldenTest : public DataSetScreenFixture {};

TEST_F(SoundOptionsGoldenTest, TheEffectsAndTheRadioAsSet) {
  auto root = std::make_unique<ContainerWindow>(Rect{0, 0, 640, 480}, 0, screen, nullptr, 1);
  manager.SetRootWindow(root.get());
  auto* window = new SoundOptionsWindow({0, 0, 1, 1}, SoundOptionsWindow::kWindowId, root.get(), nullptr, 1);
  window->Initialize();
  window->CenterInRect(*root);
  const int32_t effects = 8000;
  window->SetEffectVolume(&effects);
  RadioState radio{};
  radio.volume = 6000;
  radio.stationIndex = 2;
  radio.djSetting = 0;
  window->SetRadioSettings(&radio, 5);
  // Initialize sizes the window from its picture, so the pixel regions below only line up when it
  // is 460x395.
  ASSERT_EQ(window->Width(), 460);
  ASSERT_EQ(window->Height(), 395);
  manager.DrawWindows();

  EXPECT_TRUE(MatchesWindowGolden(*window, "sound_options", {
      {"switch_labels", {113, 287, 382, 302}},
      {"game_volume", {150, 368, 280, 383}},
      {"buttons", {334, 331, 414, 391}},
  }));
  // Clears the root window before the unique_ptr frees it, so the manager is not left pointing at
  // a freed window.
  manager.SetRootWindow(nullptr);
}

}  // namespace
