/*
 * Runs the game's application object from construction to teardown. The constructor links the
 * state parts and fills the command table. Startup sets the data roots, texts, preferences,
 * command-line switches, joysticks and arenas. PrepareGame makes the main window, display and
 * sound, then pushes the intro. RunFrame measures the frame rate and steps the top mode.
 * FinishGame releases the display, and the destructor releases the rest and saves the preferences.
 * Keys pass through the application's map, the windows and then the play screen's map; the mouse
 * and characters go only to the windows.
 */
#include "shell/app/GameApp.h"
#include "shell/app/GameAppCareer.h"
#include "shell/app/GameAppCommands.h"
#include "shell/app/GameAppDisplay.h"
#include "shell/app/GameAppFlight.h"
#include "shell/app/GameAppModes.h"
#include "shell/app/GameAppSettings.h"
#include "shell/app/GameAppWindows.h"

#include "Drovane/base/Arena.h"
#include "Drovane/files/DamagedFile.h"
#include "Drovane/files/DataPaths.h"
#include "Drovane/debug/DebugConsole.h"
#include "Drovane/debug/DebugLog.h"
#include "Drovane/graphics/DirectDrawObject.h"
#include "Drovane/debug/ErrorReport.h"
#include "Drovane/input/JoystickManager.h"
#include "Drovane/input/JoystickSetRecord.h"
#include "Drovane/input/KeyboardState.h"
#include "Drovane/text/LanguageFromLocale.h"
#include "Drovane/text/Languages.h"
#include "Drovane/app/MainWindow.h"
#include "Drovane/graphics/PaletteViewBuffer.h"
#include "Drovane/app/ProgramEntry.h"
#include "Drovane/files/RecordFile.h"
#include "Drovane/graphics/ScreenBuffer.h"
#include "Drovane/graphics/Screenshot.h"
#include "Drovane/video/SmackerBuffer.h"
#include "Drovane/video/SmackerPlayer.h"
#include "Drovane/text/StringTable.h"
#include "Drovane/debug/SystemReport.h"
#include "Drovane/toolkit/ContainerWindow.h"
#include "Drovane/toolkit/DisplayResolution.h"
#include "Drovane/toolkit/GraphicWindow.h"
#include "game/GameSwitches.h"
#include "game/KeyBindingFile.h"
#include "game/P3Tweak.h"
#include "game/career/CareerTable.h"
#include "game/career/EventLog.h"
#include "game/career/GameState.h"
#include "game/heli/fleet/HeliBoarding.h"
#include "X/Objects/pool/PeopleLibrary.h"
#include "game/missions/MissionSystem.h"
#include "game/missions/Missions.h"
#include "game/world/WorldResources.h"
#include "game/world/WorldShutdown.h"
#include "game/world/WorldStage.h"
#include "pel3d/draw/DrawSettings.h"
#include "pel3d/files/ResourceReader.h"
#include "platform/files/DataRoots.h"
#include "platform/display/Display.h"
#include "platform/files/FileHandle.h"
#include "platform/window/MessageQueue.h"
#include "platform/system/Process.h"
#include "platform/system/UserSignal.h"
#include "platform/video/VideoSound.h"
#include "platform/input/VirtualKeys.h"
#include "platform/window/Window.h"
#include "screens/cockpit/MessageLines.h"
#include "screens/options/MusicSwitches.h"
#include "shell/commands/CommandLineSwitches.h"
#include "shell/commands/GameCommander.h"
#include "shell/commands/TweakCommand.h"
#include "sound/Radio.h"
#include "sound/DigitalSound.h"
#include "game/traffic/services/DispatchFailSound.h"
#include "sound/SoundEffects.h"
#include "sound/SoundSystem.h"

// Set by the constructor; the destructor clears it only while it still points at the object being
// destroyed.
CGameApp* gpGameApp = nullptr;
// Counts frames in the current frame-rate window; RunFrame resets it once at least 1000 ms have
// passed.
uint32_t gFrameCounter = 0;
std::string gInstallDirectory;

namespace {

constexpr size_t kMaxPathLength = 260;
constexpr uint32_t kFullScreenStyleFlags = 0;
constexpr uint32_t kWindowedStyleFlags = 0x1B;
// The radio is stepped only on frames late in each frame-rate window.
constexpr uint32_t kRadioUpdateAfterMs = 750;

// The colour key of the controls and of most game images.
constexpr int32_t kGameTransparentIndex = 254;

// The console's log as "debug.txt" in the written-files folder, for a start that failed.
void SaveDebugLogFile() {
  // Nothing is saved when no write path can be built.
  std::string path;
  if (gDataPaths.GetWritePathString("debug.txt", path)) SaveDebugLog(path);
}

}  // namespace

// For example, "a\b\game.exe" gives "a\b\".
std::string InstallDirectoryFromModulePath(const std::string& modulePath) {
  // The length check comes before the search, so an over-long path gives nothing even when it has
  // a backslash.
  if (modulePath.size() > kMaxPathLength) return {};
  size_t lastBackslash = modulePath.rfind('\\');
  if (lastBackslash == std::string::npos) return {};
  return modulePath.substr(0, lastBackslash + 1);
}

CGameApp::CGameApp()
    : mDisplay(std::make_unique<GameAppDisplay>()),
      mSettings(std::make_unique<GameAppSettings>()),
      mModes(std::make_unique<GameAppModes>()),
      mFlight(std::make_unique<GameAppFlight>()),
      mCareer(std::make_unique<GameAppCareer>()),
      mCommands(std::make_unique<GameAppCommands>()),
      mWindows(std::make_unique<GameAppWindows>()) {
  gpGameApp = this;
  // Binds the settings part's preference store; the destructor unbinds it only after saving.
  SetPrefsFile(&Settings().mPrefs);
  SetCommandStateSource(this);
  // Videos play their sound on the game's sound device, whenever there is one.
  platform::SetVideoSoundDeviceSource([] { return lpDS; });
  platform::DesktopMode desktop = platform::GetDesktopMode();
  Display().mDesktopMode = {desktop.width, desktop.height, desktop.bitsPerPixel};
  // A first choice from the default windowed flag; ChooseDisplayConfiguration chooses again once
  // the switches are read.
  Display().mCurrentMode = Display().mWindowed ? Display().mWindowedMode : Display().mFullScreenMode;
  gResolution = 1;
  // The lambdas that capture this rely on the table living inside the commands part this object
  // owns.
  Commands().mCommandTable.SetRow(kCommandToggleFullScreen, [this] { ToggleScreenMode(); });
  Commands().mCommandTable.SetRow(kCommandToggleRadio, [] { ToggleMusic(); });
  Commands().mCommandTable.SetRow(kCommandViewNextMission, [] { SelectNextMission(); });
  Commands().mCommandTable.SetRow(kCommandLeaveHeli, [] { RequestLeaveHeli(); });
  Commands().mCommandTable.SetRow(kCommandSystemReport, [this] { ShowSystemInfo(); });
  // The stack starts with the start-up mode; PrepareGame later pushes the intro start over it.
  EnterMode(kModeStartup);
  AddDebugCommandRows();
  RegisterFlightCommands();
  AddWorldKeyRows();
  AddMenuCommandRows();
  AddHeliToolRows();
  AddScreenCommandRows();
  AddWindowCommandRows();
  ProvideScreenshotFrame();
}

CGameApp::~CGameApp() {
  // Signals stop going to the main window before that window is deleted below.
  platform::RouteUserSignal(platform::kNoWindow, 0);
  // What a failed preparation or a run without FinishGame left behind.
  DestroyScreenBuffer();
  delete Display().mpMainWindow;
  Display().mpMainWindow = nullptr;
  DestroyPaletteView();
  Modes().mpIntroVideo.reset();
  Modes().mpMenuSkyVideo.reset();
  Career().mpCareerVideo.reset();
  Career().mpNoticeSound.reset();
  ReleaseDispatchFailSound();
  DDDisable();
  // The radio's settings go into the preferences before they are written.
  gRadio.Shutdown();
  StopSoundQueues();
  ShutDownWorld();
  ReleaseSound();
  // The preference store is unbound only after this save.
  SavePreferences();
  SetPrefsFile(nullptr);
  SetEventMessageSink(nullptr);
  DestroyApplicationArenas();
  UnregisterDebugCommand(&TheTweakCommand());
  DestroyDebugConsole();
  gInstallDirectory.clear();
  // When another application object took the global, its registrations are left in place.
  if (gpGameApp == this) {
    gpGameApp = nullptr;
    SetCommandStateSource(nullptr);
    SetScreenshotFrameProvider(nullptr);
    platform::SetVideoSoundDeviceSource(nullptr);
  }
}

void CGameApp::ShutDownWorld() {
  if (WorldReady == 0) return;
  WorldShutdown();
  CloseResourceFile();
  FreeWorldResources();
}

uint32_t CGameApp::Startup() {
  // Windows initialised from here on take the game's colour key.
  GraphicWindow::defaultTransparentIndex = kGameTransparentIndex;
  std::string modulePath = platform::GetModuleFileName();
  // Empty when the module path has no backslash or is too long; the data roots then start from an
  // empty install root.
  gInstallDirectory = InstallDirectoryFromModulePath(modulePath);
  CreateDebugConsole(kGameTitle);
  DebugPrintf("Halvorine Startup...\n\n");
  if (gInstallDirectory.empty()) DebugPrintf("No install directory in the program's path \"%s\".\n", modulePath.c_str());
  // The string table and preferences below are found through these roots, so the roots must be set
  // first.
  gDataPaths.SetRoots(gInstallDirectory, platform::SecondDataRoot());
  LoadStringTable();
  // The locale's language comes first; the "l" switch can replace it, and SetLanguage applies the
  // result only after the switches are read.
  Settings().mLanguage = StartingLanguage();
  LoadPreferences();
  ProcessCommandLine();
  WriteSystemReportToLog();
  SetLanguage();
  AddDebugKeyBindings();
  if (Settings().mDebugConsoleSwitch) {
    gpDebugConsole->Show();
  } else {
    gpDebugConsole->Hide();
  }
  // This must follow ProcessCommandLine because it reads the windowed switch.
  ChooseDisplayConfiguration();
  SetObjectTextures(Settings().mOptionWords[0]);
  SetTerrainTextures(Settings().mOptionWords[1]);
  ResetGameState();
  InitCareerTable();
  InstallMissionSystem();
  InstallPeopleLibrary();
  gRadio.Initialize();
  LoadFlightBindings();
  InitJoysticks();
  CreateApplicationArenas();
  TweakRegisterMessage();
  RegisterDebugCommand(&TheTweakCommand());
  gMessageLines.AllocateLines();
  SetEventMessageSink(&gMessageLines);
  Display().mFrameStopwatch.SetMode(1);
  // The first frame-rate window that RunFrame measures begins here.
  Display().mFrameStopwatch.Start();
  return 0;
}

uint32_t CGameApp::ProcessCommandLine() {
  // The switches go back to their defaults before each parse, so repeated calls do not add up.
  gGameSwitches = GameSwitches();
  // Switches are handled in their order on the line, so with both "w" and "f" the later one wins.
  for (const std::string& name : FindCommandLineSwitches(gCommandLine)) ProcessSwitch(name);
  return 0;
}

void CGameApp::ProcessSwitch(const std::string& name) {
  if (name == "w") {
    Settings().mWindowedSwitch = 1;
  } else if (name == "f") {
    Settings().mWindowedSwitch = 0;
  } else if (name == "d") {
    Settings().mDebugConsoleSwitch = 1;
  } else if (name == "l") {
    ChooseLanguage(FindCommandLineSwitchWord(gCommandLine, "l"));
  } else if (name.size() == 1 && name[0] >= '1' && name[0] <= '4') {
    gGameSwitches.difficulty = name[0] - '0';
  } else if (name == "t") {
    gGameSwitches.tourStart = 1;
  } else if (name == "a") {
    gGameSwitches.fogOff = 1;
  } else if (name == "c") {
    gGameSwitches.radar3D = 1;
  } else if (name == "p") {
    gGameSwitches.autopilot = 1;
  } else if (name[0] == 'k') {
    gGameSwitches.cheatPhrase = FindCommandLineSwitchRest(gCommandLine, 'k');
  } else {
    DebugPrintf("Unknown command-line switch \"%s\".\n", name.c_str());
  }
}

void CGameApp::AddDebugKeyBindings() {
  using namespace platform;
  constexpr int32_t kControlAlt = kModifierControl | kModifierAlt;
  // The assignment replaces every binding the map held; RebuildTables must follow so lookups see
  // the new list.
  Commands().mCommandMap.Bindings() = {
      {kKeyboardDevice, kCommandToggleFullScreen, VK_RETURN, kModifierAlt, 0, 0},
      {kKeyboardDevice, kCommandPaletteView, 'P', kControlAlt, 0, 0},
      {kKeyboardDevice, kCommandScreenshot, VK_SNAPSHOT, 0, 0, 0},
      {kKeyboardDevice, kCommandStatistics, 'S', kControlAlt, 0, 0},
      {kKeyboardDevice, kCommandSystemReport, 'V', kModifierControl, 0, 0},
  };
  Commands().mCommandMap.RebuildTables();
}

void CGameApp::LoadFlightBindings() {
  // The source is used only for the log line.
  bool fromFile = Flight().mCockpitScreen.LoadBindings() == CockpitScreen::BindingSource::kFile;
  DebugPrintf("Key bindings: %zu, with the player's from %s.\n", Flight().mCockpitScreen.mCommandMap.Bindings().size(),
              fromFile ? kKeyBindingFileName : "the built-in defaults");
}

// Any language of the table may be chosen by name, even one without texts of its own.
void CGameApp::ChooseLanguage(const std::string& name) {
  int32_t language = 0;
  // A name must be found, be no greater than kLanguageCount and be available; otherwise the
  // earlier language stays.
  if (!FindLanguageByName(name, language) || language > kLanguageCount || !IsLanguageAvailable(language)) {
    DebugPrintf("Unknown language \"%s\" on the command line; the language stays as it was.\n", name.c_str());
    return;
  }
  Settings().mLanguage = language;
}

void CGameApp::SetLanguage() { SetCurrentLanguage(Settings().mLanguage); }

// Every text comes from the table, the error reports' included; without it they show
// their marked fallbacks.
void CGameApp::LoadStringTable() {
  std::string path = StringTablePath();
  if (!gStringTable.Load(path)) DebugPrintf("The string table \"%s\" could not be read.\n", path.c_str());
  // The lookup is installed even when the table failed to load.
  SetErrorTextLookup(FindString);
}

int32_t CGameApp::IsDesktopModeUsable() const {
  // The comparisons are strict: a 640 x 480 desktop is refused, while 800 x 600 at 8 bits is
  // accepted and 1024 x 768 at 16 bits is refused.
  return Display().mDesktopMode.width > 640 && Display().mDesktopMode.height > 480 &&
         Display().mDesktopMode.bitsPerPixel == 8;
}

// A window needs room around the picture on the desktop; otherwise the game runs full screen.
void CGameApp::ChooseDisplayConfiguration() {
  Display().mWindowed = Settings().mWindowedSwitch;
  // Even with the "w" switch, a desktop without room forces full screen.
  if (!IsDesktopModeUsable()) Display().mWindowed = 0;
  Display().mCurrentMode = Display().mWindowed ? Display().mWindowedMode : Display().mFullScreenMode;
}

uint32_t CGameApp::PrepareGame() {
  const DisplayRecord& size = Display().mWindowed ? Display().mWindowedMode : Display().mFullScreenMode;
  uint32_t styleFlags = Display().mWindowed ? kWindowedStyleFlags : kFullScreenStyleFlags;
  Display().mpMainWindow = CreateMainWindow(size.width, size.height, styleFlags, kGameTitle);
  if (!Display().mpMainWindow || Display().mpMainWindow->mWindow == platform::kNoWindow) {
    DebugPrintf("Window creation failed.\n");
    // The log is written to a file because a failed preparation ends the start.
    SaveDebugLogFile();
    return kErrorFailure;
  }
  // Full screen takes the whole desktop, keeping its mode.
  if (!Display().mWindowed) platform::SetWindowFullScreen(Display().mpMainWindow->mWindow, true);
  // PrepareDisplay has already reported its failure; the window it leaves is deleted by FinishGame
  // or the destructor.
  if (PrepareDisplay() != 0) return kErrorFailure;
  Display().mpMainWindow->Prepare();
  PrepareSound();
  // The commander is made only once the display and sound exist, given the application and then
  // handed to the main window.
  Commands().mpGameCommander = std::make_unique<GameCommander>();
  Commands().mpGameCommander->SetApplication(this);
  Display().mpMainWindow->SetComander(Commands().mpGameCommander.get());
  StartLiveTuning();
  // The game's road from start-up begins with the intro.
  EnterMode(kModeIntroStart);
  return 0;
}

uint32_t CGameApp::PrepareDisplay() {
  const uint32_t enabled = DDEnable();
  if (enabled != 0) {
    ReportDirectDrawError(enabled, "Error in CGameApp::PrepareGame() after DDEnable()");
    return kErrorFailure;
  }
  // A window shares the display at the normal level; full screen takes it exclusively.
  const uint32_t level = Display().mWindowed ? platform::kCooperativeNormal
                                             : platform::kCooperativeExclusive | platform::kCooperativeFullScreen;
  const uint32_t result = lpDD->SetCooperativeLevel(Display().mpMainWindow->mWindow, level);
  if (result != 0) {
    ReportDirectDrawError(result, "Error in CGameApp::PrepareGame() after SetCooperativeLevel()");
    return kErrorFailure;
  }
  // A window keeps the desktop's own mode.
  if (!Display().mWindowed) SetDisplayMode();
  if (!CreateScreenBuffer()) {
    DebugPrintf("Error in CGameApp::PrepareGame() after CreateScreenBuffer()\n");
    return kErrorFailure;
  }
  return 0;
}

// The registered tuning message re-reads every tuning section; SIGUSR1 and the console's
// "tweak" command send the same message.
void CGameApp::StartLiveTuning() {
  // The window answers the registered message by calling TweakLiveReload.
  Display().mpMainWindow->SetLiveTuning(TweakMessageId(), TweakLiveReload);
  platform::RouteUserSignal(Display().mpMainWindow->mWindow, TweakMessageId());
}

void CGameApp::LoadPreferences() {
  std::string readPath, writePath;
  // When either path cannot be built, nothing is read and the saving policy stays as it was.
  if (!gDataPaths.GetPathString(kDataSettings, 0, kPrefsFileName, readPath) ||
      !gDataPaths.GetWritePathString(kPrefsFileName, writePath))
    return;
  PrefsFile::LoadResult result = Settings().mPrefs.Load(readPath);
  // The change count just after loading is the baseline that SavePreferences compares in the
  // when-changed case.
  Settings().mPrefsChangesAtLoad = Settings().mPrefs.ChangeCount();
  // A file read whole or found missing is always written back.
  if (result != PrefsFile::LoadResult::kDamaged) {
    Settings().mPrefsSaving = GameAppSettings::PrefsSaving::kAlways;
    return;
  }
  // The unreadable file is kept; what the player sets from now on is saved in its place.
  bool inTheWay = readPath == writePath;
  Settings().mPrefsSaving = !inTheWay || KeepDamagedFileAside(readPath) ? GameAppSettings::PrefsSaving::kWhenChanged
                                                                        : GameAppSettings::PrefsSaving::kNever;
}

// Only preferences that were read whole, or found missing, are written back as they are: a
// game that ended before reading them, or could not read them, must not replace the
// player's file with an empty one.
void CGameApp::SavePreferences() {
  if (Settings().mPrefsSaving == GameAppSettings::PrefsSaving::kNotRead ||
      Settings().mPrefsSaving == GameAppSettings::PrefsSaving::kNever)
    return;
  // A when-changed store with no change since loading is not written.
  if (Settings().mPrefsSaving == GameAppSettings::PrefsSaving::kWhenChanged &&
      Settings().mPrefs.ChangeCount() == Settings().mPrefsChangesAtLoad)
    return;
  std::string path;
  if (!gDataPaths.GetWritePathString(kPrefsFileName, path)) return;
  // A failed save is only logged.
  if (!Settings().mPrefs.Save(path)) DebugPrintf("The preferences could not be saved to \"%s\".\n", path.c_str());
}

uint32_t CGameApp::RunFrame() {
  // The counter is raised first, so the rate includes this frame; for example, 45 frames in 1500
  // ms give 30.0.
  ++gFrameCounter;
  uint32_t elapsed = Display().mFrameStopwatch.Elapsed();
  // Below 1000 ms the previous frame rate stays.
  if (elapsed >= 1000) {
    Display().mFrameRate = static_cast<float>(gFrameCounter) * 1000.0f / static_cast<float>(elapsed);
    gFrameCounter = 0;
    Display().mFrameStopwatch.Restart();
  }
  // A pending tuning reload runs before the mode step, so the frame sees the new values.
  if (TweakReloadPending()) TweakLiveReload();
  // While inactive, nothing is stepped or redrawn.
  if (Modes().mActive) {
    IdleUpdate(elapsed);
    RunMode();
    // This runs after the mode step, so the messages appear once there are windows to hold them.
    ShowDamagedDataFileMessages();
    if (Modes().mRedraw && Display().mpMainWindow) Display().mpMainWindow->Redraw();
  }
  // A nonzero lock count is only logged, once for every frame it stays nonzero.
  if (gLockCount != 0) DebugPrintf("Surface lock count: %ld", static_cast<long>(gLockCount));
  return 0;
}

void CGameApp::IdleUpdate(uint32_t elapsedMs) {
  // Elapsed is the time into the frame-rate window, so music is serviced only in the last quarter
  // of each window, about 7 frames at 30 frames a second.
  if (elapsedMs > kRadioUpdateAfterMs) ServiceMusic();
  // Joysticks are polled only in flight.
  if (CurrentMode() != kModeFlight) return;
  for (int32_t slot = 0; slot < gJoystickManager.Count(); ++slot) gJoystickManager.Poll(slot);
}

void CGameApp::InitJoysticks() {
  gJoystickManager.Enumerate();
  gJoystickManager.SetRange(-100, 100);
  gJoystickManager.SetDeadZone(20);
}

int32_t CGameApp::CheckJoysticksChanged() {
  std::vector<std::string> present;
  for (int32_t slot = 0; slot < gJoystickManager.Count(); ++slot) {
    std::string name;
    gJoystickManager.GetDeviceName(slot, name);
    present.push_back(name);
  }
  std::vector<std::string> kept;
  const void* record = Settings().mPrefs.GetData(kJoystickSetRecordId);
  // No record counts as readable with an empty kept set, so any joystick present reads as a
  // change; a record that fails to decode is also a change.
  bool readable = !record || DecodeJoystickSet(record, Settings().mPrefs.GetSize(kJoystickSetRecordId), kept);
  std::vector<uint8_t> bytes = EncodeJoystickSet(present);
  // The present set is stored whether or not it changed, so the next check compares against it;
  // for example, kept {A} and present {A, B} give 1.
  Settings().mPrefs.SetData(kJoystickSetRecordId, bytes.data(), static_cast<uint32_t>(bytes.size()));
  return !readable || kept != present ? 1 : 0;
}

uint32_t CGameApp::FinishGame() {
  platform::RouteUserSignal(platform::kNoWindow, 0);
  ReleaseScreenPalette();
  DestroyPaletteView();
  DestroyScreenBuffer();
  // Only full screen changed the mode and the cooperative level, and undoing them needs both the
  // display object and the window.
  if (!Display().mWindowed && lpDD && Display().mpMainWindow) {
    RestoreDisplayMode();
    const uint32_t result = lpDD->SetCooperativeLevel(Display().mpMainWindow->mWindow, platform::kCooperativeNormal);
    // A failure is only reported; the teardown goes on.
    if (result != 0) ReportDirectDrawError(result, "Error in CGameApp::FinishGame() after lpDD->SetCooperativeLevel()");
  }
  delete Display().mpMainWindow;
  Display().mpMainWindow = nullptr;
  delete[] mpPalette;
  mpPalette = nullptr;
  DDDisable();
  return 0;
}

// The stack's top is its back element.
int32_t CGameApp::CurrentMode() const { return Modes().mModeStack.empty() ? kModeStartup : Modes().mModeStack.back(); }

// Only the play modes are listed; the main menu and the career get no key routing or clearing
// through this.
ScreenHolder* CGameApp::HolderForMode(int32_t mode) {
  switch (mode) {
    case kModeFlight: return &Flight().mCockpitScreen;
    case kModeHangar: return &Modes().mHangarScreen;
    case kModeCatalog: return &Modes().mCatalogScreen;
    case kModeMissionLog: return &Modes().mMissionLogScreen;
    case kModeInventory: return &Modes().mInventoryScreen;
    default: return nullptr;
  }
}

// The world reads a command let go since the last step as held, once.
uint8_t CGameApp::GetCommandState(int32_t commandId) const {
  const CommandMap& map = Flight().mCockpitScreen.mCommandMap;
  const uint8_t state = map.GetState(commandId);
  // A command pressed and let go between steps, with state 0, reads as kHeldBit once.
  return state == 0 && map.PressedSinceStep(commandId) ? CommandMap::kHeldBit : state;
}

int32_t CGameApp::GetCommandAmount(int32_t commandId) const {
  return Flight().mCockpitScreen.mCommandMap.GetValue(commandId);
}

void CGameApp::ClearCommandStates() {
  // A mode without a holder has nothing to clear.
  if (ScreenHolder* holder = HolderForMode(CurrentMode())) holder->mCommandMap.ClearStates();
}

int32_t CGameApp::DoCommand(GraphicWindow* sender, int32_t senderId, int32_t code, intptr_t value) {
  return OnWindowCommand(sender, senderId, code, value);
}

int32_t CGameApp::OnKeyDown(uint32_t key, uint32_t modifiers) {
  int32_t command = 0, singlePress = 0;
  // The application's map goes first, so its keys act in every mode, ahead of the windows.
  GameCommander::KeyDownToCommand(key, Commands().mCommandMap, &command, &singlePress);
  if (command != 0) {
    ExecuteCommand(command);
    return 0;
  }
  // A key a window takes goes no further.
  if (Windows().mWindowManager.OnKeyDown(key, modifiers)) return 0;
  // In the intro and career modes no other key reaches a play map; Esc acts only while their clip
  // exists.
  if (CurrentMode() == kModeIntro) {
    // Esc skips the intro while it plays.
    if (key == platform::VK_ESCAPE && Modes().mpIntroVideo) {
      // The intro is left before the main menu is entered, so the menu takes its place on the
      // stack.
      LeaveMode(kModeIntro);
      EnterMode(kModeMainMenu);
    }
    return 0;
  }
  if (CurrentMode() == kModeCareer) {
    // Esc skips the chosen city's clip.
    if (key == platform::VK_ESCAPE && Career().mCareerVideoPlaying) {
      LeaveMode(kModeCareer);
      EnterFlightOnChosenCity();
    }
    return 0;
  }
  ScreenHolder* holder = HolderForMode(CurrentMode());
  if (!holder) return 0;
  // The same outputs are reused; command is still 0 here.
  GameCommander::KeyDownToCommand(key, holder->mCommandMap, &command, &singlePress);
  if (command != 0) ExecuteCommand(command);
  return 0;
}

int32_t CGameApp::OnKeyUp(uint32_t key, uint32_t modifiers) {
  if (Windows().mWindowManager.OnKeyUp(key, modifiers)) return 0;
  // Key-ups never reach the application's own map, only the current play screen's.
  if (ScreenHolder* holder = HolderForMode(CurrentMode())) GameCommander::KeyUpToCommand(key, holder->mCommandMap);
  return 0;
}

int32_t CGameApp::OnCharacter(uint32_t code) { return Windows().mWindowManager.OnChar(code); }

int32_t CGameApp::OnMouseDown(int32_t x, int32_t y, int32_t button) {
  return Windows().mWindowManager.OnMouseDown(x, y, button);
}

int32_t CGameApp::OnMouseUp(int32_t x, int32_t y, int32_t button) {
  return Windows().mWindowManager.OnMouseUp(x, y, button);
}

int32_t CGameApp::OnMouseMove(int32_t x, int32_t y) { return Windows().mWindowManager.OnMouseMove(x, y); }
