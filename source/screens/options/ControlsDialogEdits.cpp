// The controls dialog's panels and the edits of its bindings.
#include <algorithm>

#include "Drovane/graphics/BackBuffer.h"
#include "Drovane/toolkit/TextListWindow.h"
#include "screens/options/ControlsDialog.h"
#include "screens/options/ControlsPicture.h"
#include "screens/options/JoystickPanel.h"
#include "screens/options/KeyboardPanel.h"

namespace {

// The picture that covers the panel area at kPanelBackgroundAt when the device changes.
constexpr const char* kPanelBackground = "input_b.bmp";
constexpr platform::Point kPanelBackgroundAt{40, 9};
// The joystick panel reports a clicked control; a released one is taken alike.
constexpr int32_t kControlReleased = 0x10002;

// Axes are controls 0 to kJoystickAxisControls - 1.
bool IsAxis(int32_t control) { return control >= 0 && control < kJoystickAxisControls; }
// Joystick devices run from 1 to kJoystickDevices; 0 is the keyboard.
bool IsJoystickDevice(int32_t device) { return device >= 1 && device <= kJoystickDevices; }

}  // namespace

int32_t ControlsDialog::SelectedDevice() const {
  const int32_t row = mpDevices ? mpDevices->GetSelection() : -1;
  // The result is -1 when there is no list, or when the selection is outside the rows.
  return row >= 0 && row < static_cast<int32_t>(mDeviceRows.size()) ? mDeviceRows[static_cast<size_t>(row)].device : -1;
}

int32_t ControlsDialog::SelectedCommand() const {
  const int32_t row = mpCommands ? mpCommands->GetSelection() : -1;
  // 0 stands for "no command". Refresh and both panel handlers stop on it.
  return row >= 0 && row < static_cast<int32_t>(mCommandRows.size()) ? mCommandRows[static_cast<size_t>(row)].command
                                                                      : 0;
}

void ControlsDialog::Refresh(bool patch) {
  const int32_t device = SelectedDevice();
  // With no device or command chosen, the panels are left as they are.
  if (device == -1 || SelectedCommand() == 0) return;
  // The patch is drawn before a panel shows, so the panel draws over the cleared area.
  if (patch) DrawPanelBackground();
  if (device == kKeyboardDevice) {
    HideJoystick();
    ShowKeyboard();
  } else if (IsJoystickDevice(device)) {
    HideKeyboard();
    ShowJoystick(device);
  } else {
    // A device outside the keyboard and the joystick range hides both panels.
    HideKeyboard();
    HideJoystick();
  }
}

void ControlsDialog::ShowKeyboard() {
  // The panel's image is made again on every show, then marked visible and dirty so it redraws.
  mpKeyboard->CreateImage(1);
  mpKeyboard->mVisible = 1;
  mpKeyboard->SetDirty(1, 1);
  const int32_t command = SelectedCommand();
  std::vector<KeyColor>& colors = mpKeyboard->mKeyColors;
  colors.clear();
  std::vector<int32_t> reserved;
  GetReservedKeys(reserved);
  for (int32_t key : reserved)
    if (key != 0) colors.push_back({key, kReservedKeyColor, kReservedKeyLabelColor});
  for (const KeyBinding& binding : mEditable)
    if (binding.device == kKeyboardDevice)
      colors.push_back(binding.command == command ? KeyColor{binding.control, kChosenKeyColor}
                                                  : KeyColor{binding.control, kOtherKeyColor, kOtherKeyLabelColor});
}

void ControlsDialog::ShowJoystick(int32_t device) {
  mpJoystick->CreateImage(1);
  mpJoystick->mVisible = 1;
  mpJoystick->SetDirty(1, 1);
  // Device numbers are 1-based and the panel's joysticks are 0-based: device 1 is joystick 0.
  mpJoystick->SelectJoystick(device - 1);
  const int32_t command = SelectedCommand();
  std::array<uint8_t, JoystickPanel::kControls>& states = mpJoystick->mControlStates;
  // Every control is reset before the bindings are applied, so no state from an earlier command is
  // left.
  states.fill(JoystickPanel::kUnbound);
  for (const KeyBinding& binding : mEditable) {
    if (binding.device != device || binding.control < 0 || binding.control >= JoystickPanel::kControls) continue;
    uint8_t& state = states[static_cast<size_t>(binding.control)];
    // Chosen wins. kOtherCommand is set only over kUnbound, so it never overwrites kChosenCommand.
    // An axis carrying the chosen command's opposite also shows as chosen.
    if (binding.command == command || IsOppositeBoundOnAxis(device, command, binding.control))
      state = JoystickPanel::kChosenCommand;
    else if (state == JoystickPanel::kUnbound)
      state = JoystickPanel::kOtherCommand;
  }
}

void ControlsDialog::HideKeyboard() {
  mpKeyboard->mVisible = 0;
  // The panel is hidden before its image is destroyed.
  mpKeyboard->DestroyImage();
}

void ControlsDialog::HideJoystick() {
  mpJoystick->mVisible = 0;
  mpJoystick->DestroyImage();
}

// The panel area as it is without a panel, over whatever the last panel left there.
void ControlsDialog::DrawPanelBackground() {
  if (!mpImage) return;
  // The picture is loaded on each call and freed when the unique_ptr leaves scope.
  const std::unique_ptr<CBackBuffer> background = LoadControlsPicture(kPanelBackground, 1, 1, -1);
  if (!background) return;
  background->ComposeAtPoint(mpImage, kPanelBackgroundAt, {0, 0, background->mWidth, background->mHeight});
  SetDirty(1, 1);
}

int32_t ControlsDialog::QueryControlState(int32_t control, int32_t device) const {
  // Reserved keys are checked before any binding, and only for the keyboard.
  if (device == kKeyboardDevice && IsReservedKey(control)) return kReserved;
  const int32_t command = SelectedCommand();
  // The first binding on this device and control decides the state.
  const auto first = std::find_if(mEditable.begin(), mEditable.end(), [&](const KeyBinding& binding) {
    return binding.device == device && binding.control == control;
  });
  if (first == mEditable.end()) return kFree;
  if (first->command == command) return kChosen;
  // On a joystick, an axis that carries the chosen command's opposite counts as chosen. For
  // example, chosen X with opposite Y and axis 0 bound to Y gives kChosen, and a click then
  // removes both.
  if (device != kKeyboardDevice && IsOppositeBoundOnAxis(device, command, control)) return kChosen;
  return kTaken;
}

bool ControlsDialog::IsOppositeBoundOnAxis(int32_t device, int32_t command, int32_t control) const {
  const int32_t opposite = GetOppositeCommand(command);
  // A control that is not an axis, or a command with no opposite, gives false.
  if (!IsAxis(control) || opposite == 0) return false;
  return std::any_of(mEditable.begin(), mEditable.end(), [&](const KeyBinding& binding) {
    return binding.device == device && binding.command == opposite && binding.control == control;
  });
}

int32_t ControlsDialog::OnKeyboardPanelEvent(int32_t code, intptr_t value) {
  if (code != kPanelKeyPressed && code != kPanelKeyClicked) return 0;
  // The event value points at the key code.
  const int32_t key = *reinterpret_cast<const int32_t*>(value);
  const int32_t command = SelectedCommand();
  // With no command chosen, the key is consumed and nothing changes.
  if (command == 0) return 1;
  switch (QueryControlState(key, kKeyboardDevice)) {
    case kFree: AddBinding(kKeyboardDevice, command, key); break;
    case kChosen: RemoveBinding(command, kKeyboardDevice, key); break;
    default: return 1;  // reserved, or another command's: refused without a word
  }
  Edited();
  return 1;
}

int32_t ControlsDialog::OnJoystickPanelEvent(int32_t code, intptr_t value) {
  if (code != kControlChanged && code != kControlReleased) return 0;
  const int32_t control = *reinterpret_cast<const int32_t*>(value);
  const int32_t command = SelectedCommand();
  // The device is the panel's selected joystick plus 1.
  const int32_t device = mpJoystick->Joystick() + 1;
  // A control outside the panel's range is consumed without any change.
  if (command == 0 || control < 0 || control >= JoystickPanel::kControls) return 1;
  const int32_t opposite = GetOppositeCommand(command);
  switch (QueryControlState(control, device)) {
    case kFree:
      // A free axis takes both directions through BindAxis.
      if (IsAxis(control))
        BindAxis(device, command, control);
      else
        AddBinding(device, command, control);
      break;
    case kChosen:
      RemoveBinding(command, device, control);
      // Releasing an axis drops the opposite as well, so the pair always goes together.
      if (IsAxis(control) && opposite != 0) RemoveBinding(opposite, device, control);
      break;
    default: return 1;
  }
  Edited();
  return 1;
}

void ControlsDialog::BindAxis(int32_t device, int32_t command, int32_t control) {
  const int32_t opposite = GetOppositeCommand(command);
  // Any opposite binding already on this control is removed before both are appended, so the pair
  // ends up bound once each.
  if (opposite != 0) RemoveBinding(opposite, device, control);
  AddBinding(device, command, control);
  if (opposite != 0) AddBinding(device, opposite, control);
}

// A key takes the command's class words; a joystick control takes none.
void ControlsDialog::AddBinding(int32_t device, int32_t command, int32_t control) {
  // The fields are device, command, control, then three zeros. Only keyboard bindings are
  // classified.
  KeyBinding binding{device, command, control, 0, 0, 0};
  if (device == kKeyboardDevice) ClassifyCommand(command, &binding.singlePress, &binding.continuous);
  mEditable.push_back(binding);
}

void ControlsDialog::RemoveBinding(int32_t command, int32_t device, int32_t control) {
  // Every matching entry is removed, duplicates included.
  std::erase_if(mEditable, [&](const KeyBinding& binding) {
    return binding.command == command && binding.device == device && binding.control == control;
  });
}

void ControlsDialog::Edited() {
  mModified = 1;
  // The dialog is marked modified and the panel is recoloured without patching the background.
  Refresh(false);
}
