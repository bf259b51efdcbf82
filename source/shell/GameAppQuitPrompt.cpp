// The window commands the application answers: the menus' and option windows' reports, the
// quit and save questions, the notice boxes and the boxes' count.
#include <vector>

#include "Drovane/toolkit/ContainerWindow.h"
#include "Drovane/toolkit/DispatchBracket.h"
#include "screens/MenuWindow.h"
#include "screens/MessageBoxButtons.h"
#include "game/career/GameState.h"
#include "shell/FileErrors.h"
#include "shell/GameApp.h"
#include "shell/SaveGameFile.h"

namespace {

enum BoxId : int32_t {
  kFirstNoticeBox = 2009,
  kNoticeBox = 2010,
  kCityErrorBox = 2011,
  kUnrecoverableErrorBox = 2012,
  kSavePromptBox = 2013,
  kQuitPromptBox = 2014,
  kLastBox = 2016,
};
constexpr int32_t kQuitQuestionString = 3;
constexpr int32_t kSaveQuestionString = 49;
constexpr int32_t kGameSavedString = 48;
constexpr uint32_t kYesNo = kBoxYes | kBoxNo;
// A two-button question's affirmative answer.
constexpr int32_t kAnswerYes = kBoxYes;

bool IsBox(int32_t windowId) { return windowId >= kFirstNoticeBox && windowId <= kLastBox; }

// A menu's report: the chosen item's choice number, or the cancel code; -1 for a report
// that is neither.
int32_t MenuChoice(int32_t code, intptr_t value) {
  if (code == kMenuCancelled) return kMenuCancelled;
  if (code != kMenuChosen || value == 0) return -1;
  return *reinterpret_cast<const int32_t*>(value);
}

}  // namespace

void CGameApp::ShowQuitPrompt() {
  if (mQuitPromptOpen) return;
  mQuitPromptOpen = 1;
  if (CurrentMode() < kModeFlight) {
    EnterMode(kModeQuit);
    return;
  }
  ShowStringMessage(kQuitPromptBox, kQuitQuestionString, kYesNo);
}

int32_t CGameApp::OnWindowCommand(GraphicWindow* sender, int32_t windowId, int32_t code, intptr_t value) {
  if (CloseOptionWindow(sender, windowId, code)) return 1;
  if (windowId == kMainMenuWindowId) return DoMainMenuChoice(MenuChoice(code, value));
  if (windowId == kPlayMenuWindowId) return DoGameSettingsChoice(MenuChoice(code, value));
  if (!IsBox(windowId)) return 0;
  OnMessageBoxClosed();
  switch (windowId) {
    case kFirstNoticeBox:
    case kNoticeBox: ContinueAfterBox(); return 1;
    case kCityErrorBox:
      LeaveMode(kModeFlight);
      EnterMode(kModeQuit);
      return 1;
    case kUnrecoverableErrorBox:
      if (code == kAnswerYes) ChooseSaveFileName();
      LeaveMode(CurrentMode());
      EnterMode(kModeQuit);
      return 1;
    case kSavePromptBox: return AnswerSavePrompt(code);
    case kQuitPromptBox: return AnswerQuitPrompt(code);
    default: return 1;
  }
}

int32_t CGameApp::AnswerQuitPrompt(int32_t answer) {
  if (answer != kAnswerYes) {
    mQuitPromptOpen = 0;
    return 1;
  }
  mQuitConfirmed = 1;
  if (CurrentMode() < kModeFlight) {
    mQuitPromptOpen = 0;
    DestroyScreens();
    EnterMode(kModeQuit);
    return 1;
  }
  ShowStringMessage(kSavePromptBox, kSaveQuestionString, kYesNo);
  return 1;
}

// A game saved before gets the same files again without a dialog; "Game saved!" then
// waits for its OK before the quit or the leaving goes on, and a failure stays in the city.
int32_t CGameApp::AnswerSavePrompt(int32_t answer) {
  mQuitPromptOpen = 0;
  if (answer != kAnswerYes) {
    ContinueAfterBox();
    return 1;
  }
  const int32_t result = IsGameFinished() ? SaveGameFile(GetSavedGamePath(), GetCityPath()) : ChooseSaveFileName();
  if (result == kFileErrorNone) {
    ShowStringMessage(kNoticeBox, kGameSavedString, kBoxOk);
  } else if (result == kFileErrorCancelled) {
    ContinueAfterBox();
  } else {
    mLeaveCity = 0;
    ReportFileError(result);
  }
  return 1;
}

void CGameApp::ContinueAfterBox() {
  if (mQuitConfirmed) {
    DestroyScreens();
    EnterMode(kModeQuit);
    return;
  }
  if (!mLeaveCity) return;
  mLeaveCity = 0;
  mPauseCount = 0;
  LeaveMode(kModeFlight);
  EnterMode(kModeMainMenu);
}
