// The quit and save questions, the notice and error boxes, and what follows their answers.
#include "game/career/GameState.h"
#include "Drovane/files/DataSetFault.h"
#include "StringIds.h"
#include "game/world/WorldShutdown.h"
#include "screens/dialogs/MessageBoxButtons.h"
#include "shell/files/FileErrors.h"
#include "shell/app/GameApp.h"
#include "shell/app/GameAppFlight.h"
#include "shell/app/GameAppWindows.h"
#include "shell/modes/MessageBoxIds.h"
#include "shell/files/SaveGameFile.h"

namespace {

constexpr uint32_t kYesNo = kBoxYes | kBoxNo;
// A two-button question's affirmative answer.
constexpr int32_t kAnswerYes = kBoxYes;

}  // namespace

void CGameApp::ShowQuitPrompt() {
  if (Windows().mQuitPromptOpen) return;
  Windows().mQuitPromptOpen = 1;
  if (CurrentMode() < kModeFlight) {
    EnterMode(kModeQuit);
    return;
  }
  ShowStringMessage(kQuitPromptBox, kStringQuitQuestion, kYesNo);
}

int32_t CGameApp::AnswerQuitPrompt(GraphicWindow*, int32_t code, intptr_t) {
  OnMessageBoxClosed();
  if (code != kAnswerYes) {
    Windows().mQuitPromptOpen = 0;
    return 1;
  }
  Windows().mQuitConfirmed = 1;
  if (CurrentMode() < kModeFlight) {
    Windows().mQuitPromptOpen = 0;
    DestroyScreens();
    EnterMode(kModeQuit);
    return 1;
  }
  ShowStringMessage(kSavePromptBox, kStringSaveQuestion, kYesNo);
  return 1;
}

int32_t CGameApp::SaveCurrentGame() {
  if (IsGameFinished()) return SaveAsking(GetSavedGamePath(), SavedGameCityPath(GetSavedGamePath()));
  return ChooseSaveFileName();
}

// "Game saved!" waits for its OK before the quit or the leaving goes on, and a failure
// stays in the city.
int32_t CGameApp::AnswerSavePrompt(GraphicWindow*, int32_t code, intptr_t) {
  OnMessageBoxClosed();
  Windows().mQuitPromptOpen = 0;
  if (code != kAnswerYes) {
    ContinueAfterBox();
    return 1;
  }
  const int32_t result = SaveCurrentGame();
  if (result == kFileErrorNone) {
    ShowStringMessage(kNoticeBox, kStringGameSaved, kBoxOk);
  } else if (result == kFileErrorCancelled) {
    ContinueAfterBox();
  } else {
    // The city is kept, and the game goes on: the menu that asked to leave is gone.
    if (Windows().mLeaveCity) Flight().mPauseCount = 0;
    Windows().mLeaveCity = 0;
    ReportFileError(result);
  }
  return 1;
}

void CGameApp::ShowSaveResult(int32_t result) {
  if (result == kFileErrorNone) {
    ShowStringMessage(kNoticeBox, kStringGameSaved, kBoxOk);
  } else {
    ReportFileError(result);
  }
}

void CGameApp::ContinueAfterBox() {
  if (Windows().mQuitConfirmed) {
    DestroyScreens();
    EnterMode(kModeQuit);
    return;
  }
  if (!Windows().mLeaveCity) return;
  Windows().mLeaveCity = 0;
  Flight().mPauseCount = 0;
  LeaveMode(kModeFlight);
  // A world that met a damaged file as it ran is let go, so the next flight reads the data
  // set again.
  if (HasDataSetFault()) WorldShutdown();
  EnterMode(kModeMainMenu);
}

int32_t CGameApp::AnswerNoticeBox(GraphicWindow*, int32_t, intptr_t) {
  OnMessageBoxClosed();
  ContinueAfterBox();
  return 1;
}

int32_t CGameApp::AnswerCityErrorBox(GraphicWindow*, int32_t, intptr_t) {
  OnMessageBoxClosed();
  LeaveMode(kModeFlight);
  EnterMode(kModeQuit);
  return 1;
}

int32_t CGameApp::AnswerUnrecoverableErrorBox(GraphicWindow*, int32_t code, intptr_t) {
  OnMessageBoxClosed();
  if (code == kAnswerYes) ChooseSaveFileName();
  LeaveMode(CurrentMode());
  EnterMode(kModeQuit);
  return 1;
}

int32_t CGameApp::AnswerClosingNotice(GraphicWindow*, int32_t, intptr_t) {
  OnMessageBoxClosed();
  DestroyScreens();
  EnterMode(kModeQuit);
  return 1;
}
