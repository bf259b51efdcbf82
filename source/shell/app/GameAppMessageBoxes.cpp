// The application's message boxes: their look by screen, opening and counting them, and
// the system report.
#include "Drovane/text/LanguageStrings.h"
#include "Drovane/debug/SystemReport.h"
#include "Drovane/toolkit/ContainerWindow.h"
#include "StringIds.h"
#include "screens/dialogs/MessageBoxButtons.h"
#include "screens/dialogs/MessageBoxWindow.h"
#include "screens/dialogs/TextEntryMessageBox.h"
#include "shell/app/GameApp.h"
#include "shell/app/GameAppModes.h"
#include "shell/app/GameAppWindows.h"
#include "shell/modes/MessageBoxIds.h"
#include "shell/modes/MessageBoxLook.h"

namespace {

constexpr int32_t kAddToParent = 1;
constexpr int32_t kCloseOnAnswer = 1;
constexpr const char* kCheatFieldBackground = "MBoxCht.bmp";

// Colours the box, builds it and centres it in the root.
void OpenBox(MessageBoxWindow& box, const MessageBoxLook& look, const GraphicWindow& root) {
  // Colours are set before Initialize builds the box, and centring comes last, since the box is
  // created with an empty rectangle.
  box.SetTextColor(&look.textColor);
  box.SetButtonColors(&look.buttonCaptionColor, &look.buttonPressedCaptionColor);
  box.Initialize();
  box.CenterInRect(root);
}

}  // namespace

MessageBoxWindow* CGameApp::ShowMessageBox(int32_t windowId, const std::string& text, uint32_t buttons) {
  // The application itself receives this box's answer.
  MessageBoxWindow* box = OpenMessageBox(windowId, text, buttons, this);
  if (!box) return nullptr;
  // Each box opened here is counted, and OnMessageBoxClosed lowers the count, never below 0. A box
  // that could not be opened is not counted.
  ++Windows().mOpenBoxCount;
  return AskInSystemBoxUnlessDrawn(box, text, buttons);
}

MessageBoxWindow* CGameApp::OpenMessageBox(int32_t windowId, const std::string& text, uint32_t buttons,
                                           CommandReceiver* answerTo) {
  if (!Windows().mpRootWindow) return nullptr;
  // The look depends on the current mode and the hangar's day flag.
  const MessageBoxLook& look = MessageBoxLookFor(CurrentMode(), Modes().mpHangarDayFlag);
  // answerTo receives the pressed button, as BoxAnswer does in AskToReplaceFile.
  auto* box = new MessageBoxWindow({0, 0, 0, 0}, buttons, text, windowId, Windows().mpRootWindow, answerTo,
                                   kAddToParent, kCloseOnAnswer, look.boxBitmap, look.buttonBitmap, look.stripBitmap);
  OpenBox(*box, look, *Windows().mpRootWindow);
  return box;
}

MessageBoxWindow* CGameApp::ShowStringMessage(int32_t windowId, int32_t stringId, uint32_t buttons) {
  return ShowMessageBox(windowId, LocalizedString(static_cast<uint32_t>(stringId)), buttons);
}

int32_t CGameApp::ShowTextEntryBox() {
  if (!Windows().mpRootWindow) return 0;
  // This box always takes the default look, whatever the mode.
  const MessageBoxLook& look = DefaultMessageBoxLook();
  auto* box = new TextEntryMessageBox({0, 0, 0, 0}, kBoxOk | kBoxCancel, kStringCheatPrompt, "", kCheatBox,
                                      Windows().mpRootWindow, this, kAddToParent, kCloseOnAnswer, kCheatFieldBackground,
                                      look.boxBitmap, look.buttonBitmap, look.stripBitmap);
  OpenBox(*box, look, *Windows().mpRootWindow);
  // The box is counted like those of ShowMessageBox; the method returns 1 once it is open, and 0
  // when there is no root.
  ++Windows().mOpenBoxCount;
  return 1;
}

void CGameApp::OnMessageBoxClosed() {
  if (Windows().mOpenBoxCount > 0) --Windows().mOpenBoxCount;
}

// The report is built anew on each call and shown with only an OK button.
void CGameApp::ShowSystemInfo() { ShowMessageBox(kNoticeBox, BuildSystemReport(), kBoxOk); }
