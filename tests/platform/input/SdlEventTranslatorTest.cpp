/*
 * Checks how SDL events are translated into the game's window messages. Key events become key-down
 * and key-up messages whose lParam holds a count and flags, text input becomes character messages,
 * mouse positions are mapped from the window into the picture, and window events become
 * activation, focus, size and paint messages. Most cases run one event through a fresh translator
 * in the parameterized MakesTheGameMessages test. The sequence tests feed several events to one
 * translator, because it remembers held keys between events; lock-key state is kept outside the
 * translator, so tests that change it reset it afterwards.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/input/KeyToggles.h"
#include "platform/input/SdlEventTranslator.h"
#include "platform/input/VirtualKeys.h"

using namespace platform;

namespace {

constexpr WindowHandle kWindow = 7;
// Window and picture are both 640 x 480, so positions pass through unchanged.
const TranslationTarget kSameSize{kWindow, {640, 480}, {640, 480}};
// A 1280 x 720 full-screen window shows the picture at (160, 0), 960 x 720.
const TranslationTarget kLetterboxed{kWindow, {640, 480}, {1280, 720}};

// Builds a key event whose state matches its type; a nonzero repeat marks an auto-repeat.
SDL_Event Key(uint32_t type, SDL_Scancode scancode, SDL_Keycode keycode, uint16_t modifiers = KMOD_NONE,
              uint8_t repeat = 0) {
  SDL_Event event{};
  event.key.type = type;
  event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.key.repeat = repeat;
  event.key.keysym.scancode = scancode;
  event.key.keysym.sym = keycode;
  event.key.keysym.mod = modifiers;
  return event;
}

SDL_Event Text(const char* utf8) {
  SDL_Event event{};
  event.text.type = SDL_TEXTINPUT;
  // Copies at most one byte less than the buffer holds, so the zeroed event keeps its last byte as
  // the terminator.
  std::strncpy(event.text.text, utf8, sizeof event.text.text - 1);
  return event;
}

SDL_Event Button(uint32_t type, uint8_t button, int32_t x, int32_t y) {
  SDL_Event event{};
  event.button.type = type;
  event.button.button = button;
  event.button.x = x;
  event.button.y = y;
  return event;
}

SDL_Event Motion(int32_t x, int32_t y) {
  SDL_Event event{};
  event.motion.type = SDL_MOUSEMOTION;
  event.motion.x = x;
  event.motion.y = y;
  return event;
}

SDL_Event Window(SDL_WindowEventID id, int32_t data1 = 0, int32_t data2 = 0) {
  SDL_Event event{};
  event.window.type = SDL_WINDOWEVENT;
  event.window.event = id;
  event.window.data1 = data1;
  event.window.data2 = data2;
  return event;
}

// Expected lParam values: a count of 1 plus the flags for a key that was already down, for a
// release, and for Alt held.
constexpr intptr_t kPressed = 1;
constexpr intptr_t kRepeated = 1 | kKeyWasDown;
constexpr intptr_t kReleased = 1 | kKeyWasDown | kKeyReleased;
constexpr intptr_t kAltPressed = 1 | kKeyAltHeld;

struct Expected {
  uint32_t message;
  uintptr_t wParam;
  intptr_t lParam;
};

struct TranslationCase {
  const char* name;
  SDL_Event event;
  TranslationTarget target;
  std::vector<Expected> expected;
};

void PrintTo(const TranslationCase& c, std::ostream* os) { *os << c.name; }
std::string CaseName(const testing::TestParamInfo<TranslationCase>& info) { return info.param.name; }

class SdlEventTranslatorTest : public testing::TestWithParam<TranslationCase> {};

// Every message must carry the target's window, and the list must match in both length and order.
TEST_P(SdlEventTranslatorTest, MakesTheGameMessages) {
  const TranslationCase& c = GetParam();
  SdlEventTranslator translator;
  std::vector<Message> messages;
  translator.Translate(c.event, c.target, messages);
  ASSERT_EQ(messages.size(), c.expected.size());
  for (size_t i = 0; i < messages.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(messages[i].window, kWindow);
    EXPECT_EQ(messages[i].message, c.expected[i].message);
    EXPECT_EQ(messages[i].wParam, c.expected[i].wParam);
    EXPECT_EQ(messages[i].lParam, c.expected[i].lParam);
  }
}

// Keys give their virtual key in wParam, and right Shift reports as plain Shift. Backspace, Tab,
// Enter and Escape also give a character on key-down, repeats included, but not on release and not
// for Alt+Enter. With Alt held, keys give system-key messages carrying the Alt flag; the flag
// follows the event's modifiers, so releasing Alt itself carries none. F10 is a system key without
// Alt, and a key with no virtual key gives nothing.
INSTANTIATE_TEST_SUITE_P(
    Keys, SdlEventTranslatorTest,
    testing::Values(
        TranslationCase{"LetterDown", Key(SDL_KEYDOWN, SDL_SCANCODE_A, SDLK_a), kSameSize, {{WM_KEYDOWN, 'A', kPressed}}},
        TranslationCase{"LetterRepeat", Key(SDL_KEYDOWN, SDL_SCANCODE_A, SDLK_a, KMOD_NONE, 1), kSameSize,
                        {{WM_KEYDOWN, 'A', kRepeated}}},
        TranslationCase{"LetterUp", Key(SDL_KEYUP, SDL_SCANCODE_A, SDLK_a), kSameSize, {{WM_KEYUP, 'A', kReleased}}},
        TranslationCase{"RightArrow", Key(SDL_KEYDOWN, SDL_SCANCODE_RIGHT, SDLK_RIGHT), kSameSize,
                        {{WM_KEYDOWN, VK_RIGHT, kPressed}}},
        TranslationCase{"RightShiftIsShift", Key(SDL_KEYDOWN, SDL_SCANCODE_RSHIFT, SDLK_RSHIFT, KMOD_RSHIFT),
                        kSameSize, {{WM_KEYDOWN, VK_SHIFT, kPressed}}},
        TranslationCase{"Backspace", Key(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE), kSameSize,
                        {{WM_KEYDOWN, VK_BACK, kPressed}, {WM_CHAR, 8, kPressed}}},
        TranslationCase{"Tab", Key(SDL_KEYDOWN, SDL_SCANCODE_TAB, SDLK_TAB), kSameSize,
                        {{WM_KEYDOWN, VK_TAB, kPressed}, {WM_CHAR, 9, kPressed}}},
        TranslationCase{"KeypadEnter", Key(SDL_KEYDOWN, SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER), kSameSize,
                        {{WM_KEYDOWN, VK_RETURN, kPressed}, {WM_CHAR, 13, kPressed}}},
        TranslationCase{"EscapeRepeat", Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, KMOD_NONE, 1), kSameSize,
                        {{WM_KEYDOWN, VK_ESCAPE, kRepeated}, {WM_CHAR, 27, kRepeated}}},
        TranslationCase{"EscapeUpTypesNothing", Key(SDL_KEYUP, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE), kSameSize,
                        {{WM_KEYUP, VK_ESCAPE, kReleased}}},
        TranslationCase{"AltItselfIsASystemKey", Key(SDL_KEYDOWN, SDL_SCANCODE_LALT, SDLK_LALT, KMOD_LALT),
                        kSameSize, {{WM_SYSKEYDOWN, VK_MENU, kAltPressed}}},
        TranslationCase{"AltReleased", Key(SDL_KEYUP, SDL_SCANCODE_LALT, SDLK_LALT), kSameSize,
                        {{WM_SYSKEYUP, VK_MENU, kReleased}}},
        TranslationCase{"AltWithLetter", Key(SDL_KEYDOWN, SDL_SCANCODE_X, SDLK_x, KMOD_LALT), kSameSize,
                        {{WM_SYSKEYDOWN, 'X', kAltPressed}}},
        TranslationCase{"AltWithEnterTypesNothing", Key(SDL_KEYDOWN, SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_RALT),
                        kSameSize, {{WM_SYSKEYDOWN, VK_RETURN, kAltPressed}}},
        TranslationCase{"AltF4", Key(SDL_KEYDOWN, SDL_SCANCODE_F4, SDLK_F4, KMOD_LALT), kSameSize,
                        {{WM_SYSKEYDOWN, VK_F4, kAltPressed}}},
        TranslationCase{"AltF4Released", Key(SDL_KEYUP, SDL_SCANCODE_F4, SDLK_F4, KMOD_LALT), kSameSize,
                        {{WM_SYSKEYUP, VK_F4, kReleased | kKeyAltHeld}}},
        TranslationCase{"F10IsASystemKey", Key(SDL_KEYDOWN, SDL_SCANCODE_F10, SDLK_F10), kSameSize,
                        {{WM_SYSKEYDOWN, VK_F10, kPressed}}},
        TranslationCase{"PlainF4", Key(SDL_KEYDOWN, SDL_SCANCODE_F4, SDLK_F4), kSameSize,
                        {{WM_KEYDOWN, VK_F4, kPressed}}},
        TranslationCase{"UnknownKey", Key(SDL_KEYDOWN, SDL_SCANCODE_MUTE, SDLK_MUTE), kSameSize, {}}),
    CaseName);

// Text arrives as one character message per character, each with lParam 1. Characters in the
// game's single-byte set come as that byte, so the euro sign comes as 0x80; other characters come
// as their code point, and a control character is dropped.
INSTANTIATE_TEST_SUITE_P(
    Characters, SdlEventTranslatorTest,
    testing::Values(TranslationCase{"Letter", Text("a"), kSameSize, {{WM_CHAR, 'a', 1}}},
                    TranslationCase{"Accented", Text("\xC3\xA9"), kSameSize, {{WM_CHAR, 0xE9, 1}}},
                    TranslationCase{"Euro", Text("\xE2\x82\xAC"), kSameSize, {{WM_CHAR, 0x80, 1}}},
                    TranslationCase{"Several", Text("ok"), kSameSize, {{WM_CHAR, 'o', 1}, {WM_CHAR, 'k', 1}}},
                    TranslationCase{"OutsideTheSetComesAsItsCodePoint", Text("\xE6\x97\xA5"), kSameSize,
                                    {{WM_CHAR, 0x65E5, 1}}},
                    TranslationCase{"ControlCharacterDropped", Text("\xC2\x85"), kSameSize, {}}),
    CaseName);

// Buttons and moves carry the position in lParam and 0 in wParam. With kLetterboxed a window point
// maps to ((x - 160) / 1.5, y / 1.5), since 720 / 480 = 1.5. So (640, 360) gives (320, 240), and
// (100, 360) in the left bar gives (-40, 240), kept negative rather than clamped.
INSTANTIATE_TEST_SUITE_P(
    Mouse, SdlEventTranslatorTest,
    testing::Values(
        TranslationCase{"LeftDown", Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20), kSameSize,
                        {{WM_LBUTTONDOWN, 0, MakeLParam(10, 20)}}},
        TranslationCase{"LeftUp", Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 639, 479), kSameSize,
                        {{WM_LBUTTONUP, 0, MakeLParam(639, 479)}}},
        TranslationCase{"RightDown", Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 5, 6), kSameSize,
                        {{WM_RBUTTONDOWN, 0, MakeLParam(5, 6)}}},
        TranslationCase{"RightUp", Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 5, 6), kSameSize,
                        {{WM_RBUTTONUP, 0, MakeLParam(5, 6)}}},
        TranslationCase{"MiddleIgnored", Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 5, 6), kSameSize, {}},
        TranslationCase{"Move", Motion(100, 200), kSameSize, {{WM_MOUSEMOVE, 0, MakeLParam(100, 200)}}},
        TranslationCase{"ScaledToThePicture", Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 640, 360), kLetterboxed,
                        {{WM_LBUTTONDOWN, 0, MakeLParam(320, 240)}}},
        TranslationCase{"ClickInTheLetterbox", Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 360),
                        kLetterboxed, {{WM_LBUTTONDOWN, 0, MakeLParam(-40, 240)}}},
        TranslationCase{"CapturedDragAboveThePicture", Motion(-30, -20), kSameSize,
                        {{WM_MOUSEMOVE, 0, MakeLParam(-30, -20)}}}),
    CaseName);

// Gaining focus sends app activation before window activation and focus; losing it sends them in
// the opposite order. A resize reports the picture size rather than the window size, the pointer
// entering asks for the cursor as a client-area move, and a shown window gives nothing.
INSTANTIATE_TEST_SUITE_P(
    WindowEvents, SdlEventTranslatorTest,
    testing::Values(
        TranslationCase{"FocusGained", Window(SDL_WINDOWEVENT_FOCUS_GAINED), kSameSize,
                        {{WM_ACTIVATEAPP, 1, 0}, {WM_ACTIVATE, WA_ACTIVE, 0}, {WM_SETFOCUS, 0, 0}}},
        TranslationCase{"FocusLost", Window(SDL_WINDOWEVENT_FOCUS_LOST), kSameSize,
                        {{WM_ACTIVATE, WA_INACTIVE, 0}, {WM_ACTIVATEAPP, 0, 0}}},
        TranslationCase{"Close", Window(SDL_WINDOWEVENT_CLOSE), kSameSize, {{WM_CLOSE, 0, 0}}},
        TranslationCase{"Moved", Window(SDL_WINDOWEVENT_MOVED, 30, 40), kSameSize, {{WM_MOVE, 0, MakeLParam(30, 40)}}},
        TranslationCase{"Resized", Window(SDL_WINDOWEVENT_SIZE_CHANGED, 1280, 720), kLetterboxed,
                        {{WM_SIZE, 0, MakeLParam(640, 480)}}},
        TranslationCase{"Exposed", Window(SDL_WINDOWEVENT_EXPOSED), kSameSize, {{WM_PAINT, 0, 0}}},
        TranslationCase{"PointerEnters", Window(SDL_WINDOWEVENT_ENTER), kSameSize,
                        {{WM_SETCURSOR, kWindow, MakeLParam(HTCLIENT, WM_MOUSEMOVE)}}},
        TranslationCase{"Shown", Window(SDL_WINDOWEVENT_SHOWN), kSameSize, {}}),
    CaseName);

// Runs all events through the same translator, so state from one event reaches the next, and keeps
// only the message numbers.
std::vector<uint32_t> MessageNumbers(SdlEventTranslator& translator, const std::vector<SDL_Event>& events) {
  std::vector<Message> messages;
  for (const SDL_Event& event : events) translator.Translate(event, kSameSize, messages);
  std::vector<uint32_t> numbers;
  for (const Message& message : messages) numbers.push_back(message.message);
  return numbers;
}

// While left Alt is down, the text event for q is dropped and only key messages appear; once Alt
// is released, q types a character again.
TEST(SdlEventTranslatorSequence, TextTypedWithLeftAltHeldIsDropped) {
  SdlEventTranslator translator;
  std::vector<uint32_t> numbers = MessageNumbers(
      translator, {Key(SDL_KEYDOWN, SDL_SCANCODE_LALT, SDLK_LALT, KMOD_LALT),
                   Key(SDL_KEYDOWN, SDL_SCANCODE_Q, SDLK_q, KMOD_LALT), Text("q"),
                   Key(SDL_KEYUP, SDL_SCANCODE_Q, SDLK_q, KMOD_LALT), Key(SDL_KEYUP, SDL_SCANCODE_LALT, SDLK_LALT),
                   Key(SDL_KEYDOWN, SDL_SCANCODE_Q, SDLK_q), Text("q")});
  EXPECT_EQ(numbers, (std::vector<uint32_t>{WM_SYSKEYDOWN, WM_SYSKEYDOWN, WM_SYSKEYUP, WM_SYSKEYUP, WM_KEYDOWN,
                                            WM_CHAR}));
}

TEST(SdlEventTranslatorSequence, TextTypedWithTheRightAltKeyStaysText) {
  // Layouts type characters such as '@' with the right Alt key.
  SdlEventTranslator translator;
  std::vector<uint32_t> numbers =
      MessageNumbers(translator, {Key(SDL_KEYDOWN, SDL_SCANCODE_Q, SDLK_q, KMOD_RALT), Text("@")});
  // The key still counts as a system key, but its text is kept.
  EXPECT_EQ(numbers, (std::vector<uint32_t>{WM_SYSKEYDOWN, WM_CHAR}));
}

TEST(SdlEventTranslatorSequence, KeyEventsKeepTheLockKeysCurrent) {
  SdlEventTranslator translator;
  // The modifiers of any key event set all three lock states, whichever key it is.
  MessageNumbers(translator, {Key(SDL_KEYDOWN, SDL_SCANCODE_CAPSLOCK, SDLK_CAPSLOCK, KMOD_CAPS | KMOD_NUM)});
  EXPECT_TRUE(IsLockKeyOn(VK_CAPITAL));
  EXPECT_TRUE(IsLockKeyOn(VK_NUMLOCK));
  EXPECT_FALSE(IsLockKeyOn(VK_SCROLL));
  // Caps Lock and Num Lock go off because this event's modifiers do not include them.
  MessageNumbers(translator, {Key(SDL_KEYDOWN, SDL_SCANCODE_A, SDLK_a, KMOD_SCROLL)});
  EXPECT_FALSE(IsLockKeyOn(VK_CAPITAL));
  EXPECT_FALSE(IsLockKeyOn(VK_NUMLOCK));
  EXPECT_TRUE(IsLockKeyOn(VK_SCROLL));
  // Lock state outlives the translator, so it is cleared for later tests.
  SetLockKeyOn(VK_SCROLL, false);
}

struct KeyCase {
  SDL_Keycode keycode;
  SDL_Scancode scancode;
  uint8_t expected;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << "scancode " << c.scancode; }

class VirtualKeyTest : public testing::TestWithParam<KeyCase> {};

// Latin letter and punctuation keycodes follow the layout, while the digit row and keycodes
// outside Latin take the key's scancode position; a key with neither maps to 0.
TEST_P(VirtualKeyTest, FollowsTheLayoutForLettersAndPunctuation) {
  EXPECT_EQ(VirtualKeyFromSdl(GetParam().keycode, GetParam().scancode), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, VirtualKeyTest,
    testing::Values(KeyCase{SDLK_a, SDL_SCANCODE_Q, 'A'},                    // AZERTY's A key
                    KeyCase{SDLK_AMPERSAND, SDL_SCANCODE_1, '1'},            // AZERTY's 1 key
                    KeyCase{SDLK_COMMA, SDL_SCANCODE_M, VK_OEM_COMMA},      // AZERTY's comma key
                    KeyCase{SDLK_m, SDL_SCANCODE_SEMICOLON, 'M'},            // AZERTY's M key
                    KeyCase{0x444, SDL_SCANCODE_A, 'A'},                    // a Cyrillic layout's letter
                    KeyCase{0x436, SDL_SCANCODE_SEMICOLON, VK_OEM_1},       // and its punctuation position
                    KeyCase{SDLK_QUOTE, SDL_SCANCODE_APOSTROPHE, VK_OEM_7},
                    KeyCase{SDLK_BACKQUOTE, SDL_SCANCODE_GRAVE, VK_OEM_3},
                    KeyCase{SDLK_KP_0, SDL_SCANCODE_KP_0, VK_NUMPAD0},
                    KeyCase{SDLK_KP_9, SDL_SCANCODE_KP_9, VK_NUMPAD0 + 9},
                    KeyCase{SDLK_F12, SDL_SCANCODE_F12, VK_F12},
                    KeyCase{SDLK_RCTRL, SDL_SCANCODE_RCTRL, VK_CONTROL},
                    KeyCase{SDLK_UNKNOWN, SDL_SCANCODE_UNKNOWN, 0}));

}  // namespace

// With Num Lock on, keypad digits and the period give numpad keys (104 is VK_NUMPAD0 at 96, plus
// 8); with it off they give navigation keys, and plus gives VK_ADD either way.
TEST(SdlEventTranslatorSequence, PadKeysFollowNumLock) {
  struct PadCase {
    SDL_Scancode scancode;
    SDL_Keycode keycode;
    uint8_t withNumLock;
    uint8_t withoutNumLock;
  } cases[] = {
      {SDL_SCANCODE_KP_8, SDLK_KP_8, 104, VK_UP},          {SDL_SCANCODE_KP_0, SDLK_KP_0, 96, VK_INSERT},
      {SDL_SCANCODE_KP_5, SDLK_KP_5, 101, VK_CLEAR},       {SDL_SCANCODE_KP_9, SDLK_KP_9, 105, VK_PRIOR},
      {SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD, 110, VK_DELETE}, {SDL_SCANCODE_KP_PLUS, SDLK_KP_PLUS, VK_ADD, VK_ADD},
  };
  for (const PadCase& c : cases) {
    for (const bool numLock : {true, false}) {
      // Each event gets a fresh translator, so only the Num Lock modifier differs between the two
      // runs.
      SdlEventTranslator translator;
      std::vector<Message> messages;
      translator.Translate(Key(SDL_KEYDOWN, c.scancode, c.keycode, numLock ? KMOD_NUM : KMOD_NONE), kSameSize, messages);
      ASSERT_EQ(messages.size(), 1u) << c.scancode;
      EXPECT_EQ(messages[0].wParam, numLock ? c.withNumLock : c.withoutNumLock) << c.scancode << " " << numLock;
    }
  }
  // Clears the shared Num Lock state so later tests do not depend on the last case.
  SetLockKeyOn(VK_NUMLOCK, false);
}
