// Carrying out the commands keys give: the flight commands' gate, leaving the hangar's
// screens, entering the hangar from flight and the cheat box.
#include "Drovane/graphics/ScreenBuffer.h"
#include "game/GameCommandId.h"
#include "game/heli/fleet/HeliRec.h"
#include "game/world/WorldGlobals.h"
#include "shell/app/GameApp.h"
#include "shell/app/GameAppCommands.h"
#include "shell/app/GameAppDisplay.h"
#include "shell/app/GameAppFlight.h"
#include "shell/app/GameAppModes.h"
#include "sound/SoundEffects.h"
#include "X/AppPendingCode.h"

namespace {

// The commands of the player's flight: the helicopter's, the world's keys, the mission
// choice, the hangar, the listing, the game-settings menu and the cheat box.
constexpr int32_t kFlightOnlyCommands[] = {
    kCommandLeaveHeli,           kCommandViewNextMission,     kCommandCycleChaseViews,    kCommandChangeView,
    kCommandDispatchFireTruck,   kCommandDispatchAmbulance,   kCommandDispatchPoliceCar,  kCommandDispatchSpare1,
    kCommandDispatchSpare2,      kCommandPullOver,            kCommandClearTheArea,       kCommandFireAlert,
    kCommandFourthAnnouncement,  kCommandEnterHangar,         kCommandMoveFogNear,        kCommandMoveFogFar,
    kCommandToggleObjectTexture, kCommandToggleGroundTexture, kCommandToggleDayNight,     kCommandShowKeyboardList,
    kCommandGameSettings,        kCommandCheatBox};

// Leaving the helicopter, the dispatches and the megaphone's announcements.
constexpr int32_t kWorldOnePressCommands[] = {
    kCommandLeaveHeli,      kCommandDispatchFireTruck, kCommandDispatchAmbulance, kCommandDispatchPoliceCar,
    kCommandDispatchSpare1, kCommandDispatchSpare2,    kCommandPullOver,          kCommandClearTheArea,
    kCommandFireAlert,      kCommandFourthAnnouncement};

}  // namespace

bool CGameApp::IsWorldOnePressCommand(int32_t command) {
  for (int32_t worldCommand : kWorldOnePressCommands) {
    if (command == worldCommand) return true;
  }
  return false;
}

bool CGameApp::IsFlightOnlyCommand(int32_t command) {
  for (int32_t flightCommand : kFlightOnlyCommands) {
    if (command == flightCommand) return true;
  }
  return false;
}

void CGameApp::ExecuteCommand(int32_t command) {
  ClearAppPendingCode();
  if (IsFlightOnlyCommand(command) && (!IsFlying() || Flight().mPauseCount > 0)) return;
  if (IsWorldOnePressCommand(command)) {
    if (Flight().mWorldCommandsThisStep.test(static_cast<size_t>(command))) return;
    Flight().mWorldCommandsThisStep.set(static_cast<size_t>(command));
  }
  Commands().mCommandTable.Execute(command);
}

void CGameApp::AddScreenCommandRows() {
  Commands().mCommandTable.SetRow(kCommandLeaveScreen, [this] { LeaveScreen(); });
  Commands().mCommandTable.SetRow(kCommandEnterHangar, [this] { EnterHangarFromFlight(); });
  Commands().mCommandTable.SetRow(kCommandCheatBox, [this] { ShowTextEntryBox(); });
}

void CGameApp::LeaveScreen() {
  const int32_t mode = CurrentMode();
  switch (mode) {
    case kModeCatalog:
    case kModeMissionLog:
    case kModeInventory:
      LeaveMode(mode);
      Modes().mHangarScreen.Resume(Display().mpScreenBuffer);
      break;
    case kModeHangar: ReturnToFlightFromHangar(); break;
    default: break;
  }
}

// The effects stop where they are, to play on when flight comes back; the flight map
// forgets its held keys, since their key-ups reach the hangar's map instead.
void CGameApp::EnterHangarFromFlight() {
  const bool landed = gCurrentHeli && gCurrentHeli->state == kHeliLanded;
  if (!landed && gCameraMode != CMODE_PERSON) return;
  PauseAllSoundEffects();
  Flight().mCockpitScreen.mCommandMap.ClearStates();
  EnterMode(kModeHangar);
}

// The cockpit's windows are made again from the game record, so what was bought in the
// hangar shows; the screen takes the cockpit's colours back.
void CGameApp::ReturnToFlightFromHangar() {
  LeaveMode(kModeHangar);
  if (!IsFlying()) return;
  // The world stood while the hangar was open: it goes on from here, not half a second on.
  Flight().mWorldStepClock.Restart();
  ClearScreen(kCockpitBackground);
  Flight().mCockpitScreen.ApplyPalette(Display().mpScreenBuffer);
  Flight().mCockpitScreen.Destroy();
  Flight().mCockpitScreen.Create();
  ResumeAllSoundEffects();
}
