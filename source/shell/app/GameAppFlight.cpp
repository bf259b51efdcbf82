// Flight: entering it (the cockpit, the world, the first entry's notices) and its game frame.
#include <algorithm>

#include "Drovane/debug/DebugLog.h"
#include "Drovane/input/JoystickManager.h"
#include "Drovane/app/MainWindow.h"
#include "Drovane/files/RecordFile.h"
#include "Drovane/graphics/ScreenBuffer.h"
#include "Drovane/text/LanguageStrings.h"
#include "StringIds.h"
#include "game/career/EventLog.h"
#include "game/career/PlayTimer.h"
#include "game/city/CityArrays.h"
#include "game/city/CityStart.h"
#include "game/career/GameState.h"
#include "game/world/WorldCity.h"
#include "game/heli/fleet/CheatFlags.h"
#include "game/radar/RadarMap.h"
#include "Drovane/files/DataSetFault.h"
#include "game/world/DrawnMotion.h"
#include "game/world/WorldChunks.h"
#include "game/world/WorldFrameTime.h"
#include "game/world/WorldGlobals.h"
#include "game/world/WorldInit.h"
#include "game/world/WorldReset.h"
#include "game/world/WorldStage.h"
#include "game/world/WorldTick.h"
#include "platform/system/Clock.h"
#include "platform/system/Process.h"
#include "screens/dialogs/MessageBoxButtons.h"
#include "shell/files/FileErrors.h"
#include "screens/cockpit/MessageLines.h"
#include "screens/hangar/CheckupWindow.h"
#include "Drovane/toolkit/ContainerWindow.h"
#include "shell/app/GameApp.h"
#include "shell/app/GameAppCommands.h"
#include "shell/app/GameAppDisplay.h"
#include "shell/app/GameAppFlight.h"
#include "shell/app/GameAppModes.h"
#include "shell/app/GameAppSettings.h"
#include "shell/app/GameAppWindows.h"
#include "shell/modes/MessageBoxIds.h"
#include "shell/modes/WorldLoadingScreen.h"
#include "sound/Radio.h"

namespace {

// A paused frame waits this long before and after its work.
constexpr uint32_t kPausedWaitMs = 20;

}  // namespace

void CGameApp::EnterFlight() {
  Modes().mRedraw = 1;
  if (gRadio.mEnabled) gRadio.SetPlaying(1);
  ClearScreen(kCockpitBackground);
  Modes().mModeStack.push_back(kModeFlight);
  Flight().mCockpitScreen.Attach(this, Windows().mpRootWindow);
  Flight().mCockpitScreen.mFlightState = kFlightRunning;
  Flight().mCockpitScreen.mPanelsShown = true;
  Flight().mCockpitScreen.mWalkedSincePanels = false;
  Flight().mWorldStepClock.Restart();
  Flight().mWorldCommandsThisStep.reset();
  // A new game, or a saved one opened: the world is put in place, not moved there.
  ForgetStepPlaces();
  int32_t width = 0;
  int32_t height = 0;
  ScreenSize(width, height);
  Flight().mCockpitScreen.CreateRenderBuffers(width, height);
  Display().mViewSelected = false;
  Flight().mCockpitScreen.Create();
  if (Flight().mCockpitScreen.LoadPalette()) Flight().mCockpitScreen.ApplyPalette(Display().mpScreenBuffer);
  const bool buildsWorld = WorldReady == 0;
  if (!StartFlightWorld()) return;
  if (gCityFellBack) AdoptDefaultCity();
  if (!LoadFlightWorld()) return;
  LogCityEntry();
  ShowFirstEntryNotices();
  if (buildsWorld) ApplyCommandLineCheat();
}

// The city's own name, as its file gives it, goes into the log.
void CGameApp::LogCityEntry() {
  if (!gCityArrays) return;
  const uint8_t* name = gCityArrays->CityStr;
  const size_t length = std::min<size_t>(name[0], kCityNameSize - 1);
  const std::string text(reinterpret_cast<const char*>(name + 1), length);
  LogEvent(MakeEventLogEntry(kEventLogCity, text.c_str()), false);
}

bool CGameApp::StartFlightWorld() {
  int32_t started = 0;
  if (WorldReady) {
    started = WorldReset(1);
  } else {
    WorldLoadingRun run;
    run.screen = Display().mpScreenBuffer;
    run.window = Display().mpMainWindow;
    run.worldStart = WorldInit;
    run.hourglassPath = HourglassVideoPath();
    started = RunLoadingScreen(run);
    // The loading picture is not left around the view.
    ClearScreen(kCockpitBackground);
  }
  if (started == 1) return true;
  Flight().mCockpitScreen.mFlightState = kFlightFailedToStart;
  CloseRootChildren();
  if (HasDataSetFault()) {
    ReportDataSetFaultAndLeave();
    return false;
  }
  // Without a city there is nothing to fly over.
  ShowStringMessage(kCityErrorBox, kStringCityStartFailed, kBoxOk);
  return false;
}

// A damaged file of the data set: one message names it, and its OK leads back to the main
// menu, where another city or the same after a repair may be tried. Without the game's
// windows the message goes to stderr and the program ends with the status of a fatal error.
void CGameApp::ReportDataSetFaultAndLeave() {
  Flight().mSavedWorld.Clear();
  const std::string text = DataSetFaultText();
  Windows().mLeaveCity = 1;
  if (!Windows().mpRootWindow) platform::TerminateAbnormally(text.c_str());
  ShowMessageBox(kFileErrorBox, text, kBoxOk);
}

// A file of the data set that the world read as it ran (a behaviour tree) turned out damaged:
// the world stands still under the message, and the flight ends as at a damaged start.
void CGameApp::StopAtDataSetFault() {
  ++Flight().mPauseCount;
  ReportDataSetFaultAndLeave();
}

// The refused file is no longer the game's city, so no save names it, replaces it or removes
// it as the old city of a pair; a saved world made for it is not laid over the default city.
void CGameApp::AdoptDefaultCity() {
  DebugPrintf("The game goes on over the default city; \"%s\" is left as it is.\n", GetCityPath().c_str());
  Flight().mSavedWorld.Clear();
  SetCityPath(DefaultCityPath());
  SetWorldCity(GetCityPath());
  SetSavedGamePath("");
  SetGameFinished(0);
}

// A saved world that turns out damaged stops the entry as a failed world start does: the
// game there was before the open comes back, and box 2009 leads back to the main menu.
bool CGameApp::LoadFlightWorld() {
  if (!Flight().mSavedWorld.IsPending()) {
    WorldLoad(nullptr);
    return true;
  }
  SavedWorldPending pending = std::move(Flight().mSavedWorld);
  Flight().mSavedWorld = SavedWorldPending();
  const bool loaded = TheEventLog().Load(*pending.file) && WorldLoad(pending.file.get()) == 1;
  pending.file->Close();
  if (loaded) return true;
  DebugPrintf("The saved game \"%s\" could not be read.\n", pending.path.c_str());
  RestoreGameStateSnapshot(pending.before);
  Flight().mCockpitScreen.mFlightState = kFlightFailedToStart;
  Windows().mLeaveCity = 1;
  CloseRootChildren();
  ReportFileError(kFileErrorBadData);
  return false;
}

void CGameApp::ShowFirstEntryNotices() {
  if (!Flight().mJoysticksChecked) {
    Flight().mJoysticksChecked = true;
    if (CheckJoysticksChanged()) ShowStringMessage(kNoticeBox, kStringJoysticksChanged, kBoxOk);
  }
  if (gCityFellBack && !gFallenCityNamed) ShowStringMessage(kNoticeBox, kStringFileCorrupt, kBoxOk);
}

void CGameApp::RunGameFrame() {
  const uint32_t frame = ++Flight().mGameFrameCounter;
  const bool paused = Flight().mPauseCount > 0;
  if (paused) {
    Flight().mWorldStepClock.Hold(platform::GetSystemTimeMs());
    Wait(kPausedWaitMs);
  } else {
    Flight().mCockpitScreen.mCommandMap.PollJoysticks(gJoystickManager);
    if (!RunWorldSteps(Flight().mWorldStepClock.StepsDue(platform::GetSystemTimeMs()))) return;
  }
  if (!paused || (frame & 7) == 7) DrawGameFrame();
  if (paused) Wait(kPausedWaitMs);
}

// Every rule of the world sees the same step whatever the display's rate. A key pressed
// and let go between two steps counts as held for the next one only, and a one-press
// command given between two steps has acted once by the next.
bool CGameApp::RunWorldSteps(int32_t steps) {
  for (int32_t step = 0; step < steps; ++step) {
    FrameStep = kWorldStep;
    RecordStepStarts();
    WorldTick();
    RecordStepEnds();
    Flight().mCockpitScreen.mCommandMap.ClearPressedSinceStep();
    Flight().mWorldCommandsThisStep.reset();
    if (HasDataSetFault()) {
      StopAtDataSetFault();
      return false;
    }
    if (!RunStepChecks()) return false;
    // The check-up opened by the panel check pauses the world.
    if (Flight().mPauseCount > 0) break;
  }
  return true;
}

// The career timer every 64th world step, the panel check every 4th other one: counted in
// steps, so that the check-up comes, and the world pauses for it, at the same moment of
// play on any display. False when the career timer ended the city.
bool CGameApp::RunStepChecks() {
  const uint32_t step = ++Flight().mWorldStepCounter;
  if ((step & 63) == 63) return !RunCareerTimer();
  if ((step & 3) == 3) RunPanelCheck();
  return true;
}

void CGameApp::DrawGameFrame() {
  // Only the windows there (the panels, when shown) cover what a closed window left there.
  Flight().mCockpitScreen.FillAroundView(Display().mpScreenBuffer, Windows().mpRootWindow);
  {
    // The view shows what moves between the last two steps; the panels, the last step.
    const BlendedDraw blended(Flight().mWorldStepClock.Blend());
    DrawFlightView();
  }
  DrawMapCheat();
  gMessageLines.DrawAndExpire(Display().mpScreenBuffer);
}

// On foot the cockpit's panels are hidden, and with them the radar: the map cheat shows
// the map on the screen itself.
void CGameApp::DrawMapCheat() {
  constexpr int32_t kMapCheatLeft = 512;
  constexpr int32_t kMapCheatTop = 324;
  if (!CheatOn(kCheatMap) || gCameraMode != CMODE_PERSON || !Display().mpScreenBuffer) return;
  if (Display().mpScreenBuffer->Lock() == 0) return;
  RadarMapCopyTo(Display().mpScreenBuffer->mpBits, Display().mpScreenBuffer->mStride,
                 Display().mpScreenBuffer->GetWidth(), Display().mpScreenBuffer->GetHeight(), kMapCheatLeft,
                 kMapCheatTop);
  Display().mpScreenBuffer->Unlock();
}

// Back in the cockpit after a walk, the check-up offers what the helicopter wants.
void CGameApp::RunPanelCheck() {
  const PanelChange change = Flight().mCockpitScreen.ShowPanelsForCamera(gCameraMode, Display().mpScreenBuffer);
  if (change == kPanelsShownAgain && IsCheckupNeeded()) OpenCheckupWindow();
  OfferLeaveWhenStranded();
  if (change == kPanelsHiddenOnFoot && GetCareerTimerState() == kCareerTimerRunning) {
    RestartPlayTime();
    SetCareerTimerState(kCareerTimerEnding);
  }
}

void CGameApp::SetCommandHeld(int32_t command, bool on) {
  constexpr uint8_t kMouseHeldBit = 0x20;
  if (on) {
    Flight().mCockpitScreen.mCommandMap.SetStateBits(command, kMouseHeldBit);
  } else {
    Flight().mCockpitScreen.mCommandMap.ClearStateBits(command, kMouseHeldBit);
  }
}

// The flight display's switches: the Display Resolution setting cycles through half size,
// automatic and full size; the panels, the sky, the equipment panels and the statistics
// overlay go on and off.
void CGameApp::RegisterFlightCommands() {
  Commands().mCommandTable.SetRow(kCommandDisplayResolution,
                                  [this] { Settings().mOptionWords[3] = (Settings().mOptionWords[3] + 1) % 3; });
  Commands().mCommandTable.SetRow(kCommandPanelDisplay, [this] { Flight().mCockpitScreen.mPanelDisplay ^= 1; });
  Commands().mCommandTable.SetRow(kCommandSkyDisplay,
                                  [this] { Settings().mOptionWords[2] = Settings().mOptionWords[2] ? 0 : 1; });
  Commands().mCommandTable.SetRow(kCommandEquipmentDisplay,
                                  [this] { Flight().mCockpitScreen.ToggleEquipmentDisplay(); });
  Commands().mCommandTable.SetRow(kCommandStatistics, [this] { Display().mStatisticsOn ^= 1; });
  Commands().mCommandTable.SetRow(kCommandShowKeyboardList, [this] { OpenKeyboardList(); });
}
