// The two menus' road: the game-settings menu opened over flight, and the choices of the
// main menu and of the game-settings menu.
#include <string>

#include "Drovane/DataPaths.h"
#include "Drovane/toolkit/ContainerWindow.h"
#include "Drovane/toolkit/DispatchBracket.h"
#include "game/career/GameState.h"
#include "game/world/WorldCity.h"
#include "screens/MenuWindow.h"
#include "screens/PlayMenuWindow.h"
#include "shell/GameApp.h"

namespace {

// The city file in the cities data folder that a cancelled main menu starts a user game in.
constexpr const char* kUserGameCity = "pengland.mv2";
constexpr int32_t kMainMenuQuit = 4;
constexpr int32_t kPlayMenuCitySettings = 0;
constexpr int32_t kPlayMenuGraphics = 1;
constexpr int32_t kPlayMenuSound = 2;
constexpr int32_t kPlayMenuControls = 3;
constexpr int32_t kPlayMenuContinue = 7;
constexpr int32_t kAddToParent = 1;

}  // namespace

void CGameApp::AddMenuCommandRows() {
  // Command 56 opens the play menu, for example from a key binding during flight.
  mCommandTable.SetRow(kCommandGameSettings, [this] { OpenPlayMenu(); });
}

void CGameApp::OpenPlayMenu() {
  // Only one play menu exists at a time. Its pause is raised here and released only when the menu
  // is continued or cancelled.
  if (!mpRootWindow || GraphicWindow::FindWindowById(kPlayMenuWindowId)) return;
  ++mPauseCount;
  auto* menu = new PlayMenuWindow(PlayMenuDescription(GetGameMode()), kPlayMenuWindowId, mpRootWindow, this,
                                  kAddToParent);
  menu->Initialize();
  menu->CenterInRect(*mpRootWindow);
}

void CGameApp::CloseRootWindow(int32_t windowId) {
  if (!mpRootWindow) return;
  if (GraphicWindow* window = mpRootWindow->FindChild(windowId)) window->Close();
}

int32_t CGameApp::DoMainMenuChoice(int32_t choice) {
  switch (choice) {
    case kMenuCancelled: {
      std::string path;
      // The same path sets both the city path and the world city before the user game starts and
      // flight is entered.
      gDataPaths.GetPathString(kDataCities, 0, kUserGameCity, path);
      SetCityPath(path);
      SetWorldCity(path);
      StartUserGame();
      mMainMenuScreen.Destroy();
      LeaveMode(kModeMainMenu);
      EnterMode(kModeFlight);
      return 1;
    }
    case kMainMenuQuit:
      mMainMenuScreen.Destroy();
      LeaveMode(kModeMainMenu);
      EnterMode(kModeQuit);
      return 1;
    default: return 0;
  }
}

// The option windows open over the menu, which takes the keys again when they close.
int32_t CGameApp::DoGameSettingsChoice(int32_t choice) {
  switch (choice) {
    // Option choices return with the menu still open and the game still paused.
    case kPlayMenuCitySettings: OpenCitySettings(); return 1;
    case kPlayMenuGraphics: OpenGraphicsOptions(); return 1;
    case kPlayMenuSound: OpenSoundOptions(); return 1;
    case kPlayMenuControls: OpenControlsDialog(); return 1;
    default: break;
  }
  if (choice != kMenuCancelled && choice != kPlayMenuContinue) return 0;
  // Guarded so that the pause count never drops below zero.
  if (mPauseCount > 0) --mPauseCount;
  CloseRootWindow(kPlayMenuWindowId);
  return 1;
}

void CGameApp::ShowPlayMenuAgain() {
  if (!mpRootWindow) return;
  GraphicWindow* menu = mpRootWindow->FindChild(kPlayMenuWindowId);
  if (!menu) return;
  // After an option window closes, the menu becomes the modal window again and takes the keys once
  // more.
  GraphicWindow::AddToModalList(menu);
  GraphicWindow::AddToInputList(menu);
}
