// The hangar and the screens it opens: its choices, the mission log's Done, and command 1,
// which steps back from each of them.
#include <algorithm>

#include "screens/HangarWindow.h"
#include "screens/MissionLogWindow.h"
#include "shell/GameApp.h"

namespace {

// The mode a hangar choice opens over the hangar; 0 for a choice that opens none.
int32_t ModeOfHangarChoice(int32_t choice) {
  switch (choice) {
    case kHangarCatalog: return kModeCatalog;
    case kHangarMissionLog: return kModeMissionLog;
    case kHangarInventory: return kModeInventory;
    default: return 0;
  }
}

}  // namespace

int32_t CGameApp::OnHangarScreenCommand(int32_t windowId, int32_t code, intptr_t value) {
  if (windowId == kMissionLogWindowId && code == kMissionLogDoneCode) {
    ExecuteCommand(kCommandLeaveScreen);
    return 1;
  }
  if (windowId != kHangarWindowId || code != kHangarChoiceCode || value == 0) return 0;
  const int32_t choice = *reinterpret_cast<const int32_t*>(value);
  if (choice == kHangarExit) {
    ExecuteCommand(kCommandLeaveScreen);
    return 1;
  }
  const int32_t mode = ModeOfHangarChoice(choice);
  if (mode == 0) return 1;
  mHangarScreen.Suspend();
  EnterMode(mode);
  return 1;
}

void CGameApp::LeaveScreen() {
  const int32_t mode = CurrentMode();
  if (mode == kModeCatalog || mode == kModeMissionLog || mode == kModeInventory) {
    LeaveMode(mode);
    mHangarScreen.Resume(mpScreenBuffer);
    return;
  }
  if (mode != kModeHangar) return;
  LeaveMode(kModeHangar);
  if (std::find(mModeStack.begin(), mModeStack.end(), kModeFlight) == mModeStack.end()) {
    EnterMode(kModeFlight);
    return;
  }
  // Flight stayed under the hangar: its screen and colours come back.
  ClearScreen(0);
  ReloadScreenPalette();
}
