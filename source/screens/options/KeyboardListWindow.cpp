/*
 * A modal list of keyboard bindings in two side-by-side text lists, commands and their keys. The
 * two lists are kept on the same top line and selection through Follow. AddBindings fills one row
 * per listed command. mBusy makes DoCommand ignore the list notifications caused by filling. OK or
 * Escape sends kOkReport to the notify receiver and then closes the window.
 */
#include "screens/options/KeyboardListWindow.h"

#include <set>

#include "Drovane/graphics/BackBuffer.h"
#include "Drovane/text/LanguageStrings.h"
#include "Drovane/toolkit/DispatchBracket.h"
#include "Drovane/toolkit/CommandReceiver.h"
#include "Drovane/toolkit/TextListWindow.h"
#include "Drovane/toolkit/TextWindow.h"
#include "StringIds.h"
#include "game/GameCommandId.h"
#include "platform/input/VirtualKeys.h"
#include "screens/options/CommandAndKeyNames.h"
#include "screens/options/ControlsColors.h"
#include "screens/dialogs/SoundPushButton.h"

using platform::Rect;

namespace {

constexpr const char* kPicture = "menu4.bmp";
constexpr const char* kButtonPicture = "button.bmp";
constexpr int32_t kCommandColumnId = 3;
constexpr int32_t kKeysColumnId = 4;
constexpr int32_t kOkId = 1;

constexpr Rect kTitle{112, 40, 398, 69};
constexpr Rect kCommandHeading{64, 98, 220, 116};
constexpr Rect kKeysHeading{220, 98, 446, 116};
constexpr Rect kCommandColumn{64, 116, 220, 326};
constexpr Rect kKeysColumn{220, 116, 446, 326};
constexpr int32_t kOkLeft = 354, kOkTop = 364;

constexpr int32_t kTitleFontHeight = 28;
constexpr int32_t kListFontHeight = 14;
constexpr uint32_t kHeadingFontFlags = 1;
constexpr uint32_t kLineColour = 0x000040;      // navy
constexpr uint32_t kSelectedColour = 0xC5C5EF;  // lavender
constexpr int32_t kListFillIndex = 189;

// Modifier flags tested in AppendKeyText.
constexpr int32_t kShiftBit = 1, kControlBit = 2, kAltBit = 4;

}  // namespace

KeyboardListWindow::KeyboardListWindow(GraphicWindow* parent, CommandReceiver* notify)
    : GraphicWindow(kPicture, {0, 0, 1, 1}, kWindowId, parent, notify, 1, defaultTransparentIndex) {}

int32_t KeyboardListWindow::Initialize() {
  GraphicWindow::Initialize();
  AddTexts();
  // Only the keys column gets scroll bars; the commands column follows its top line through
  // Follow.
  mCommands = AddColumn(kCommandColumn, kCommandColumnId);
  mKeys = AddColumn(kKeysColumn, kKeysColumnId);
  mKeys->AddScrollBars(1, 0, nullptr);
  mKeys->FitHeightToLines();
  auto* ok = new SoundPushButton({kOkLeft, kOkTop, kOkLeft + 1, kOkTop + 1}, kOkId, this, kButtonPicture, this, 1);
  ok->SetCaption(LocalizedString(kStringKeyboardControlsOk));
  ok->SetCaptionColors(&ControlsTextColor, &ControlsHighlightColor);
  ok->Initialize();
  AddToModalList(this);
  AddToInputList(this);
  mBusy = false;
  return 1;
}

void KeyboardListWindow::AddTexts() {
  auto* title = new TextWindow(kTitle, 0, kStringKeyboardControls, this, this, 1);
  title->SetFontAttributes(kTitleFontHeight, 0, 0);
  title->SetTextOptions(kTextCenter);
  title->SetTextColor(&ControlsHighlightColor);
  // Centres the title horizontally while keeping its top.
  title->MoveTo((Width() - title->Width()) / 2, kTitle.top);
  for (const auto& [rect, string] :
       {std::pair{kCommandHeading, kStringCommandHeading}, std::pair{kKeysHeading, kStringKeysHeading}}) {
    auto* heading = new TextWindow(rect, 0, static_cast<int32_t>(string), this, this, 1);
    heading->SetFontAttributes(kListFontHeight, 0, kHeadingFontFlags);
    heading->SetTextColor(&kLineColour);
  }
}

TextListWindow* KeyboardListWindow::AddColumn(const Rect& rect, int32_t id) {
  auto* column = new TextListWindow(rect, id, this, this, 1);
  column->Initialize();
  column->SetFontAttributes(kListFontHeight, 0, 0);
  column->SetColors(&kLineColour, &kSelectedColour);
  column->SetFillColors(kListFillIndex, -1);
  column->FitHeightToLines();
  return column;
}

// The set yields each command in range once, in ascending order, however many bindings it has. A
// command bound only on other devices still gets a row, with an empty keys text.
void KeyboardListWindow::AddBindings(const KeyBindingList& list) {
  mBusy = true;
  std::set<int32_t> commands;
  for (const KeyBinding& binding : list)
    if (binding.command >= kFirstListedCommand && binding.command <= kLastListedCommand) commands.insert(binding.command);
  for (int32_t command : commands) {
    std::string keys;
    int32_t n = 0;
    for (const KeyBinding& binding : list)
      if (binding.command == command && binding.device == kKeyboardDevice)
        AppendKeyText(keys, binding.control, binding.modifiers, n++);
    // Both rows are appended at the end, so row i in one column belongs with row i in the other.
    if (mCommands) mCommands->InsertItem(GetCommandName(command), -1);
    if (mKeys) mKeys->InsertItem(keys, -1);
  }
  mBusy = false;
}

std::string KeyboardListWindow::GetCommandName(int32_t command) {
  return LocalizedString(CommandNameString(command));
}

// Modifiers are always written in the order Control, Alt, Shift, with the joiner between them and
// before the key name. So modifiers 3 gives Control, joiner, Shift, joiner, key.
void KeyboardListWindow::AppendKeyText(std::string& text, int32_t key, int32_t modifiers, int32_t n) {
  if (n != 0) text += LocalizedString(kStringKeySeparator);
  const std::string joiner = LocalizedString(kStringKeyJoiner);
  bool any = false;
  const auto add = [&](uint32_t stringId) {
    if (any) text += joiner;
    text += LocalizedString(stringId);
    any = true;
  };
  if (modifiers & kControlBit) add(kStringControlKey);
  if (modifiers & kAltBit) add(kStringAltKey);
  if (modifiers & kShiftBit) add(kStringShiftKey);
  if (any) text += joiner;
  text += LocalizedString(KeyNameString(key));
}

int32_t KeyboardListWindow::DoCommand(GraphicWindow* sender, int32_t senderId, int32_t code, intptr_t) {
  // Returns 0 while filling, so rows inserted by AddBindings do not drive Follow.
  if (mBusy) return 0;
  if (senderId == kCommandColumnId && sender == mCommands && mKeys) {
    Follow(*mCommands, *mKeys, code);
  } else if (senderId == kKeysColumnId && sender == mKeys && mCommands) {
    Follow(*mKeys, *mCommands, code);
  } else if (senderId == kOkId && code == kControlChanged) {
    ReportOkAndClose();
  }
  return 1;
}

// Escape closes the listing as its only button does, as in every modal dialog.
int32_t KeyboardListWindow::OnKeyDown(uint32_t key, uint32_t) {
  if (key == platform::VK_ESCAPE) ReportOkAndClose();
  return 1;
}

void KeyboardListWindow::ReportOkAndClose() {
  // The opener may close windows while it hears the report: deletions wait for its end.
  DispatchBracket bracket;
  // The report goes out before Close, while the window still exists.
  if (mpNotify) mpNotify->DoCommand(this, kWindowId, kOkReport, 0);
  Close();
}

// Both columns show and select the same rows.
void KeyboardListWindow::Follow(TextListWindow& from, TextListWindow& to, int32_t code) {
  // A value is set only when it differs. If the set notifies back, the columns already match and
  // the echo changes nothing.
  if (code == kListTopLineChanged && to.GetTopLine() != from.GetTopLine()) to.SetTopLine(from.GetTopLine());
  if (code == kControlChanged && to.GetSelection() != from.GetSelection()) to.SetSelection(from.GetSelection());
}
