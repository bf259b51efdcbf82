/*
 * Tracks held keys in a 256-entry flag table plus an ordered list of held key codes, and derives
 * the modifier mask from the Shift, Control and Alt entries. SetKeyDown and SetKeyUp keep the
 * table and the list in step.
 */
#include "Drovane/input/KeyboardState.h"

#include <cstring>

#include "platform/input/VirtualKeys.h"

KeyboardState gKeyboardState;

bool KeyboardState::IsKeyComboDown(uint32_t key, uint32_t mask) const {
  // Needs an exact match. With mask kModifierControl, Ctrl+S counts but Ctrl+Shift+S does not. A
  // modifier key tested with mask 0 is never a match, because holding it sets its own bit.
  return IsKeyDown(key) && GetModifiers() == (mask & 0xFF);
}

void KeyboardState::SetKeyDown(uint32_t key) {
  uint8_t index = static_cast<uint8_t>(key);
  // Without this guard, auto-repeat would append the key again. The list holds each key once, so
  // RemoveValue in SetKeyUp clears it fully.
  if (mKeyDown[index]) return;
  mKeyDown[index] = 1;
  mHeldKeys.Append(index);
}

void KeyboardState::SetKeyUp(uint32_t key) {
  uint8_t index = static_cast<uint8_t>(key);
  if (!mKeyDown[index]) return;
  mKeyDown[index] = 0;
  mHeldKeys.RemoveValue(index);
}

void KeyboardState::ClearAll() {
  std::memset(mKeyDown, 0, sizeof mKeyDown);
  mHeldKeys.Clear();
}

int32_t KeyboardState::IsModifierKey(uint32_t key) {
  uint8_t index = static_cast<uint8_t>(key);
  // Only the three generic codes 16, 17 and 18 count here, the same ones GetModifiers reads.
  return index == platform::VK_SHIFT || index == platform::VK_CONTROL || index == platform::VK_MENU;
}

uint32_t KeyboardState::GetModifiers() const {
  uint32_t mask = 0;
  if (mKeyDown[platform::VK_SHIFT]) mask |= kModifierShift;
  if (mKeyDown[platform::VK_CONTROL]) mask |= kModifierControl;
  if (mKeyDown[platform::VK_MENU]) mask |= kModifierAlt;
  return mask;
}

uint32_t IsModifierDown(uint32_t mask) { return gKeyboardState.GetModifiers() & mask & 0xFF; }
