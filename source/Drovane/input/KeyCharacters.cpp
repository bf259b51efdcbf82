/*
 * Turns a virtual key code and a shift bit into the ASCII character it types, using the lock state
 * for Caps Lock. It handles letters, digits, the punctuation table and space; every other key
 * yields 0.
 */
#include "Drovane/input/KeyCharacters.h"

#include "platform/input/KeyToggles.h"
#include "platform/input/VirtualKeys.h"

using namespace platform;

namespace {

struct PunctuationKey {
  uint8_t key;
  char plain;
  char shifted;
};

constexpr PunctuationKey kPunctuationKeys[] = {
    {VK_OEM_3, '`', '~'},      {VK_OEM_MINUS, '-', '_'}, {VK_OEM_PLUS, '=', '+'},
    {VK_OEM_4, '[', '{'},      {VK_OEM_6, ']', '}'},     {VK_OEM_5, '\\', '|'},
    {VK_OEM_1, ';', ':'},      {VK_OEM_7, '\'', '"'},    {VK_OEM_COMMA, ',', '<'},
    {VK_OEM_PERIOD, '.', '>'}, {VK_OEM_2, '/', '?'},
};

constexpr char kShiftedDigits[] = ")!@#$%^&*(";

}  // namespace

bool IsKeyToggled(uint32_t key) { return IsLockKeyOn(static_cast<uint8_t>(key)); }

uint32_t KeyToCharacter(uint32_t key, uint32_t shiftFlag) {
  // Shift and Caps Lock cancel each other out: either one alone selects the shifted character, and
  // both together select the plain one.
  bool upper = ((shiftFlag & 1) != 0) != IsKeyToggled(VK_CAPITAL);
  // Letter key codes equal the upper-case ASCII codes, so adding 32 gives the lower case: 'A' (65)
  // becomes 'a' (97).
  if (key >= 'A' && key <= 'Z') return upper ? key : key + 32;
  // The shifted digits are indexed by the digit's value: '1' gives '!' and '0' gives ')'.
  if (key >= '0' && key <= '9') return upper ? static_cast<uint8_t>(kShiftedDigits[key - '0']) : key;
  for (const PunctuationKey& punctuation : kPunctuationKeys) {
    if (punctuation.key == key) return static_cast<uint8_t>(upper ? punctuation.shifted : punctuation.plain);
  }
  return key == VK_SPACE ? ' ' : 0;
}
