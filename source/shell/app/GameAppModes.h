#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "shell/modes/MenuScreenHolders.h"

class SmackerBuffer;
class SmackerPlayer;

// The stack of mode codes the frames step, and the screens of the modes around flight: the
// intro, the main menu with its moving sky, the hangar and the screens over it.
struct GameAppModes {
  std::vector<int32_t> mModeStack;
  // While 0, frames run neither the idle update nor the mode.
  int32_t mActive = 1;
  int32_t mRedraw = 0;
  int32_t mQuitFlag = 0;
  MainMenuScreen mMainMenuScreen;
  HangarScreen mHangarScreen;
  CatalogScreen mCatalogScreen;
  MissionLogScreen mMissionLogScreen;
  InventoryScreen mInventoryScreen;
  // The intro video while it plays; null when there is none.
  std::unique_ptr<SmackerPlayer> mpIntroVideo;
  // The main menu's moving sky; null when there is none.
  std::unique_ptr<SmackerBuffer> mpMenuSkyVideo;
  // The day flag of the hangar screen's window; null while there is no hangar window.
  const int32_t* mpHangarDayFlag = nullptr;
};
