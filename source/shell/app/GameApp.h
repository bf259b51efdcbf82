#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "Drovane/app/Application.h"
#include "Drovane/input/CommandQueries.h"
#include "Drovane/toolkit/CommandReceiver.h"
#include "screens/ScreenHost.h"

class CBackBuffer;
class CitySettingsWindow;
class ControlsDialog;
class GraphicWindow;
class GraphicsOptionsWindow;
class MessageBoxWindow;
class ScreenHolder;
class SoundOptionsWindow;
struct GameAppCareer;
struct GameAppCommands;
struct GameAppDisplay;
struct GameAppFlight;
struct GameAppModes;
struct GameAppSettings;
struct GameAppWindows;

// The game's title: the main window's and the debug console's.
inline constexpr const char* kGameTitle = "Halvorine";

// Mode codes of the mode stack.
enum GameMode : int32_t {
  kModeStartup = 0,
  kModeQuit = 1,
  kModeIntroStart = 2,
  kModeIntro = 3,
  kModeMainMenu = 4,
  kModeCareer = 5,
  kModeFlight = 6,
  kModeHangar = 7,
  kModeCatalog = 8,
  kModeMissionLog = 9,
  kModeNoOperation = 10,
  kModeInventory = 11,
};

// The one application object of the game. The program entry drives it: start-up,
// preparation of the main window, one RunFrame per pass of the message loop, finishing.
// It keeps the stack of mode codes; the mode on top is stepped every frame. The game's
// command queries read the flight screen's map through it. It owns the window manager of
// the screens' windows and receives their window commands.
class CGameApp : public CApplication, public CommandStateSource, public CommandReceiver, public ScreenHost {
public:
  CGameApp();
  ~CGameApp() override;

  uint32_t Startup() override;
  uint32_t PrepareGame() override;
  uint32_t RunFrame() override;
  // While the window is inactive, the inactive wait; while the intro waits for its next
  // frame, the time until it is due (at most the inactive wait); else 0.
  uint32_t IdleWaitMs() const override;
  uint32_t FinishGame() override;

  // Reads the preferences file "tarvid.cfg" from the written-files folder (else the
  // program's folder); a missing or damaged file leaves the store empty, and a damaged one in
  // the written-files folder is kept aside as "tarvid.cfg.damaged".
  virtual void LoadPreferences();
  // Writes the preferences file into the written-files folder when the file was read whole
  // or missing, or the store changed since; the old one stays when the write fails.
  virtual void SavePreferences();
  // Finds the joysticks and gives their axes the game's range, -100 to 100, with a dead
  // zone of 20.
  virtual void InitJoysticks();
  // 1 when the names of the present joysticks, in slot order, differ from the set the
  // preferences kept (none when there is no record; a damaged record differs), else 0. The
  // present set is kept in their place.
  virtual int32_t CheckJoysticksChanged();
  // The master effect volume from the volume record of the preferences (all four volumes
  // 10000 when there is no record of 16 bytes), clamped to 0..10000.
  virtual void LoadEffectVolume();
  // The master effect volume the preferences hold, as LoadEffectVolume reads it.
  int32_t StoredEffectVolume() const;
  // Stores the volume record with the master effect volume `volume` (clamped) and the other
  // three as they were; the effects follow through their preferences listener.
  virtual void SetEffectVolume(int32_t volume);
  // The service of every active frame, given the milliseconds of the current frame-rate
  // window: steps the music radio when more than 750 ms have passed, and polls every present
  // joystick while flying.
  virtual void IdleUpdate(uint32_t elapsedMs);
  // Reads the switches of gCommandLine: "w" windowed, "f" full screen (overrides an
  // earlier "w"), "d" the debug console, "l NAME" the language of that name (as the language
  // table spells it); into gGameSwitches "1" to "4" the difficulty, "t" the tour start, "a"
  // fog off, "c" the 3-D radar, "p" the autopilot and "kPHRASE" the cheat phrase.
  virtual uint32_t ProcessCommandLine();
  // The application's own keys: Alt+Enter full screen, Ctrl+Alt+P the palette view, Print
  // Screen a screenshot, Ctrl+Alt+S the statistics overlay, Ctrl+V the system report.
  virtual void AddDebugKeyBindings();
  // Makes the configured language the framework's current language.
  virtual void SetLanguage();
  // 1 when the desktop is wider than 640, taller than 480 and at 8 bits per pixel.
  virtual int32_t IsDesktopModeUsable() const;
  // The screen buffer for the main window at its client size, given to the window as its
  // back buffer with the window's place on the screen, the root window over it and the
  // text strip; 0 when the buffer or its surfaces could not be made.
  virtual int32_t CreateScreenBuffer();
  // Deletes the text strip, the root window with every window in it, and the screen
  // buffer (taken from the main window first). 1.
  virtual int32_t DestroyScreenBuffer();
  // Always 1: full screen keeps the desktop's mode.
  virtual int32_t IsFullScreenModeUsable() const;
  // Between full screen and a window. 1 when switched or already there; 0 while another
  // switch runs, when the desktop has no room for a window, or when the display refused
  // the new cooperative level (the previous mode is then restored).
  virtual int32_t SwitchToWindowedMode();
  virtual int32_t SwitchToFullScreenMode();
  // The switch to the other mode; its result.
  virtual int32_t ToggleScreenMode();
  // The buffers that live with the display's surfaces: the palette view (while it is
  // switched on), the text strip and flight's render buffers for each flight on the mode
  // stack. 1.
  virtual int32_t CreateDisplayBuffers();
  virtual int32_t DestroyDisplayBuffers();
  // The current screen's palette again, after a switch released it: the top mode's holder
  // reads and applies its colours (main menu, career, flight, hangar, catalog, mission log,
  // inventory); any other mode has none.
  virtual void ReloadScreenPalette();
  // The 640 x 48 strip the message lines are drawn through.
  virtual void CreateTextStrip();
  virtual void DestroyTextStrip();
  // Full screen's display mode (recorded by the display; the desktop keeps its own). 1.
  virtual int32_t SetDisplayMode();
  virtual int32_t RestoreDisplayMode();
  virtual void ReleaseScreenPalette();
  // Makes the palette view when there is none.
  virtual void CreatePaletteView();
  // Shows or hides the palette view, making it on its first showing.
  virtual void TogglePaletteView();
  // Steps the mode on top of the stack: the quit, the intro, the screens' windows and the
  // game frame; then the statistics overlay and the palette view when they are on.
  virtual uint32_t RunMode();
  // One flight frame: the world's fixed steps that the frame's time holds (unless paused),
  // each followed by the career timer or the panel check every fourth step, and the 3D view
  // drawn (while paused, every eighth frame only).
  virtual void RunGameFrame();
  // The game frame's pictures: the 3D view, the map cheat and the message lines. A game
  // played without a screen to look at (the scenario tests) leaves them out.
  virtual void DrawGameFrame();
  // Pushes a mode code and builds its screen; 1 when the code was handled, 0 when not.
  // Entering flight builds or restarts the world.
  virtual int32_t EnterMode(int32_t mode);
  // Tears the topmost entry of the code down and removes it; 0 when it is not on the stack.
  virtual int32_t LeaveMode(int32_t mode);
  // Waits that long: the screens' frames and the paused game frame are paced by it.
  void Wait(uint32_t milliseconds) override;
  // The player asked to quit (the close box, Alt+F4): before flight the game quits at once;
  // in flight and the screens after it box 2014 asks, unless a quit question is open.
  virtual void ShowQuitPrompt();
  // Leaves every mode but the start-up and the quit, top first, then closes every window
  // still over the root.
  virtual void DestroyScreens();

  // A message box in the current screen's look over the root window, answering the
  // application, counted open: the box, or null when there is no root window.
  virtual MessageBoxWindow* ShowMessageBox(int32_t windowId, const std::string& text, uint32_t buttons);
  // The same box, answering the receiver and not counted: null without a root window.
  MessageBoxWindow* OpenMessageBox(int32_t windowId, const std::string& text, uint32_t buttons,
                                   CommandReceiver* answerTo);
  // The same with the string id's text in the current language.
  virtual MessageBoxWindow* ShowStringMessage(int32_t windowId, int32_t stringId, uint32_t buttons);
  // Box 2015, asking for the cheat phrase with OK and Cancel, always in the default look. 1,
  // or 0 when there is no root window.
  virtual int32_t ShowTextEntryBox();
  // An answered box is no longer counted open; the count never goes below 0.
  virtual void OnMessageBoxClosed();
  // The system report in box 2010.
  virtual void ShowSystemInfo();

  // The game-settings menu (window 2003) over the root, centred, for the game being
  // played; flight pauses while it is open. Nothing while one is open or without a root.
  virtual void OpenPlayMenu();
  // A main-menu choice (0 to 4), or kMenuCancelled: Esc flies Pengland in a user game.
  // 1 when carried out, 0 for a choice not offered yet.
  virtual int32_t DoMainMenuChoice(int32_t choice);
  // A game-settings choice (0 to 7), or kMenuCancelled; 1 when carried out, else 0.
  virtual int32_t DoGameSettingsChoice(int32_t choice);
  CommandReceiver* WindowCommandReceiver() override { return this; }

  // Focus changes: the play screen's held commands are dropped; other modes and the
  // application's own map keep theirs.
  virtual void ClearCommandStates();
  // Carries out a command a key gave, after clearing the people's pending code; an id
  // without a row in the command table does nothing, and the flight commands act only in
  // flight while the game is not paused.
  virtual void ExecuteCommand(int32_t command);
  // Window commands reach the application here.
  int32_t DoCommand(GraphicWindow* sender, int32_t senderId, int32_t code, intptr_t value) override;
  // What a window reports: its id and its code (1001 OK, 1002 Cancel, or the button a box
  // was answered with), carried out by the window id's row of the window-command table.
  // The row's result; 0 for an id without a row.
  virtual int32_t OnWindowCommand(GraphicWindow* sender, int32_t windowId, int32_t code, intptr_t value);

  // The career: the chosen city's clip before its flight, the jumps between cities and the
  // graduation. The clip "cityN_b.smk" stretched to the screen's width, centred; false when
  // there is no clip to play (none, or one without a size), and flight starts at once.
  virtual bool PlayCareerCityVideo(int32_t city);
  // Mode 5 while the clip plays: its next frame; at its end, flight.
  virtual void StepCareerVideo();
  // The clip is gone and its playing flag cleared.
  void StopCareerVideo();
  // The main menu's moving sky "menusky.smk", looping; false when there is none.
  virtual bool PlayMenuSkyVideo();
  // Mode 4: the sky's next frame over the whole screen; at its end it stops.
  virtual void StepMenuSkyVideo();
  // The menu's sky (and its sound) stops and goes.
  virtual void SetVideoSound();
  // A pending jump (city + 1) is cleared and carried out.
  virtual void ApplyPendingCareerJump();
  // In flight only: flight again over career city 0 to 30. True when done.
  virtual bool JumpToCareerCity(int32_t city);
  // In flight only: below the last city, the career selection of the next one; at the
  // last, the graduation notice again. 1 when done, else 0.
  virtual int32_t EndCareerCity();
  virtual bool IsFlying() const;
  // Strings 550 and 551 on the message lines and the chime "gradnot.wav". 1 when the chime
  // played, else 0.
  virtual int32_t PostGameMessage();
  // Every 64th world step: the graduation notice and the leaving for the ceremony. True
  // when the frame ends at once.
  bool RunCareerTimer();
  // The cheat box's phrase, trimmed and compared ignoring case: "IRONHULL", "BOTTOMLESS",
  // "SKYROCKET" and "ATLAS" toggle their cheat flag; "CITY n" in a career (n 0 to 30) asks
  // for a jump to that city after the flight frame. 1 for a phrase known, else 0.
  virtual int32_t ApplyCheatCode(const std::string& text);

  // Input from the main window, through the game's commander. Keys come with the modifier
  // mask (1 Shift, 2 Control, 4 Alt); mouse positions are in picture coordinates and
  // buttons are 1 left, 2 right. Characters and the mouse go to the window manager.
  // A key-down goes first to the application's map, then to the windows, then to the
  // current play screen's map; a command found goes to ExecuteCommand.
  virtual int32_t OnKeyDown(uint32_t key, uint32_t modifiers);
  // A key-up the windows do not take releases its command in the play screen's map.
  virtual int32_t OnKeyUp(uint32_t key, uint32_t modifiers);
  virtual int32_t OnCharacter(uint32_t code);
  virtual int32_t OnMouseDown(int32_t x, int32_t y, int32_t button);
  virtual int32_t OnMouseUp(int32_t x, int32_t y, int32_t button);
  virtual int32_t OnMouseMove(int32_t x, int32_t y);

  // The flight frame's display helpers. The 3D view is drawn straight into the screen
  // (render mode 16) or into the half-size buffer that is stretched onto it (32).
  // Chooses the render mode, clears the view to the sky colour with the sky over it and
  // points the engine at the locked target. 1.
  virtual int32_t SetupViewForDisplay();
  // Unlocks the target, stretches the half-size view onto the screen and draws the marker.
  virtual void PresentFrame();
  // The cross-hair at the centre of the view, in the cockpit and high rear cameras.
  virtual void DrawCenterMarker(CBackBuffer* surface);
  // The frame rate and the drawing counters over the top rows of the screen.
  virtual void DrawStatisticsOverlay();

  void SetCommandHeld(int32_t command, bool on) override;
  // The root window; the windows drawn and the frame presented; the save folder.
  GraphicWindow* DialogParent() override;
  void DrawAndPresent() override;
  std::string DefaultDialogFolder() override;

  // Game files. A file failure's message in box 2009 with OK: string 350 + code (350 for
  // a code outside 0..9).
  virtual void ReportFileError(int32_t code);
  // The file dialogs with the title and filter of their string ids in the current
  // language; the path buffer proposes the start and takes the answer. 0, or 0x80000000
  // when cancelled or a text is missing.
  virtual uint32_t ShowOpenFileDialog(std::string& path, int32_t titleId, int32_t filterId,
                                      const std::string& initialDirectory);
  virtual uint32_t ShowSaveFileDialog(std::string& path, int32_t titleId, int32_t filterId,
                                      const std::string& initialDirectory);
  // Asks for a name in the save dialog (the last folder saved into, else the save folder;
  // the city's name proposed) and saves there: the saved game with the game's extension and
  // its city as ".mv2" beside it, through SaveAsking. The save's result, or 9 when
  // cancelled or refused.
  virtual int32_t ChooseSaveFileName();
  // Saves to the paths; each file there that this game did not save is replaced only when
  // the player says Yes to AskToReplaceFile. The save's result, or 9 when refused.
  int32_t SaveAsking(const std::string& savePath, const std::string& cityPath);
  // Asks in a Yes/No box (2019), in its own loop, whether the file may be replaced; Escape, a
  // close request and the quit message answer No. True for Yes.
  virtual bool AskToReplaceFile(const std::string& path);
  // Starts the game a classified file holds: a city (probed again) a user game on it, a
  // saved game loaded. 0, or the file error (0x80000000 for another kind).
  virtual uint32_t OpenGameFileByKind(const std::string& path, int32_t kind);
  // The main menu's open: the dialog of the title and filter (a city's starts in the
  // cities folder, a game's in the save folder, unless a file was opened before), the
  // chosen folder remembered, the file classified and opened; a failure is reported. 0 when
  // a game is ready to fly, 9 when cancelled, else the file error shown.
  virtual int32_t OpenGameFromMenu(int32_t titleId, int32_t filterId);

  // The code on top of the mode stack; 0 when the stack is empty.
  int32_t CurrentMode() const;
  // The holder of a play mode (6, 7, 8, 9, 11); null for any other mode.
  ScreenHolder* HolderForMode(int32_t mode);
  // The holder that builds a mode's screen: the play modes' and the main menu's and
  // career's (4, 5); null for any other mode.
  ScreenHolder* ScreenHolderForMode(int32_t mode);

  // The queries read the flight screen's map: a command is on while any state bit is set.
  uint8_t GetCommandState(int32_t commandId) const override;
  int32_t GetCommandAmount(int32_t commandId) const override;

  // The application's state, in parts by what it is about; each part's header says what it holds.
  // The main window, the screen buffer, full screen or windowed, the overlays and the 3D view's drawing.
  GameAppDisplay& Display() { return *mDisplay; }
  const GameAppDisplay& Display() const { return *mDisplay; }
  // The preferences, the game options, the language and the command line's display switches.
  GameAppSettings& Settings() { return *mSettings; }
  const GameAppSettings& Settings() const { return *mSettings; }
  // The mode stack and the screens of the modes around flight (intro, main menu, hangar and the screens over it).
  GameAppModes& Modes() { return *mModes; }
  const GameAppModes& Modes() const { return *mModes; }
  // The cockpit's screen, the pause and the world's fixed steps.
  GameAppFlight& Flight() { return *mFlight; }
  const GameAppFlight& Flight() const { return *mFlight; }
  // The career's selection screen, the chosen city's clip and the pending jump.
  GameAppCareer& Career() { return *mCareer; }
  const GameAppCareer& Career() const { return *mCareer; }
  // The application's own keys, the command table and the main window's commander.
  GameAppCommands& Commands() { return *mCommands; }
  const GameAppCommands& Commands() const { return *mCommands; }
  // The screens' windows, the window-command table, the message boxes and the windows that pause flight.
  GameAppWindows& Windows() { return *mWindows; }
  const GameAppWindows& Windows() const { return *mWindows; }

  // The keyboard listing over flight (command 53), paused while it is open; its OK report
  // lowers the pause count again.
  void OpenKeyboardList();
  void CloseKeyboardList();
  // The city settings (window 2008) over the root, paused while open; OK stores its values.
  void OpenCitySettings();
  void CloseCitySettings(CitySettingsWindow& window, int32_t code);
  // The sound options (window 2006), paused only in flight; OK applies the volumes and the
  // radio's record.
  void OpenSoundOptions();
  void CloseSoundOptions(SoundOptionsWindow& window, int32_t code);
  // The graphics options (window 2005), paused only in flight; OK applies the option
  // words, the engine's texture switches and the view depth.
  void OpenGraphicsOptions();
  void CloseGraphicsOptions(GraphicsOptionsWindow& window, int32_t code);
  // The check-up (window 2017) over the root, paused while open; nothing while one is open.
  void OpenCheckupWindow();
  // The check-up's answer from the window the opener made: OK spends the repair, fuel and
  // tear-gas sums in that order; both answers close it. Any other sender changes nothing.
  void CloseCheckupWindow(GraphicWindow* sender, int32_t code);
  // The controls dialog (window 2004) over the root with the flight screen's bindings,
  // paused only in flight. OK after an edit saves the player's bindings and gives them to
  // the flight screen.
  void OpenControlsDialog();
  void CloseControlsDialog(ControlsDialog& dialog, bool ok);

private:
  void ChooseDisplayConfiguration();
  // DirectDraw, its cooperative level, full screen's mode and the screen buffer; 0, or
  // kErrorFailure after the failure's message.
  uint32_t PrepareDisplay();
  // The sound device and the effects; without a device the game says so and runs silent.
  void PrepareSound();
  void StopSoundQueues();
  // The effects and the device PrepareSound made end with the game: a game started after it
  // in the same process makes its own device, which one still open would refuse.
  void ReleaseSound();
  bool mSoundPrepared = false;
  // When a world was built: the world shut down, the engine's resource file closed, its
  // groups and vertex pool freed.
  void ShutDownWorld();
  void StartLiveTuning();
  void LoadStringTable();
  void ChooseLanguage(const std::string& name);
  void ProcessSwitch(const std::string& name);
  void LoadFlightBindings();
  // Mode 2: opens "intro.smk" when it is there and goes on to mode 3 at once.
  void StartIntro();
  // Mode 3: the intro's next frame; at its end (or without one) the main menu.
  void StepIntro();
  // Clears the screen's front and back to the palette index.
  void ClearScreen(uint32_t colour = 0);
  // Entering flight: the cockpit's buffers and colours, the world built or restarted and
  // the saved game read, the notices of the first entry.
  void EnterFlight();
  // The world built on the loading screen the first time, restarted after; false (flight
  // failed to start, box 2011, or box 2009 naming a damaged data file) when it could not be.
  bool StartFlightWorld();
  void ReportDataSetFaultAndLeave();
  // A box whose own pictures could not be read (they are the damaged files) is closed, and
  // the system's box asks instead; its answer comes as the game box's at the next frame.
  // Null then.
  MessageBoxWindow* AskInSystemBoxUnlessDrawn(MessageBoxWindow* box, const std::string& text, uint32_t buttons);
  // The system boxes' answers, and the damaged data files the game went on without, named
  // one message at a time once there are windows to show it in.
  void ShowDamagedDataFileMessages();
  // A damaged file met while the world ran: the world stops, and the flight ends as above.
  void StopAtDataSetFault();
  // The world's fixed steps of one frame; false when one of them met a damaged data file.
  bool RunWorldSteps(int32_t steps);
  bool RunStepChecks();
  // The saved game to be opened, or the world's own start; false (box 2009) when the
  // saved game is damaged.
  bool LoadFlightWorld();
  // The city could not be read and the default city stands in: the game goes on as a new
  // game over the default city, and the refused file is left alone.
  void AdoptDefaultCity();
  void ShowFirstEntryNotices();
  // The city entered, or left, in the event log.
  void LogCityEntry();
  // Flight's step: the game frame and the windows under the guard while it runs, then a
  // jump the frame asked for.
  void RunFlightMode();
  void RunCareerMode();
  // A frame threw: flight stops with box 2012.
  void FailFlight();
  // Every other fourth frame: the panels for the camera.
  void RunPanelCheck();
  // A wreck that left the player nothing to fly or buy: box 2018 offers to leave the city
  // for a new game, the world paused while it asks.
  void OfferLeaveWhenStranded();
  // The 3D view: set up, drawn (timed) and presented.
  void DrawFlightView();
  // With the map cheat on foot, the radar map onto the screen at (512, 324).
  void DrawMapCheat();
  // The screen's size for the resolution index in use.
  void ScreenSize(int32_t& width, int32_t& height) const;
  // Closes every child of the root; the holders forget their windows first.
  void CloseRootChildren();
  void RegisterFlightCommands();
  // The game-settings menu, when the root holds it, takes the keys again after an option
  // window closes.
  void ShowPlayMenuAgain();
  // Lowers the pause count when the flag says its opener raised it, and clears the flag.
  void LowerPauseCountFor(bool& raised);
  // The rows of the application's own commands in the command table.
  void AddDebugCommandRows();
  // The world's key commands: camera views, view depth, textures, day and night.
  void AddWorldKeyRows();
  // Esc in flight: the game-settings menu.
  void AddMenuCommandRows();
  // Closes the window of that id over the root, when there is one.
  void CloseRootWindow(int32_t windowId);
  // The helicopter's commands: the megaphone's announcements and the dispatches.
  void AddHeliToolRows();
  // Each sounding control's click plays "button.wav" of the sound folder.
  void GiveClickSoundsTheirFile();
  // The rows of the window-command table, one per window id.
  void AddWindowCommandRows();
  int32_t AnswerMainMenu(GraphicWindow* sender, int32_t code, intptr_t value);
  int32_t AnswerPlayMenu(GraphicWindow* sender, int32_t code, intptr_t value);
  int32_t AnswerGraphicsOptions(GraphicWindow* sender, int32_t code, intptr_t value);
  int32_t AnswerSoundOptions(GraphicWindow* sender, int32_t code, intptr_t value);
  int32_t AnswerCitySettings(GraphicWindow* sender, int32_t code, intptr_t value);
  int32_t AnswerKeyboardList(GraphicWindow* sender, int32_t code, intptr_t value);
  // OK: the selected city is started or reached, its clip shown, then flight; Cancel: the
  // main menu.
  int32_t AnswerCareerWindow(GraphicWindow* sender, int32_t code, intptr_t value);
  int32_t AnswerNoticeBox(GraphicWindow* sender, int32_t code, intptr_t value);
  int32_t AnswerCityErrorBox(GraphicWindow* sender, int32_t code, intptr_t value);
  int32_t AnswerUnrecoverableErrorBox(GraphicWindow* sender, int32_t code, intptr_t value);
  // The save question's answer: the game saved (box 2010 "Game saved!") or not, then the
  // quit or the leaving goes on; a failed save is reported and the city is not left.
  int32_t AnswerSavePrompt(GraphicWindow* sender, int32_t code, intptr_t value);
  // The quit question's answer: a confirmed quit ends the game, asking about saving first in
  // flight and the screens after it.
  int32_t AnswerQuitPrompt(GraphicWindow* sender, int32_t code, intptr_t value);
  int32_t AnswerCheatBox(GraphicWindow* sender, int32_t code, intptr_t value);
  int32_t AnswerClosingNotice(GraphicWindow* sender, int32_t code, intptr_t value);
  // The hangar's choice: the catalog, the mission log or the inventory over it, or flight.
  int32_t AnswerHangar(GraphicWindow* sender, int32_t code, intptr_t value);
  int32_t AnswerCatalog(GraphicWindow* sender, int32_t code, intptr_t value);
  int32_t AnswerMissionLog(GraphicWindow* sender, int32_t code, intptr_t value);
  // Window 2017's report closes the check-up as its closer says. 1.
  int32_t AnswerCheckup(GraphicWindow* sender, int32_t code, intptr_t value);
  // Box 2018's answer: Yes leaves the city as "Leave City" does (asking about saving first);
  // No plays on, on foot.
  int32_t AnswerStrandedBox(GraphicWindow* sender, int32_t code, intptr_t value);
  int32_t AnswerControlsDialog(GraphicWindow* sender, int32_t code, intptr_t value);
  // Saves as the save question and "Save Game" do: a game saved before under its names
  // without a dialog, otherwise through the save dialog.
  int32_t SaveCurrentGame();
  // A save's result from the game-settings menu: "Game saved!" (box 2010), else the failure.
  void ShowSaveResult(int32_t result);
  // Menu choices 1 to 3: the file chosen in the open dialog flown. 0 when cancelled, else 1.
  int32_t OpenFromMainMenu(int32_t titleId, int32_t filterId);
  // The main menu closes and flight starts over the city of the game just chosen.
  void FlyFromMainMenu();
  // Flight over the current city path.
  void EnterFlightOnChosenCity();
  // The rows of commands 1 (leave the screen), 42 (the hangar) and 58 (the cheat box).
  void AddScreenCommandRows();
  // The commands that act only in flight and while the game is not paused.
  static bool IsFlightOnlyCommand(int32_t command);
  // The one-press commands that act on the world: leaving the helicopter, the dispatches and
  // the megaphone.
  static bool IsWorldOnePressCommand(int32_t command);
  // Command 1: the screen over the hangar back to the hangar, or the hangar back to flight.
  void LeaveScreen();
  // Command 42: the hangar, while the helicopter is landed or the player is on foot.
  void EnterHangarFromFlight();
  void ReturnToFlightFromHangar();
  // The command-line phrase, when this flight entry built the world.
  void ApplyCommandLineCheat();
  // After a notice box: the confirmed quit, else leaving the city.
  void ContinueAfterBox();
  // Screenshots see the 3D view's frame only while flight is the current mode.
  void ProvideScreenshotFrame();
  void DestroyPaletteView();
  // The palette view onto the screen, while it is switched on.
  void DrawPaletteView();
  // Display switches: the surfaces and everything made on them go, the cooperative level
  // changes, and they come back for the mode asked for; a refused level brings back the
  // mode there was.
  int32_t SwitchDisplay(int32_t windowed);
  void ReleaseDisplay();
  void RebuildDisplay();
  uint32_t SetCooperativeLevelFor(int32_t windowed);

  std::unique_ptr<GameAppDisplay> mDisplay;
  std::unique_ptr<GameAppSettings> mSettings;
  std::unique_ptr<GameAppModes> mModes;
  std::unique_ptr<GameAppFlight> mFlight;
  std::unique_ptr<GameAppCareer> mCareer;
  std::unique_ptr<GameAppCommands> mCommands;
  std::unique_ptr<GameAppWindows> mWindows;
};

// The one game application object; null when there is none.
extern CGameApp* gpGameApp;
// Frames since the frame rate was last computed.
extern uint32_t gFrameCounter;
// The program's folder in the game's form, ending in a backslash.
extern std::string gInstallDirectory;

// The module path cut after its last backslash, which stays. Empty when the path has no
// backslash or does not fit the game's 260-character paths.
std::string InstallDirectoryFromModulePath(const std::string& modulePath);
