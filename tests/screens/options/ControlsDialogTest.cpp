/*
 * Tests the controls dialog, which edits input bindings per device and command. Open passes a
 * binding list to SetBindings, which splits it into editable bindings and fixed ones the dialog
 * keeps aside. The device list and command list choose which panel is shown and how its keys or
 * controls are coloured. A click on the shown panel then adds, removes or refuses a binding
 * according to that control's state. The dialog reports OK and Cancel to a PanelReports owner. It
 * also opens a keyboard listing that hides the dialog until the listing is closed.
 */
#include "screens/options/ControlsDialog.h"

#include <gtest/gtest.h>

#include <vector>

#include "Drovane/toolkit/TextListWindow.h"
#include "screens/ControlsFixture.h"
#include "screens/options/JoystickPanel.h"
#include "screens/options/KeyboardListWindow.h"
#include "screens/options/KeyboardPanel.h"

using namespace platform;

namespace {

// The single-press and continuous flags come from ClassifyCommand, so this binding compares equal
// to the one the dialog builds for the same key.
KeyBinding Key(int32_t command, int32_t key) {
  KeyBinding binding{kKeyboardDevice, command, key, 0, 0, 0};
  ClassifyCommand(command, &binding.singlePress, &binding.continuous);
  return binding;
}
// Joystick bindings here leave both flags zero.
KeyBinding Stick(int32_t command, int32_t control) { return {1, command, control, 0, 0, 0}; }

class ControlsDialogTest : public ControlsFixture {
protected:
  ControlsDialog* Open(const KeyBindingList& bindings) {
    auto* dialog = new ControlsDialog(root.get(), &owner);
    dialog->Initialize();
    dialog->CenterInRect(*root);
    dialog->SetBindings(bindings);
    return dialog;
  }
  static void Choose(ControlsDialog& dialog, int32_t device, int32_t command) {
    // Device entry 0 is the keyboard and joysticks follow. The command list starts at
    // kFirstBindableCommand, so a command's row is its offset from that.
    dialog.DeviceList()->SetSelection(device);
    dialog.CommandList()->SetSelection(command - kFirstBindableCommand);
  }
  // Clicks the centre of the key's picture on the keyboard panel.
  void ClickKey(ControlsDialog& dialog, int32_t key) { Click(*dialog.Keyboard(), KeyCentre(201, key)); }
  void ClickControl(ControlsDialog& dialog, int32_t control) {
    // Panel coordinates of each joystick control, indexed by control number 0 to 7.
    static constexpr Point kControlPoints[] = {{70, 90}, {85, 110}, {40, 100}, {66, 100}, {140, 100}, {150, 100},
                                                 {35, 120}, {63, 135}};
    Click(*dialog.Joystick(), kControlPoints[control]);
  }
  std::vector<int32_t> Reports() const {
    std::vector<int32_t> codes;
    for (const RecordingReport& report : owner.reports) codes.push_back(report.code);
    return codes;
  }

  using RecordingReport = PanelReports::Report;
  PanelReports owner;
};

TEST_F(ControlsDialogTest, OpensWithTheKeyboardAndTheFirstCommandChosen) {
  PlugJoystick();
  // The pull-over binding is split off as fixed, and only the move-forward binding is editable.
  ControlsDialog* dialog = Open({Key(kCommandMoveForward, VK_UP), Key(kCommandPullOver, '1')});
  EXPECT_EQ(dialog->Width(), 580);
  EXPECT_EQ(dialog->DeviceList()->mItems, (std::vector<std::string>{"Keyboard", "Halvorine Stick"}));
  // The command list has 31 rows. The first row is chosen, which puts the keyboard panel up and
  // hides the joystick panel.
  EXPECT_EQ(dialog->CommandList()->GetCount(), 31);
  EXPECT_EQ(dialog->CommandList()->mItems.front(), "Fire teargas");
  EXPECT_EQ(dialog->CommandList()->mItems.back(), "Camera Tilt Down");
  EXPECT_EQ(dialog->CommandList()->GetSelection(), 0);
  EXPECT_TRUE(dialog->Keyboard()->mVisible);
  EXPECT_FALSE(dialog->Joystick()->mVisible);
  EXPECT_EQ(dialog->EditableBindings(), (KeyBindingList{Key(kCommandMoveForward, VK_UP)}));
  EXPECT_EQ(dialog->FixedBindings(), (KeyBindingList{Key(kCommandPullOver, '1')}));
  EXPECT_FALSE(dialog->IsModified());
  // The open dialog is first among the modal windows and the input windows.
  EXPECT_EQ(GraphicWindow::listModalWindows.front(), dialog);
  EXPECT_EQ(GraphicWindow::listInputWindows.front(), dialog);
}

TEST_F(ControlsDialogTest, NotificationsBeforeTheEndOfInitialisingAreIgnored) {
  auto* dialog = new ControlsDialog(root.get(), &owner);
  // Before Initialize, notifications return 0, change no bindings and report nothing.
  EXPECT_EQ(dialog->DoCommand(nullptr, ControlsDialog::kDefaultsId, kControlChanged, 0), 0);
  EXPECT_EQ(dialog->DoCommand(nullptr, ControlsDialog::kOkId, kControlChanged, 0), 0);
  EXPECT_TRUE(dialog->EditableBindings().empty());
  EXPECT_FALSE(dialog->IsModified());
  EXPECT_TRUE(owner.reports.empty());
  dialog->Close();
}

TEST_F(ControlsDialogTest, TheChosenDevicesPanelShowsTheChosenCommandsBindings) {
  PlugJoystick();
  ControlsDialog* dialog = Open({Key(kCommandMoveForward, VK_UP), Key(kCommandMoveBackward, VK_DOWN), Key(kCommandMoveForward, 'X'),
                                 Stick(kCommandMoveForward, 1), Stick(kCommandMoveBackward, 1), Stick(kCommandFireTeargas, 7)});
  // With the keyboard chosen and Move forward chosen, the panel colours eight keys. Index 0 is
  // reserved. VK_UP and the command's other key are chosen. Index 6 is bound to another command.
  Choose(*dialog, 0, kCommandMoveForward);
  const std::vector<KeyColor>& colours = dialog->Keyboard()->mKeyColors;
  ASSERT_EQ(colours.size(), 8u);
  EXPECT_EQ(colours[0].colorIndex, ControlsDialog::kReservedKeyColor);
  EXPECT_EQ(colours[5].key, VK_UP);
  EXPECT_EQ(colours[5].colorIndex, ControlsDialog::kChosenKeyColor);
  EXPECT_EQ(colours[6].colorIndex, ControlsDialog::kOtherKeyColor);
  EXPECT_EQ(colours[7].colorIndex, ControlsDialog::kChosenKeyColor);
  // Names read in white on the dark red of keys bound elsewhere and on the dark grey of
  // reserved ones, in black on the green of the chosen command's.
  for (size_t i : {0u, 6u}) EXPECT_EQ(colours[i].labelColor, 0xFFFFFFu) << i;
  for (size_t i : {5u, 7u}) EXPECT_EQ(colours[i].labelColor, 0x000000u) << i;

  // Choosing the joystick hides the keyboard panel. Control 1, bound to both moving commands,
  // shows as chosen for Move backward, and control 7 (Fire teargas) shows as another command's.
  Choose(*dialog, 1, kCommandMoveBackward);
  EXPECT_FALSE(dialog->Keyboard()->mVisible);
  ASSERT_TRUE(dialog->Joystick()->mVisible);
  const auto& states = dialog->Joystick()->mControlStates;
  EXPECT_EQ(states[1], JoystickPanel::kChosenCommand);
  EXPECT_EQ(states[7], JoystickPanel::kOtherCommand);
  EXPECT_EQ(states[0], JoystickPanel::kUnbound);
  // The second argument is the device. Axis 1 counts as chosen because it also holds Move
  // backward. VK_UP is taken by Move forward, VK_DOWN is chosen, and 'Q' is bound to nothing.
  EXPECT_EQ(dialog->QueryControlState(1, 1), ControlsDialog::kChosen) << "the opposite's axis";
  EXPECT_EQ(dialog->QueryControlState(VK_ESCAPE, 0), ControlsDialog::kReserved);
  EXPECT_EQ(dialog->QueryControlState(VK_UP, 0), ControlsDialog::kTaken);
  EXPECT_EQ(dialog->QueryControlState(VK_DOWN, 0), ControlsDialog::kChosen);
  EXPECT_EQ(dialog->QueryControlState('Q', 0), ControlsDialog::kFree);
}

// What a click on a key or control in each state does to the editable bindings.
struct EditCase {
  const char* name;
  int32_t device;
  int32_t command;
  int32_t control;
  KeyBindingList before;
  KeyBindingList after;
};

class ControlsDialogEditTest : public ControlsDialogTest, public testing::WithParamInterface<EditCase> {};

TEST_P(ControlsDialogEditTest, AClickEditsTheBindings) {
  const EditCase& c = GetParam();
  PlugJoystick();
  ControlsDialog* dialog = Open(c.before);
  Choose(*dialog, c.device, c.command);
  if (c.device == 0)
    ClickKey(*dialog, c.control);
  else
    ClickControl(*dialog, c.control);
  EXPECT_EQ(dialog->EditableBindings(), c.after);
  // The dialog counts as modified exactly when the click changed the bindings.
  EXPECT_EQ(dialog->IsModified(), c.before != c.after);
}

INSTANTIATE_TEST_SUITE_P(
    States, ControlsDialogEditTest,
    testing::Values(
        EditCase{"FreeKeyIsBound", 0, kCommandMoveForward, 'Q', {Key(kCommandMoveForward, VK_UP)}, {Key(kCommandMoveForward, VK_UP), Key(kCommandMoveForward, 'Q')}},
        EditCase{"ReservedKeyIsRefused", 0, kCommandMoveForward, VK_ESCAPE, {Key(kCommandMoveForward, VK_UP)}, {Key(kCommandMoveForward, VK_UP)}},
        EditCase{"ChosenKeyIsUnbound", 0, kCommandMoveForward, VK_UP, {Key(kCommandMoveForward, VK_UP), Key(kCommandMoveForward, 'X')},
                 {Key(kCommandMoveForward, 'X')}},
        EditCase{"TakenKeyIsRefused", 0, kCommandMoveForward, VK_DOWN, {Key(kCommandMoveBackward, VK_DOWN)}, {Key(kCommandMoveBackward, VK_DOWN)}},
        EditCase{"FreeButtonIsBound", 1, kCommandMoveForward, 6, {}, {Stick(kCommandMoveForward, 6)}},
        EditCase{"ChosenButtonIsUnbound", 1, kCommandMoveForward, 6, {Stick(kCommandMoveForward, 6), Stick(kCommandMoveForward, 7)},
                 {Stick(kCommandMoveForward, 7)}},
        EditCase{"TakenButtonIsRefused", 1, kCommandMoveForward, 6, {Stick(kCommandMoveBackward, 6)}, {Stick(kCommandMoveBackward, 6)}},
        EditCase{"AnAxisTakesThePair", 1, kCommandRotateRight, 0, {Key(kCommandRotateLeft, VK_LEFT)},
                 {Key(kCommandRotateLeft, VK_LEFT), Stick(kCommandRotateRight, 0), Stick(kCommandRotateLeft, 0)}},
        EditCase{"ACommandWithoutAnOppositeTakesTheAxisAlone", 1, kCommandFireTeargas, 2, {}, {Stick(kCommandFireTeargas, 2)}},
        EditCase{"EitherCommandOfThePairUnbindsBoth", 1, kCommandRotateRight, 0,
                 {Stick(kCommandRotateLeft, 0), Stick(kCommandRotateRight, 0), Stick(kCommandMoveForward, 1)}, {Stick(kCommandMoveForward, 1)}},
        EditCase{"AnAxisOfAnotherPairIsRefused", 1, kCommandRotateLeft, 1, {Stick(kCommandMoveForward, 1), Stick(kCommandMoveBackward, 1)},
                 {Stick(kCommandMoveForward, 1), Stick(kCommandMoveBackward, 1)}}),
    [](const testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

TEST_F(ControlsDialogTest, DefaultsReplaceOnlyTheEditableBindings) {
  // The button at this point replaces the editable bindings with MakeDefaultKeyBindings. The
  // pull-over and game-settings bindings stay fixed.
  ControlsDialog* dialog = Open({Key(kCommandMoveForward, 'Q'), Key(kCommandPullOver, '1'), Key(kCommandGameSettings, VK_ESCAPE)});
  Click(*dialog, {444 + 40, 346 + 16});
  KeyBindingList defaults;
  MakeDefaultKeyBindings(defaults);
  EXPECT_EQ(dialog->EditableBindings(), defaults);
  EXPECT_EQ(dialog->FixedBindings(), (KeyBindingList{Key(kCommandPullOver, '1'), Key(kCommandGameSettings, VK_ESCAPE)}));
  EXPECT_TRUE(dialog->IsModified());
}

TEST_F(ControlsDialogTest, OkAndCancelReportToTheOpener) {
  ControlsDialog* dialog = Open({});
  // OK, then Cancel, then Escape report in that order. Each later input still reaches the dialog,
  // so reporting does not close it.
  Click(*dialog, {326 + 40, 380 + 16});
  Click(*dialog, {444 + 40, 380 + 16});
  manager.OnKeyDown(VK_ESCAPE, 0);
  EXPECT_EQ(Reports(), (std::vector<int32_t>{kWindowOk, kWindowCancel, kWindowCancel}));
  dialog->Close();
}

TEST_F(ControlsDialogTest, AfterAClickOnThePictureEscIsAReservedKey) {
  ControlsDialog* dialog = Open({});
  Choose(*dialog, 0, kCommandMoveForward);
  ClickKey(*dialog, 'Q');
  // After a click on the keyboard picture, that panel takes input first. Escape then goes to the
  // panel as a reserved key, so nothing is reported, and 'W' is bound.
  EXPECT_EQ(GraphicWindow::listInputWindows.front(), dialog->Keyboard());
  manager.OnKeyDown(VK_ESCAPE, 0);
  manager.OnKeyDown('W', 0);
  EXPECT_TRUE(owner.reports.empty());
  EXPECT_EQ(dialog->EditableBindings(), (KeyBindingList{Key(kCommandMoveForward, 'Q'), Key(kCommandMoveForward, 'W')}));
  dialog->Close();
}

// Escape closes the listing as its OK does, and only the listing: the dialog comes back.
TEST_F(ControlsDialogTest, TheListingsOkOrEscapeClosesItAloneAndShowsTheDialogAgain) {
  for (const bool escape : {false, true}) {
    owner.reports.clear();
    ControlsDialog* dialog = Open({Key(kCommandMoveForward, VK_UP), Key(kCommandPullOver, '1')});
    // This button opens the listing and hides the dialog. The listing shows both editable and
    // fixed bindings' commands. While hidden, the dialog's own key handler returns 0.
    Click(*dialog, {326 + 40, 346 + 14});
    auto* listing = dynamic_cast<KeyboardListWindow*>(root->FindChild(KeyboardListWindow::kWindowId));
    ASSERT_NE(listing, nullptr);
    EXPECT_FALSE(dialog->mVisible);
    EXPECT_EQ(listing->CommandColumn()->mItems, (std::vector<std::string>{"Move forward", "Pull over"}));
    EXPECT_EQ(dialog->OnKeyDown(VK_ESCAPE, 0), 0);
    if (escape) {
      manager.OnKeyDown(VK_ESCAPE, 0);
    } else {
      Click(*listing, {354 + 40, 364 + 14});
    }
    EXPECT_TRUE(owner.reports.empty()) << (escape ? "Escape" : "OK");
    // Closing the listing either way removes it from the root and shows the dialog again without a
    // report. The next Escape reaches the dialog and cancels it.
    EXPECT_EQ(root->FindChild(KeyboardListWindow::kWindowId), nullptr);
    EXPECT_TRUE(dialog->mVisible);
    manager.OnKeyDown(VK_ESCAPE, 0);
    EXPECT_EQ(Reports(), (std::vector<int32_t>{kWindowCancel}));
    dialog->Close();
  }
}

TEST_F(ControlsDialogTest, AFifthJoystickIsListedButShowsNoPanel) {
  for (int32_t n = 0; n < 5; ++n) joysticks.Plug("Stick " + std::to_string(n + 1));
  gJoystickManager.Enumerate();
  ControlsDialog* dialog = Open({});
  // Five plugged sticks give six device rows, the keyboard first. The fifth joystick, row 5, gets
  // neither panel.
  ASSERT_EQ(dialog->DeviceList()->GetCount(), 6);
  dialog->DeviceList()->SetSelection(5);
  EXPECT_FALSE(dialog->Keyboard()->mVisible);
  EXPECT_FALSE(dialog->Joystick()->mVisible);
  dialog->Close();
}

}  // namespace
