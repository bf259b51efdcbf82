/*
 * Tests KeyboardState, which records held keys both as per-key flags and as a ByteList of codes in
 * press order. It derives a modifier mask from the held Shift, Control and Alt keys and matches
 * key-plus-modifier combinations against that mask. The file also checks IsModifierDown, which
 * reads the global gKeyboardState, and KeyToCharacter's US-layout mapping under Shift and Caps
 * Lock. It also checks IsKeyToggled, whose lock state SetLockKeyOn sets for the whole process, so
 * the tests that change it switch it back off.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Drovane/input/KeyCharacters.h"
#include "Drovane/input/KeyboardState.h"
#include "platform/input/KeyToggles.h"
#include "platform/input/VirtualKeys.h"

using namespace platform;

namespace {

// Follows next links from the head to copy the codes in stored order.
std::vector<uint8_t> HeldKeys(const KeyboardState& state) {
  std::vector<uint8_t> keys;
  for (ByteList::Node* node = state.HeldKeys().Head(); node; node = node->next) keys.push_back(node->value);
  return keys;
}

TEST(KeyboardState, KeepsHeldKeysInPressOrder) {
  KeyboardState state;
  state.SetKeyDown('A');
  state.SetKeyDown('B');
  state.SetKeyUp('A');
  // Releasing A unlinks it from the list and clears its flag; B keeps its entry.
  EXPECT_EQ(HeldKeys(state), std::vector<uint8_t>{'B'});
  EXPECT_EQ(state.IsKeyDown('A'), 0);
  EXPECT_EQ(state.IsKeyDown('B'), 1);
}

TEST(KeyboardState, RepeatedKeyDownAddsNoSecondEntry) {
  KeyboardState state;
  state.SetKeyDown('W');
  state.SetKeyDown('W');
  // W + 0x100 lands on the same 8-bit slot as W, so it counts as a repeat and not as a second key.
  state.SetKeyDown('W' + 0x100);  // only the low 8 bits count
  EXPECT_EQ(HeldKeys(state), std::vector<uint8_t>{'W'});
  // The second release finds nothing to unlink and must leave the list empty rather than fail.
  state.SetKeyUp('W');
  state.SetKeyUp('W');
  EXPECT_TRUE(HeldKeys(state).empty());
}

TEST(KeyboardState, ClearAllReleasesEverything) {
  KeyboardState state;
  state.SetKeyDown(VK_SHIFT);
  state.SetKeyDown('Q');
  state.ClearAll();
  EXPECT_TRUE(HeldKeys(state).empty());
  EXPECT_EQ(state.GetModifiers(), 0u);
  EXPECT_EQ(state.IsKeyDown('Q'), 0);
}

TEST(KeyboardState, ModifierMaskAndExactCombinations) {
  KeyboardState state;
  state.SetKeyDown(VK_SHIFT);
  state.SetKeyDown(VK_CONTROL);
  state.SetKeyDown('S');
  // Shift and Control together give the mask 3.
  EXPECT_EQ(state.GetModifiers(), 3u);
  // Only an exact match of the held modifiers counts, so mask 1 fails while Control is also held.
  // The bit 0x100 takes no part in the comparison, which is why 0x103 matches.
  EXPECT_FALSE(state.IsKeyComboDown('S', 1));
  EXPECT_TRUE(state.IsKeyComboDown('S', 3));
  EXPECT_TRUE(state.IsKeyComboDown('S', 0x103));
  EXPECT_FALSE(state.IsKeyComboDown('T', 3));
}

TEST(KeyboardState, ModifierKeys) {
  EXPECT_EQ(KeyboardState::IsModifierKey(VK_SHIFT), 1);
  EXPECT_EQ(KeyboardState::IsModifierKey(VK_CONTROL), 1);
  EXPECT_EQ(KeyboardState::IsModifierKey(VK_MENU), 1);
  // Caps Lock is a lock key, not a modifier.
  EXPECT_EQ(KeyboardState::IsModifierKey(VK_CAPITAL), 0);
  EXPECT_EQ(KeyboardState::IsModifierKey('A'), 0);
}

TEST(KeyboardState, IsModifierDownReadsTheGlobalState) {
  // gKeyboardState outlives the test, so it is cleared before use and again afterwards.
  gKeyboardState.ClearAll();
  gKeyboardState.SetKeyDown(VK_MENU);
  // With only Alt held, a mask that includes Alt's bit 4 gives non-zero and mask 1 gives 0. With
  // 0x100 set, the result is the matched bits, 4.
  EXPECT_NE(IsModifierDown(6), 0u);
  EXPECT_EQ(IsModifierDown(1), 0u);
  EXPECT_EQ(IsModifierDown(0x100 | 4), 4u);
  gKeyboardState.ClearAll();
  EXPECT_EQ(IsModifierDown(7), 0u);
}

struct CharacterCase {
  uint32_t key;
  uint32_t shift;
  bool capsLock;
  uint32_t expected;
};

// Lets gtest print a failing case in a readable form.
void PrintTo(const CharacterCase& c, std::ostream* os) {
  *os << "key " << c.key << " shift " << c.shift << (c.capsLock ? " caps" : "");
}

class KeyToCharacterTest : public testing::TestWithParam<CharacterCase> {
protected:
  // Caps Lock is process-wide, so every case switches it back off to keep later tests independent.
  void TearDown() override { SetLockKeyOn(VK_CAPITAL, false); }
};

TEST_P(KeyToCharacterTest, TypesTheUsLayoutCharacter) {
  const CharacterCase& c = GetParam();
  SetLockKeyOn(VK_CAPITAL, c.capsLock);
  // An expected value of 0 means the key types no character.
  EXPECT_EQ(KeyToCharacter(c.key, c.shift), c.expected) << "key 0x" << std::hex << c.key;
}

// Caps Lock flips only letters: Shift with Caps gives lower case, while digits and punctuation
// follow Shift alone ('1' with Shift and Caps is '!'... no, '1' stays '1' only without Shift). A
// shift value of 2 does not shift, so 'Q' with 2 stays 'q'.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyToCharacterTest,
    testing::Values(CharacterCase{'Q', 0, false, 'q'}, CharacterCase{'Q', 1, false, 'Q'},
                    CharacterCase{'Q', 0, true, 'Q'}, CharacterCase{'Q', 1, true, 'q'},
                    CharacterCase{'1', 0, false, '1'}, CharacterCase{'1', 1, false, '!'},
                    CharacterCase{'1', 1, true, '1'}, CharacterCase{'0', 1, false, ')'},
                    CharacterCase{'9', 0, true, '('}, CharacterCase{'Q', 2, false, 'q'},
                    CharacterCase{VK_OEM_3, 0, false, '`'}, CharacterCase{VK_OEM_3, 1, false, '~'},
                    CharacterCase{VK_OEM_MINUS, 1, false, '_'}, CharacterCase{VK_OEM_PLUS, 0, false, '='},
                    CharacterCase{VK_OEM_PLUS, 1, false, '+'}, CharacterCase{VK_OEM_4, 1, false, '{'},
                    CharacterCase{VK_OEM_6, 0, false, ']'}, CharacterCase{VK_OEM_5, 1, false, '|'},
                    CharacterCase{VK_OEM_1, 1, false, ':'}, CharacterCase{VK_OEM_7, 0, false, '\''},
                    CharacterCase{VK_OEM_7, 1, false, '"'}, CharacterCase{VK_OEM_COMMA, 1, false, '<'},
                    CharacterCase{VK_OEM_PERIOD, 0, false, '.'}, CharacterCase{VK_OEM_2, 0, true, '?'},
                    CharacterCase{VK_SPACE, 1, false, ' '},
                    // Keys whose codes are punctuation characters type nothing.
                    CharacterCase{VK_RIGHT, 0, false, 0},       // 0x27, the apostrophe's code
                    CharacterCase{VK_NUMPAD0, 0, false, 0},     // 0x60, the backquote's code
                    CharacterCase{VK_INSERT, 0, false, 0},      // 0x2D, the minus's code
                    CharacterCase{VK_DELETE, 1, false, 0},      // 0x2E, the full stop's code
                    CharacterCase{VK_RETURN, 0, false, 0}, CharacterCase{VK_F1, 0, false, 0},
                    CharacterCase{0x5B, 0, false, 0}, CharacterCase{0x3B, 0, false, 0}));

TEST(IsKeyToggled, ReadsTheLockKeys) {
  SetLockKeyOn(VK_NUMLOCK, true);
  EXPECT_TRUE(IsKeyToggled(VK_NUMLOCK));
  EXPECT_FALSE(IsKeyToggled(VK_CAPITAL));
  EXPECT_FALSE(IsKeyToggled('A'));
  // Switches Num Lock back off so the process-wide lock state is left as it was found.
  SetLockKeyOn(VK_NUMLOCK, false);
  EXPECT_FALSE(IsKeyToggled(VK_NUMLOCK));
}

}  // namespace
