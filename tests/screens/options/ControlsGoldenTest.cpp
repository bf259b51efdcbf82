/*
 * Golden-image tests of the controls dialog. Each test opens the dialog over the fixture's root
 * with the default key bindings and selects a command, and for the joystick also a device. It then
 * draws every window and compares named regions of the dialog against stored pictures. The
 * rectangles below give those regions in the dialog's own coordinates.
 */
#include <gtest/gtest.h>

#include "Drovane/toolkit/TextListWindow.h"
#include "screens/ControlsFixture.h"
#include "screens/options/ControlsDialog.h"
#include "screens/options/JoystickPanel.h"

using namespace platform;

namespace {

// The dialog's texts drawn by the TrueType service.
constexpr Rect kDeviceList{32, 240, 294, 334};
constexpr Rect kCommandList{302, 240, 560, 334};
constexpr Rect kInstructions{32, 328, 294, 414};
constexpr Rect kButtons{326, 346, 524, 412};
constexpr Rect kKeyboard{40, 26, 540, 226};

class ControlsGoldenTest : public ControlsFixture {
protected:
  // Initialize builds the dialog before it is centred, and the default bindings go in last, after
  // the layout is set.
  ControlsDialog* Open() {
    auto* dialog = new ControlsDialog(root.get(), nullptr);
    dialog->Initialize();
    dialog->CenterInRect(*root);
    KeyBindingList defaults;
    MakeDefaultKeyBindings(defaults);
    dialog->SetBindings(defaults);
    return dialog;
  }
};

TEST_F(ControlsGoldenTest, MoveForwardOnTheKeyboard) {
  // Lock keys on, so the lamps of the keyboard picture are drawn lit in the stored image.
  SetLocks(true);
  ControlsDialog* dialog = Open();
  dialog->CommandList()->SetSelection(kCommandMoveForward - 2);
  manager.DrawWindows();
  EXPECT_TRUE(MatchesWindowGolden(*dialog, "controls_keyboard", {
      {"keyboard", kKeyboard},
      {"devices", kDeviceList},
      {"commands", kCommandList},
      {"instructions", kInstructions},
      {"buttons", kButtons},
  }));
}

TEST_F(ControlsGoldenTest, TheXAxisPairOnTheJoystickWithButton0Held) {
  const int32_t stick = PlugJoystick();
  joysticks.SetButton(stick, 0, true);
  ControlsDialog* dialog = Open();
  dialog->CommandList()->SetSelection(kCommandRotateLeft - kFirstBindableCommand);
  dialog->DeviceList()->SetSelection(1);
  manager.DrawWindows();
  EXPECT_TRUE(MatchesWindowGolden(*dialog, "controls_joystick", {
      {"devices", kDeviceList},
      {"commands", kCommandList},
      {"instructions", kInstructions},
      {"buttons", kButtons},
  }));
}

}  // namespace
