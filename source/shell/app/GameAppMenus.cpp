// The two menus' road: the game-settings menu opened over flight, and the choices of the
// main menu and of the game-settings menu.
#include <string>

#include "Drovane/toolkit/ContainerWindow.h"
#include "Drovane/toolkit/DispatchBracket.h"
#include "StringIds.h"
#include "game/career/GameState.h"
#include "game/city/CityStart.h"
#include "game/world/WorldCity.h"
#include "screens/dialogs/MessageBoxButtons.h"
#include "screens/menus/MenuWindow.h"
#include "screens/menus/PlayMenuWindow.h"
#include "shell/app/GameApp.h"
#include "shell/app/GameAppCareer.h"
#include "shell/app/GameAppCommands.h"
#include "shell/app/GameAppFlight.h"
#include "shell/app/GameAppModes.h"
#include "shell/app/GameAppWindows.h"
#include "shell/files/FileErrors.h"
#include "shell/modes/MessageBoxIds.h"

namespace {

// The numbers the main menu sends as its choice; kMenuCancelled is handled beside them.
enum MainMenuChoice : int32_t {
  kMainMenuNewCareer = 0,
  kMainMenuOpenCareer = 1,
  kMainMenuNewUserGame = 2,
  kMainMenuOpenUserGame = 3,
  kMainMenuQuit = 4,
};
// The game-settings menu's choice numbers, used the same way.
enum PlayMenuChoice : int32_t {
  kPlayMenuCitySettings = 0,
  kPlayMenuGraphics = 1,
  kPlayMenuSound = 2,
  kPlayMenuControls = 3,
  kPlayMenuSaveGame = 4,
  kPlayMenuSaveGameAs = 5,
  kPlayMenuLeaveCity = 6,
  kPlayMenuContinue = 7,
};

constexpr int32_t kAddToParent = 1;

}  // namespace

void CGameApp::AddMenuCommandRows() {
  Commands().mCommandTable.SetRow(kCommandGameSettings, [this] { OpenPlayMenu(); });
}

void CGameApp::OpenPlayMenu() {
  // With no root there is nowhere to open the menu, and a menu already open stops the pause count
  // from rising twice.
  if (!Windows().mpRootWindow || GraphicWindow::FindWindowById(kPlayMenuWindowId)) return;
  // The count is raised here and lowered by Continue or cancel in DoGameSettingsChoice, which
  // never takes it below 0.
  ++Flight().mPauseCount;
  auto* menu = new PlayMenuWindow(PlayMenuDescription(GetGameMode()), kPlayMenuWindowId, Windows().mpRootWindow, this,
                                  kAddToParent);
  menu->Initialize();
  menu->CenterInRect(*Windows().mpRootWindow);
}

void CGameApp::CloseRootWindow(int32_t windowId) {
  if (!Windows().mpRootWindow) return;
  // A window id with no open child is ignored.
  if (GraphicWindow* window = Windows().mpRootWindow->FindChild(windowId)) window->Close();
}

int32_t CGameApp::DoMainMenuChoice(int32_t choice) {
  switch (choice) {
    // Closing the main menu without a choice starts a user game on the default city and flies at
    // once.
    case kMenuCancelled:
      SetCityPath(DefaultCityPath());
      StartUserGame();
      FlyFromMainMenu();
      return 1;
    case kMainMenuNewCareer:
      Modes().mMainMenuScreen.Destroy();
      // The flag is set before the career mode is entered, after the menu screen is destroyed and
      // its mode left.
      Career().mCareerScreen.mNewCareer = 1;
      LeaveMode(kModeMainMenu);
      EnterMode(kModeCareer);
      return 1;
    case kMainMenuOpenCareer: return OpenFromMainMenu(kStringOpenCareerGameTitle, kStringCareerGameFilter);
    case kMainMenuNewUserGame: return OpenFromMainMenu(kStringOpenCityTitle, kStringCityFilter);
    case kMainMenuOpenUserGame: return OpenFromMainMenu(kStringOpenUserGameTitle, kStringUserGameFilter);
    case kMainMenuQuit:
      Modes().mMainMenuScreen.Destroy();
      LeaveMode(kModeMainMenu);
      EnterMode(kModeQuit);
      return 1;
    // A return of 0 tells the caller that the choice was not handled.
    default: return 0;
  }
}

// A cancelled dialog leaves the menu as it was; a failure has been reported.
int32_t CGameApp::OpenFromMainMenu(int32_t titleId, int32_t filterId) {
  const int32_t result = OpenGameFromMenu(titleId, filterId);
  if (result == kFileErrorCancelled) return 0;
  // A failed open still returns 1, though the menu stays.
  if (result == kFileErrorNone) FlyFromMainMenu();
  return 1;
}

void CGameApp::FlyFromMainMenu() {
  Modes().mMainMenuScreen.Destroy();
  LeaveMode(kModeMainMenu);
  EnterFlightOnChosenCity();
}

void CGameApp::EnterFlightOnChosenCity() {
  // The city path chosen or loaded is given to the world before flight mode is entered.
  SetWorldCity(GetCityPath());
  EnterMode(kModeFlight);
}

// The option windows open over the menu, which takes the keys again when they close.
int32_t CGameApp::DoGameSettingsChoice(int32_t choice) {
  switch (choice) {
    case kPlayMenuCitySettings: OpenCitySettings(); return 1;
    case kPlayMenuGraphics: OpenGraphicsOptions(); return 1;
    case kPlayMenuSound: OpenSoundOptions(); return 1;
    case kPlayMenuControls: OpenControlsDialog(); return 1;
    // A cancelled dialog is told after "Save Game", not after "Save Game As".
    case kPlayMenuSaveGame: ShowSaveResult(SaveCurrentGame()); return 1;
    case kPlayMenuSaveGameAs: {
      const int32_t result = ChooseSaveFileName();
      if (result != kFileErrorCancelled) ShowSaveResult(result);
      return 1;
    }
    case kPlayMenuLeaveCity:
      // The menu closes first, and mLeaveCity is set before the yes/no save question opens; the
      // pause count is left as it is.
      CloseRootWindow(kPlayMenuWindowId);
      Windows().mLeaveCity = 1;
      ShowStringMessage(kSavePromptBox, kStringSaveQuestion, kBoxYes | kBoxNo);
      return 1;
    case kMenuCancelled:
    case kPlayMenuContinue:
      // This matches the rise in OpenPlayMenu, and the check keeps a repeated cancel from going
      // below 0.
      if (Flight().mPauseCount > 0) --Flight().mPauseCount;
      CloseRootWindow(kPlayMenuWindowId);
      return 1;
    default: return 0;
  }
}

void CGameApp::ShowPlayMenuAgain() {
  if (!Windows().mpRootWindow) return;
  GraphicWindow* menu = Windows().mpRootWindow->FindChild(kPlayMenuWindowId);
  if (!menu) return;
  // Putting the still-open menu back on the modal and input lists gives it the keys again; with no
  // open menu nothing changes.
  GraphicWindow::AddToModalList(menu);
  GraphicWindow::AddToInputList(menu);
}
