// The window-command table: every window id the application answers, one row each, and
// the rows of the menus, the cheat box and the hangar's screens.
#include "screens/CheckupWindow.h"
#include "screens/CitySettingsWindow.h"
#include "screens/ControlsDialog.h"
#include "screens/GraphicsOptionsWindow.h"
#include "screens/KeyboardListWindow.h"
#include "screens/MenuWindow.h"
#include "screens/MessageBoxButtons.h"
#include "screens/SoundOptionsWindow.h"
#include "screens/TextEntryMessageBox.h"
#include "shell/GameApp.h"
#include "screens/CareerWindow.h"

namespace {

// Each id keys one row of the table below; the file error box and the notice box share one answer,
// and every box id here falls in 2009 to 2016.
enum WindowId : int32_t {
  kFileErrorBox = 2009,
  kNoticeBox = 2010,
  kCityErrorBox = 2011,
  kUnrecoverableErrorBox = 2012,
  kSavePromptBox = 2013,
  kQuitPromptBox = 2014,
  kCheatBox = 2015,
  kClosingNoticeBox = 2016,
  kHangarWindow = 2101,
  kCatalogWindow = 2102,
  kMissionLogWindow = 2104,
};

// What the hangar, the catalog and the mission log report when the player leaves them.
constexpr int32_t kHangarChoiceCode = 1;
// The catalog alone reports 3 when the player leaves; AnswerCatalog ignores every other code,
// including the 1 the other two screens use.
constexpr int32_t kCatalogDoneCode = 3;
constexpr int32_t kMissionLogDoneCode = 1;
// The hangar's choices: the screens opened over it, and the exit back to flight.
constexpr int32_t kHangarCatalog = 0;
constexpr int32_t kHangarMissionLog = 1;
constexpr int32_t kHangarInventory = 2;
constexpr int32_t kHangarExit = 99;

// A menu's report: the chosen item's choice number, or the cancel code; -1 for a report
// that is neither.
int32_t MenuChoice(int32_t code, intptr_t value) {
  if (code == kMenuCancelled) return kMenuCancelled;
  if (code != kMenuChosen || value == 0) return -1;
  return *reinterpret_cast<const int32_t*>(value);
}

}  // namespace

// The whole table is assigned at once, so a second call replaces every row; until it runs,
// OnWindowCommand finds no row and answers 0 to everything.
void CGameApp::AddWindowCommandRows() {
  mWindowCommandRows = {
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
      {kQuitPromptBox, &CGameApp::AnswerQuitPrompt},
      {kCheatBox, &CGameApp::AnswerCheatBox},
      {kClosingNoticeBox, &CGameApp::AnswerClosingNotice},
      {kHangarWindow, &CGameApp::AnswerHangar},
      {kCatalogWindow, &CGameApp::AnswerCatalog},
      {kMissionLogWindow, &CGameApp::AnswerMissionLog},
      {KeyboardListWindow::kWindowId, &CGameApp::AnswerKeyboardList},
      {CheckupWindow::kWindowId, &CGameApp::AnswerCheckup},
      {ControlsDialog::kWindowId, &CGameApp::AnswerControlsDialog},
  };
}

// An id with no row gives 0, meaning not handled; the id is not passed on, so each answer knows
// its window only by the row that chose it.
int32_t CGameApp::OnWindowCommand(GraphicWindow* sender, int32_t windowId, int32_t code, intptr_t value) {
  auto row = mWindowCommandRows.find(windowId);
  if (row == mWindowCommandRows.end()) return 0;
  return (this->*row->second)(sender, code, value);
}

int32_t CGameApp::AnswerMainMenu(GraphicWindow*, int32_t code, intptr_t value) {
  return DoMainMenuChoice(MenuChoice(code, value));
}

int32_t CGameApp::AnswerPlayMenu(GraphicWindow*, int32_t code, intptr_t value) {
  return DoGameSettingsChoice(MenuChoice(code, value));
}

// The box counts as closed before the checks, so a cancelled box or a sender that is not a
// text-entry box is still closed, and the answer is 0.
int32_t CGameApp::AnswerCheatBox(GraphicWindow* sender, int32_t code, intptr_t) {
  OnMessageBoxClosed();
  auto* box = dynamic_cast<TextEntryMessageBox*>(sender);
  if (code != kBoxOk || !box) return 0;
  std::string text;
  box->GetText(text);
  return ApplyCheatCode(text);
}

// The value points to the chosen int32_t; a choice of 1, for example, suspends the hangar, hiding
// its window, and enters the mission log mode, and HangarScreen::Resume later shows it again.
int32_t CGameApp::AnswerHangar(GraphicWindow*, int32_t code, intptr_t value) {
  if (code != kHangarChoiceCode || value == 0) return 0;
  switch (*reinterpret_cast<const int32_t*>(value)) {
    case kHangarCatalog: mHangarScreen.Suspend(); return EnterMode(kModeCatalog);
    case kHangarMissionLog: mHangarScreen.Suspend(); return EnterMode(kModeMissionLog);
    case kHangarInventory: mHangarScreen.Suspend(); return EnterMode(kModeInventory);
    case kHangarExit: ExecuteCommand(kCommandLeaveScreen); return 1;
    default: return 0;
  }
}

// Leaving goes through the same leave-screen command that EscapableScreen binds to Escape.
int32_t CGameApp::AnswerCatalog(GraphicWindow*, int32_t code, intptr_t) {
  if (code != kCatalogDoneCode) return 0;
  ExecuteCommand(kCommandLeaveScreen);
  return 1;
}

int32_t CGameApp::AnswerMissionLog(GraphicWindow*, int32_t code, intptr_t) {
  if (code != kMissionLogDoneCode) return 0;
  ExecuteCommand(kCommandLeaveScreen);
  return 1;
}
