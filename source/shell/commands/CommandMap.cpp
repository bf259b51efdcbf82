/*
 * Builds the key table (eight modifier rows of key codes) and the joystick table from the binding
 * list, then tracks each command's state byte, its pressed-since-step flag and the held list as
 * keys go down and up. Hold and Release keep the held bit and the held list in step. ReholdKeys
 * rebuilds both when the modifiers change, so a key held across a Shift press gives its new row's
 * command. PollJoysticks writes only the values and leaves the key states alone.
 */
#include "shell/commands/CommandMap.h"

#include <algorithm>
#include <cstdlib>

#include "Drovane/input/JoystickManager.h"

void CommandMap::ClearAll() {
  // The binding list and the held list are left as they are.
  mStates.fill(0);
  mSinglePress.fill(0);
  mPressed.fill(0);
  mKeyTable.fill(0);
  for (auto& row : mJoystickTable) row.fill(0);
  mValues.fill(0);
}

void CommandMap::ClearStates() {
  mStates.fill(0);
  mPressed.fill(0);
  mHeld.Clear();
}

void CommandMap::ClearStateBit(int32_t bit) {
  // A bit outside 0-7 gives the mask 0: no state changes, but the held list is still emptied.
  uint8_t mask = bit >= 0 && bit < 8 ? static_cast<uint8_t>(1u << bit) : 0;
  for (uint8_t& state : mStates) state = static_cast<uint8_t>(state & ~mask);
  mHeld.Clear();
}

void CommandMap::RebuildTables() {
  ClearAll();
  // Every state is already 0 after ClearAll, so here this step only empties the held list.
  ClearStateBit(0);
  for (const KeyBinding& binding : mBindings) {
    if (binding.device == kKeyboardDevice) {
      EnterKeyBinding(binding);
    } else if (binding.device >= 1 && binding.device <= kJoystickDevices && binding.control >= 0 &&
               binding.control < kJoystickControls) {
      // Joysticks are numbered from 1, so device 1 fills row 0. A binding with a device or control
      // out of range is dropped.
      mJoystickTable[binding.device - 1][binding.control] = static_cast<uint8_t>(binding.command);
    }
  }
}

// A continuous command answers in every row its class word selects: with the word 1, with
// and without Shift.
void CommandMap::EnterKeyBinding(const KeyBinding& binding) {
  if (binding.control < 0 || binding.control >= kKeyCodes) return;
  // A stateful command's state is reset and its single-press flag taken from this binding, so when
  // a command is bound twice the later binding's flag wins.
  if (HasState(binding.command)) {
    mStates[binding.command] = 0;
    mSinglePress[binding.command] = static_cast<uint8_t>(binding.singlePress);
  }
  uint8_t command = static_cast<uint8_t>(binding.command);
  if (binding.continuous == 0) {
    // The low three modifier bits pick the row: modifiers 5 and key 30 land at 5 * kKeyCodes + 30.
    mKeyTable[(binding.modifiers & 7) * kKeyCodes + binding.control] = command;
    return;
  }
  for (int32_t row = 0; row < kKeyRows; ++row)
    if ((binding.continuous & row) == row) mKeyTable[row * kKeyCodes + binding.control] = command;
}

void CommandMap::PollJoysticks(const JoystickManager& joysticks) {
  int32_t count = std::min(joysticks.Count(), kJoystickDevices);
  // Every command bound on a present joystick is zeroed before any reading, so a centred axis or a
  // let-go button does not keep its last value.
  for (int32_t joystick = 0; joystick < count; ++joystick)
    for (uint8_t command : mJoystickTable[joystick])
      if (HasState(command)) mValues[command] = 0;
  for (int32_t joystick = 0; joystick < count; ++joystick) {
    for (int32_t control = 0; control < kJoystickControls; ++control) {
      uint8_t command = mJoystickTable[joystick][control];
      if (command == 0 || !HasState(command)) continue;
      // Controls below kJoystickAxisControls are axes. The rest are buttons, numbered from 0 after
      // them.
      if (control < kJoystickAxisControls) {
        int32_t value = joysticks.GetAxis(joystick, control, 0);
        // The reading with the larger magnitude wins across joysticks and keeps its sign: readings
        // -40 and 25 give -40.
        if (std::abs(mValues[command]) < std::abs(value)) mValues[command] = value;
      } else if (joysticks.IsButtonDown(joystick, control - kJoystickAxisControls, 0)) {
        // A pressed button overrides any axis value of the same command.
        mValues[command] = joysticks.RangeMax();
      }
    }
  }
}

uint8_t CommandMap::CommandForKey(uint32_t key, uint32_t modifiers) const {
  if (key >= static_cast<uint32_t>(kKeyCodes)) return 0;
  // This is the same row index EnterKeyBinding writes.
  return mKeyTable[(modifiers & 7) * kKeyCodes + key];
}

void CommandMap::SetStateBits(int32_t command, uint8_t bits) {
  if (!HasState(command)) return;
  // The command counts as pressed even when bits is 0.
  mStates[command] |= bits;
  mPressed[command] = 1;
}

void CommandMap::ClearStateBits(int32_t command, uint8_t bits) {
  if (HasState(command)) mStates[command] = static_cast<uint8_t>(mStates[command] & ~bits);
}

void CommandMap::Hold(int32_t command) {
  // Only an idle command is held, so a command already carrying another bit (such as 0x20) or
  // already held is never appended to the list twice.
  if (!HasState(command) || mStates[command] != 0) return;
  mStates[command] |= kHeldBit;
  mPressed[command] = 1;
  mHeld.Append(static_cast<uint8_t>(command));
}

void CommandMap::Release(int32_t command) {
  // Only the held bit is cleared. The pressed flag stays, so PressedSinceStep still reports the
  // command until the step ends.
  if (!HasState(command) || mStates[command] == 0) return;
  mStates[command] = static_cast<uint8_t>(mStates[command] & ~kHeldBit);
  mHeld.RemoveValue(static_cast<uint8_t>(command));
}

void CommandMap::ReholdKeys(const ByteList& heldKeys, uint32_t modifiers) {
  // The previous holds are dropped before the new ones. Hold ignores a command that still has
  // other bits set, so such a command is not re-held.
  for (ByteList::Node* node = mHeld.Head(); node; node = node->next)
    mStates[node->value] = static_cast<uint8_t>(mStates[node->value] & ~kHeldBit);
  mHeld.Clear();
  for (ByteList::Node* node = heldKeys.Head(); node; node = node->next) {
    uint8_t command = CommandForKey(node->value, modifiers);
    if (command != 0) Hold(command);
  }
}
