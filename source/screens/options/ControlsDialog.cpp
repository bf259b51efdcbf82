/*
 * Builds the controls dialog and answers its children. Initialize makes the keyboard and joystick
 * panels, with the joystick panel hidden, then the two lists, the instructions and four buttons.
 * It fills both lists, clears mInitializing so DoCommand starts answering, shows the panel for the
 * selection and becomes modal. Bindings arrive through SetBindings and are split into editable and
 * fixed sets. Edits change mEditable only, and SaveBindings writes it. Child events reach
 * DoCommand by sender id; OK, Cancel and Esc go back to the opener through Report.
 */
#include "screens/options/ControlsDialog.h"

#include "Drovane/input/JoystickManager.h"
#include "Drovane/text/LanguageStrings.h"
#include "Drovane/toolkit/DispatchBracket.h"
#include "Drovane/toolkit/TextListWindow.h"
#include "Drovane/toolkit/TextWindow.h"
#include "StringIds.h"
#include "game/GameCommandId.h"
#include "game/KeyBindingFile.h"
#include "platform/input/VirtualKeys.h"
#include "screens/dialogs/SoundPushButton.h"
#include "screens/options/CommandAndKeyNames.h"
#include "screens/options/ControlsColors.h"
#include "screens/options/JoystickPanel.h"
#include "screens/options/KeyboardListWindow.h"
#include "screens/options/KeyboardPanel.h"

using platform::Rect;

namespace {

constexpr const char* kPicture = "input.bmp";
constexpr const char* kButtonPicture = "button.bmp";

constexpr Rect kKeyboardPanelAt{40, 26, 41, 27};
constexpr Rect kJoystickPanelAt{210, 10, 211, 11};
constexpr Rect kDeviceListRect{32, 240, 294, 334};
constexpr Rect kCommandListRect{302, 240, 560, 334};
constexpr Rect kInstructionsRect{32, 328, 294, 414};
constexpr int32_t kFontHeight = 16;
// Two steps down the grey ramp from the mid grey at 51, so the orange lines read (5.5 to 1
// rather than 3.6).
constexpr int32_t kListFillIndex = 49;

}  // namespace

ControlsDialog::ControlsDialog(GraphicWindow* parent, CommandReceiver* notify)
    : GraphicWindow(kPicture, {0, 0, 1, 1}, kWindowId, parent, notify, 1, defaultTransparentIndex) {}

ControlsDialog::~ControlsDialog() = default;

int32_t ControlsDialog::Initialize() {
  GraphicWindow::Initialize();
  mpKeyboard = new KeyboardPanel(kKeyboardPanelAt, kKeyboardPanelId, this, this, 1);
  mpKeyboard->Initialize();
  mpJoystick = new JoystickPanel(kJoystickPanelAt, kJoystickPanelId, this, this, 1);
  mpJoystick->Initialize();
  // The joystick panel starts hidden, with its image destroyed, until Refresh picks a joystick
  // device.
  HideJoystick();
  CreateChildren();
  FillDeviceList();
  FillCommandList();
  // Cleared only after the children are made and the lists filled. Until then DoCommand returns 0
  // to any event they send.
  mInitializing = 0;
  // Shows the panel for the current device and command, if both lists have a selection. There is
  // no earlier panel to cover, so no background patch is drawn.
  Refresh(false);
  AddToModalList(this);
  AddToInputList(this);
  return 1;
}

void ControlsDialog::CreateChildren() {
  mpDevices = CreateList(kDeviceListRect, kDeviceListId);
  mpCommands = CreateList(kCommandListRect, kCommandListId);
  mpInstructions = new TextWindow(kInstructionsRect, kInstructionsId, kStringControlsInstructions, this, this, 1);
  mpInstructions->SetFontAttributes(kFontHeight, 0, 0);
  mpInstructions->SetTextColor(&ControlsHighlightColor);
  mpInstructions->FitHeightToLines();
  CreateButton(326, 380, kOkId, kStringButtonOk);
  CreateButton(444, 380, kCancelId, kStringButtonCancel);
  CreateButton(326, 346, kListAllId, kStringListAll);
  CreateButton(444, 346, kDefaultsId, kStringDefaults);
}

TextListWindow* ControlsDialog::CreateList(const Rect& rect, int32_t id) {
  auto* list = new TextListWindow(rect, id, this, this, 1);
  list->Initialize();
  list->SetFontAttributes(kFontHeight, 0, 0);
  list->SetColors(&ControlsTextColor, &ControlsHighlightColor);
  list->SetFillColors(kListFillIndex, -1);
  list->AddScrollBars(1, 0, nullptr);
  list->FitHeightToLines();
  return list;
}

void ControlsDialog::CreateButton(int32_t left, int32_t top, int32_t id, uint32_t stringId) {
  auto* button = new SoundPushButton({left, top, left + 1, top + 1}, id, this, kButtonPicture, this, 1);
  button->SetCaption(LocalizedString(stringId));
  button->SetCaptionColors(&ControlsTextColor, &ControlsHighlightColor);
  button->Initialize();
}

void ControlsDialog::FillDeviceList() {
  mDeviceRows.clear();
  mpDevices->RemoveAllItems();
  // Row 0 is the keyboard. Joystick n gets device n + 1, so the second joystick is device 2.
  // mDeviceRows runs parallel to the list rows, which is how SelectedDevice maps a row to a
  // device.
  mDeviceRows.push_back({LocalizedString(kStringKeyboard), kKeyboardDevice});
  for (int32_t n = 0; n < gJoystickManager.Count(); ++n) {
    std::string name;
    gJoystickManager.GetDeviceName(n, name);
    mDeviceRows.push_back({name, n + 1});
  }
  for (const DeviceRow& row : mDeviceRows) mpDevices->InsertItem(row.text, -1);
}

void ControlsDialog::FillCommandList() {
  mCommandRows.clear();
  mpCommands->RemoveAllItems();
  // The range is inclusive. Each row index matches its position in mCommandRows, which
  // SelectedCommand relies on.
  for (int32_t command = kFirstBindableCommand; command <= kLastBindableCommand; ++command) {
    mCommandRows.push_back({LocalizedString(CommandNameString(command)), command});
    mpCommands->InsertItem(mCommandRows.back().text, -1);
  }
}

void ControlsDialog::SetBindings(const KeyBindingList& list) {
  // Each binding is appended to one set by its command; entries already in the sets stay.
  for (const KeyBinding& binding : list) (IsBindableCommand(binding.command) ? mEditable : mFixed).push_back(binding);
  Refresh(false);
}

bool ControlsDialog::SaveBindings() { return SaveKeyBindings(mEditable); }

int32_t ControlsDialog::DoCommand(GraphicWindow*, int32_t senderId, int32_t code, intptr_t value) {
  // Events that arrive while Initialize runs are ignored.
  if (mInitializing) return 0;
  switch (senderId) {
    case kOkId: Report(kWindowOk); return 1;
    case kCancelId: Report(kWindowCancel); return 1;
    case kDefaultsId: RestoreDefaults(); return 1;
    case kKeyboardPanelId: return OnKeyboardPanelEvent(code, value);
    case kJoystickPanelId: return OnJoystickPanelEvent(code, value);
    case kDeviceListId:
    case kCommandListId:
      if (code != kControlChanged) return 0;
      // A device change may swap one panel for the other, so the panel area is patched first. A
      // command change only recolours the panel that is shown.
      Refresh(senderId == kDeviceListId);
      return 1;
    case kListAllId: OpenListing(); return 1;
    case KeyboardListWindow::kWindowId:
      if (code != KeyboardListWindow::kOkReport) return 0;
      // The listing's OK makes the dialog visible again and redraws it fully.
      mVisible = 1;
      SetDirty(1, 1);
      return 1;
    default: return 0;
  }
}

// The opener may close the dialog while it hears the report: deletions wait for its end.
void ControlsDialog::Report(int32_t code) {
  DispatchBracket bracket;
  Notify(code, 0);
}

void ControlsDialog::RestoreDefaults() {
  mEditable.clear();
  // Only the editable set is replaced; the fixed bindings stay. Edited marks the dialog modified
  // and refreshes the panel.
  MakeDefaultKeyBindings(mEditable);
  Edited();
}

// The listing shows in the dialog's place: the dialog is neither drawn nor given keys until
// the listing's OK.
void ControlsDialog::OpenListing() {
  // The listing is a child of the dialog's parent but reports to this dialog, so its OK arrives in
  // DoCommand under KeyboardListWindow::kWindowId.
  auto* listing = new KeyboardListWindow(mpParent, this);
  listing->Initialize();
  if (mpParent) listing->CenterInRect(*mpParent);
  listing->AddBindings(mEditable);
  listing->AddBindings(mFixed);
  mVisible = 0;
}

int32_t ControlsDialog::OnKeyDown(uint32_t key, uint32_t) {
  // While the listing is up, keys are left unhandled. Otherwise every key is consumed, and Esc
  // reports only when there is a notify target.
  if (!mVisible) return 0;
  if (key == platform::VK_ESCAPE && mpNotify) Report(kWindowCancel);
  return 1;
}
