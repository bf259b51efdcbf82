// The window-command table: every window id the application answers, one row each, and
// the rows of the menus, the cheat box and the hangar's screens.
#include "screens/dialogs/MessageBoxButtons.h"
#include "screens/dialogs/TextEntryMessageBox.h"
#include "screens/hangar/CareerWindow.h"
#include "screens/hangar/CatalogWindow.h"
#include "screens/hangar/CheckupWindow.h"
#include "screens/hangar/HangarWindow.h"
#include "screens/hangar/MissionLogWindow.h"
#include "screens/menus/MenuWindow.h"
#include "screens/options/CitySettingsWindow.h"
#include "screens/options/ControlsDialog.h"
#include "screens/options/GraphicsOptionsWindow.h"
#include "screens/options/KeyboardListWindow.h"
#include "screens/options/SoundOptionsWindow.h"
#include "shell/app/GameApp.h"
#include "shell/app/GameAppModes.h"
#include "shell/app/GameAppWindows.h"
#include "shell/commands/CommandTable.h"
#include "shell/modes/MessageBoxIds.h"

namespace {

// A menu's report: the chosen item's choice number, or the cancel code; -1 for a report
// that is neither.
int32_t MenuChoice(int32_t code, intptr_t value) {
  // A cancel passes through unchanged. A chosen item must carry a non-zero value, which is read as
  // a pointer to the item's int32_t choice number.
  if (code == kMenuCancelled) return kMenuCancelled;
  if (code != kMenuChosen || value == 0) return -1;
  return *reinterpret_cast<const int32_t*>(value);
}

}  // namespace

// The map holds one row per window id; calling this again replaces the whole table.
void CGameApp::AddWindowCommandRows() {
  Windows().mWindowCommandRows = {
      {kMainMenuWindowId, &CGameApp::AnswerMainMenu},
      {kPlayMenuWindowId, &CGameApp::AnswerPlayMenu},
      {GraphicsOptionsWindow::kWindowId, &CGameApp::AnswerGraphicsOptions},
      {SoundOptionsWindow::kWindowId, &CGameApp::AnswerSoundOptions},
      {kCareerWindowId, &CGameApp::AnswerCareerWindow},
      {CitySettingsWindow::kWindowId, &CGameApp::AnswerCitySettings},
      {kFileErrorBox, &CGameApp::AnswerNoticeBox},
      {kNoticeBox, &CGameApp::AnswerNoticeBox},
      {kCityErrorBox, &CGameApp::AnswerCityErrorBox},
      {kUnrecoverableErrorBox, &CGameApp::AnswerUnrecoverableErrorBox},
      {kSavePromptBox, &CGameApp::AnswerSavePrompt},
      {kStrandedBox, &CGameApp::AnswerStrandedBox},
      {kQuitPromptBox, &CGameApp::AnswerQuitPrompt},
      {kCheatBox, &CGameApp::AnswerCheatBox},
      {kClosingNoticeBox, &CGameApp::AnswerClosingNotice},
      {kHangarWindowId, &CGameApp::AnswerHangar},
      {CatalogWindow::kWindowId, &CGameApp::AnswerCatalog},
      {kMissionLogWindowId, &CGameApp::AnswerMissionLog},
      {KeyboardListWindow::kWindowId, &CGameApp::AnswerKeyboardList},
      {CheckupWindow::kWindowId, &CGameApp::AnswerCheckup},
      {ControlsDialog::kWindowId, &CGameApp::AnswerControlsDialog},
  };
}

int32_t CGameApp::OnWindowCommand(GraphicWindow* sender, int32_t windowId, int32_t code, intptr_t value) {
  // An id with no row returns 0. A listed id calls its member function on this app, with the
  // sender, code and value unchanged.
  auto row = Windows().mWindowCommandRows.find(windowId);
  if (row == Windows().mWindowCommandRows.end()) return 0;
  return (this->*row->second)(sender, code, value);
}

int32_t CGameApp::AnswerMainMenu(GraphicWindow*, int32_t code, intptr_t value) {
  // Reports that are neither a choice nor a cancel arrive as -1, and DoMainMenuChoice decides what
  // to do with that.
  return DoMainMenuChoice(MenuChoice(code, value));
}

int32_t CGameApp::AnswerPlayMenu(GraphicWindow*, int32_t code, intptr_t value) {
  return DoGameSettingsChoice(MenuChoice(code, value));
}

int32_t CGameApp::AnswerCheatBox(GraphicWindow* sender, int32_t code, intptr_t) {
  // The box is counted as closed before the checks, so a cancelled or mismatched box still lowers
  // the open count. Only OK from a text-entry box applies its text.
  OnMessageBoxClosed();
  auto* box = dynamic_cast<TextEntryMessageBox*>(sender);
  if (code != kBoxOk || !box) return 0;
  std::string text;
  box->GetText(text);
  return ApplyCheatCode(text);
}

int32_t CGameApp::AnswerHangar(GraphicWindow*, int32_t code, intptr_t value) {
  // Only the hangar choice code with a non-zero value is handled. The hangar screen is suspended
  // before each of the three screens is entered over it, and the result of EnterMode is returned.
  // Exit goes through the leave-screen command.
  if (code != kHangarChoiceCode || value == 0) return 0;
  switch (*reinterpret_cast<const int32_t*>(value)) {
    case kHangarCatalog: Modes().mHangarScreen.Suspend(); return EnterMode(kModeCatalog);
    case kHangarMissionLog: Modes().mHangarScreen.Suspend(); return EnterMode(kModeMissionLog);
    case kHangarInventory: Modes().mHangarScreen.Suspend(); return EnterMode(kModeInventory);
    case kHangarExit: ExecuteCommand(kCommandLeaveScreen); return 1;
    default: return 0;
  }
}

int32_t CGameApp::AnswerCatalog(GraphicWindow*, int32_t code, intptr_t) {
  // Any report other than done is left unanswered and returns 0.
  if (code != CatalogWindow::kDoneReport) return 0;
  ExecuteCommand(kCommandLeaveScreen);
  return 1;
}

int32_t CGameApp::AnswerMissionLog(GraphicWindow*, int32_t code, intptr_t) {
  // As with the catalog, only the done code leaves the screen.
  if (code != kMissionLogDoneCode) return 0;
  ExecuteCommand(kCommandLeaveScreen);
  return 1;
}
