/*
 * Tests how the keyboard listing builds its texts and rows, how its two columns move together and
 * how it closes. SetUp writes the background picture and a root window. Open builds the window
 * over that root and adds each binding list in turn. A small string table gives every command and
 * key name the tests use.
 */
#include "screens/options/KeyboardListWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Drovane/toolkit/ContainerWindow.h"
#include "Drovane/toolkit/TextListWindow.h"
#include "StringIds.h"
#include "game/GameCommandId.h"
#include "platform/input/VirtualKeys.h"
#include "screens/ScreensFixture.h"
#include "screens/options/CommandAndKeyNames.h"

using platform::Rect;

namespace {

constexpr int32_t kF1 = 0x70, kQ = 0x51, kUp = 0x26, kX = 0x58;
// Modifier bits as AppendKeyText reads them.
constexpr int32_t kShift = 1, kControl = 2, kAlt = 4;

// Keyboard bindings have device 0; joystick bindings have device 1, with the control number in the
// key field.
KeyBinding KeyEntry(int32_t command, int32_t key, int32_t modifiers = 0) { return {0, command, key, modifiers, 0, 0}; }
KeyBinding StickEntry(int32_t command, int32_t control) { return {1, command, control, 0, 0, 0}; }

class KeyboardListWindowTest : public ScreensFixture {
protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    // The background is written at the 510 by 410 size the golden test expects of the window.
    WritePlainBitmap("menu4.bmp", 510, 410, 21);
    root = std::make_unique<ContainerWindow>(Rect{0, 0, 640, 480}, 0, &screen, nullptr, 1);
    manager.SetRootWindow(root.get());
  }
  void TearDown() override {
    manager.SetRootWindow(nullptr);
    root.reset();
    ScreensFixture::TearDown();
  }
  KeyboardListWindow* Open(const std::vector<KeyBindingList>& lists) {
    auto* window = new KeyboardListWindow(root.get(), &owner);
    window->Initialize();
    window->CenterInRect(*root);
    for (const KeyBindingList& list : lists) window->AddBindings(list);
    return window;
  }
  // The column's item texts, one per row.
  static std::vector<std::string> Lines(const TextListWindow& column) { return column.mItems; }

  CBackBuffer screen{640, 480};
  std::unique_ptr<ContainerWindow> root;
  RecordingReceiver owner;
  ScopedStringTable names{{{CommandNameString(1), "Fire missile"},
                           {CommandNameString(6), "Rotate left"},
                           {CommandNameString(8), "Move forward"},
                           {CommandNameString(9), "Move backward"},
                           {kStringKeySeparator, ", "},
                           {kStringKeyJoiner, "-"},
                           {kStringControlKey, "Control"},
                           {kStringAltKey, "Alt"},
                           {kStringShiftKey, "Shift"},
                           {KeyNameString(kF1), "F1"},
                           {KeyNameString(kQ), "Q"},
                           {KeyNameString(kUp), "Up"},
                           {KeyNameString(kX), "X"}}};
};

// The index n puts the separator before every key but the first. Modifiers come out in the order
// Control, Alt, Shift whatever the bit order, so Shift | Alt | Control on Q gives
// Control-Alt-Shift-Q.
TEST_F(KeyboardListWindowTest, KeyTextsJoinModifiersInTheirOrderAndSeparateKeys) {
  struct Case {
    std::vector<std::pair<int32_t, int32_t>> keys;  // key, modifiers
    const char* text;
  } cases[] = {
      {{{kF1, kControl | kAlt}, {kQ, 0}}, "Control-Alt-F1, Q"},
      {{{kQ, kShift | kAlt | kControl}}, "Control-Alt-Shift-Q"},
      {{{kQ, kShift}}, "Shift-Q"},
      {{{kUp, 0}, {kX, 0}}, "Up, X"},
  };
  for (const Case& c : cases) {
    std::string text;
    for (size_t n = 0; n < c.keys.size(); ++n)
      KeyboardListWindow::AppendKeyText(text, c.keys[n].first, c.keys[n].second, static_cast<int32_t>(n));
    EXPECT_EQ(text, c.text);
  }
}

TEST_F(KeyboardListWindowTest, RowsFollowCommandOrderPerListAndJoystickOnlyCommandsHaveNoKeys) {
  // The controls dialog's editable list, then its fixed one; the cheat box's command and none
  // are not listed.
  const KeyBindingList editable = {KeyEntry(kCommandMoveBackward, kX), KeyEntry(kCommandMoveForward, kUp),
                                   StickEntry(kCommandRotateLeft, 0), KeyEntry(kCommandMoveForward, kX),
                                   KeyEntry(kCommandCheatBox, kQ)};
  const KeyBindingList fixed = {KeyEntry(kCommandLeaveScreen, kF1, kControl | kAlt), KeyEntry(kCommandMoveForward, kQ),
                                KeyEntry(kCommandNone, kQ)};
  // Each list's rows come in command order, and the keys for one command join in list order, so
  // Move forward shows Up, X. The joystick-only Rotate left row has an empty key text. The fixed
  // list's rows follow the editable list's and repeat Move forward.
  KeyboardListWindow* window = Open({editable, fixed});
  EXPECT_EQ(Lines(*window->CommandColumn()),
            (std::vector<std::string>{"Rotate left", "Move forward", "Move backward", "Fire missile", "Move forward"}));
  EXPECT_EQ(Lines(*window->KeysColumn()), (std::vector<std::string>{"", "Up, X", "X", "Control-Alt-F1", "Q"}));
}

TEST_F(KeyboardListWindowTest, TheColumnsSelectAndScrollAsOneTable) {
  KeyBindingList list;
  // Forty rows are more than the columns show at once, so selecting row 30 has to scroll.
  for (int32_t command = kFirstListedCommand; command < kFirstListedCommand + 40; ++command)
    list.push_back(KeyEntry(command, kQ));
  KeyboardListWindow* window = Open({list});
  TextListWindow& commands = *window->CommandColumn();
  TextListWindow& keys = *window->KeysColumn();
  EXPECT_EQ(commands.GetSelection(), 0);
  EXPECT_EQ(keys.GetSelection(), 0);
  // A selection set in either column appears in the other, and so does scrolling.
  commands.SetSelection(5);
  EXPECT_EQ(keys.GetSelection(), 5);
  keys.SetSelection(30);
  EXPECT_EQ(commands.GetSelection(), 30);
  EXPECT_GT(keys.GetTopLine(), 0);
  EXPECT_EQ(commands.GetTopLine(), keys.GetTopLine());
  keys.ScrollToTop();
  EXPECT_EQ(commands.GetTopLine(), 0);
  EXPECT_TRUE(owner.commands.empty());
}

TEST_F(KeyboardListWindowTest, OkAndEscapeReportToTheOpenerAndTheWindowGoes) {
  // A fresh window is opened for each way out. Both ways send the opener one kOkReport with the
  // window's id and destroy the window.
  for (const bool escape : {false, true}) {
    owner.commands.clear();
    KeyboardListWindow* window = Open({{KeyEntry(kCommandMoveForward, kUp)}});
    if (escape) {
      manager.OnKeyDown(platform::VK_ESCAPE, 0);
    } else {
      GraphicWindow* ok = window->FindChild(1);
      ASSERT_NE(ok, nullptr);
      int32_t x = ok->Width() / 2, y = ok->Height() / 2;
      ok->GetRootWindow(&x, &y);
      manager.OnMouseDown(x, y, 1);
      manager.OnMouseUp(x, y, 1);
    }
    ASSERT_EQ(owner.commands.size(), 1u) << (escape ? "Escape" : "OK");
    EXPECT_EQ(owner.commands[0].id, KeyboardListWindow::kWindowId);
    EXPECT_EQ(owner.commands[0].code, KeyboardListWindow::kOkReport);
    EXPECT_FALSE(GraphicWindow::IsValidWindow(window));
  }
}

}  // namespace
