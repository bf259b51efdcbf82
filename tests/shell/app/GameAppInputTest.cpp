/*
 * Tests how key presses travel through the GameCommander to the application's own command map, the
 * flight cockpit map and any input windows. It also covers how the cockpit bindings are loaded
 * from the player's file or the defaults, and how command-line switches and startup set the game's
 * global switches. The fixture points the data paths at a folder of files, adds the debug
 * bindings, loads the cockpit bindings and connects the commander to a recording application, in
 * that order. Flight-map behaviour needs kModeFlight on the mode stack, which only the tests that
 * call Fly push.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Drovane/input/CommandQueries.h"
#include "Drovane/files/DataPaths.h"
#include "Drovane/debug/DebugConsole.h"
#include "Drovane/input/KeyboardState.h"
#include "Drovane/app/ProgramEntry.h"
#include "Drovane/toolkit/GraphicWindow.h"
#include "game/GameCommandId.h"
#include "game/GameSwitches.h"
#include "game/KeyBindingFile.h"
#include "game/missions/Missions.h"
#include "platform/system/Clock.h"
#include "platform/window/MessageQueue.h"
#include "platform/input/VirtualKeys.h"
#include "shell/commands/CommandTable.h"
#include "shell/app/GameApp.h"
#include "shell/app/GameAppCommands.h"
#include "shell/app/GameAppFlight.h"
#include "shell/app/GameAppModes.h"
#include "shell/app/GameAppSettings.h"
#include "shell/commands/GameCommander.h"
#include "support/IsolatedFiles.h"

using namespace platform;

namespace {

// Writes down the commands it is told to carry out.
class CommandRecordingApp : public CGameApp {
public:
  // The command is recorded before the real ExecuteCommand runs, so it is recorded even when
  // running it changes the mode.
  void ExecuteCommand(int32_t command) override {
    executed.push_back(command);
    CGameApp::ExecuteCommand(command);
  }
  std::vector<int32_t> executed;
};

// A window of the input list that takes the key it is given.
class TakingWindow : public GraphicWindow {
public:
  // The window adds itself to the input list when it is built, so it sees keys before the maps do.
  TakingWindow() : GraphicWindow({0, 0, 10, 10}, 1, nullptr, nullptr, 1) { AddToInputList(this); }
  // Returns 1 only for the key in taken, which tells the commander that the key was used.
  int32_t OnKeyDown(uint32_t key, uint32_t) override { return key == taken; }
  int32_t OnKeyUp(uint32_t key, uint32_t) override { return key == taken; }
  uint32_t taken = 0;
};

class GameAppInputTest : public testing::Test {
protected:
  void SetUp() override {
    SetClockSource(&clock);
    StoreCommandLine("");
    // The keyboard state is global, so it is cleared both before the application is made and after
    // it is destroyed.
    gKeyboardState.ClearAll();
    app = std::make_unique<CommandRecordingApp>();
    gDataPaths.SetRoots(files.folder.Game("program"), files.folder.Game("data"));
    // The application's own keys are bound before the cockpit bindings are loaded, so both maps
    // are ready before the commander is given the application.
    app->AddDebugKeyBindings();
    app->Flight().mCockpitScreen.LoadBindings();
    commander.SetApplication(app.get());
  }
  void TearDown() override {
    app.reset();
    gKeyboardState.ClearAll();
    gDataPaths.SetRoots("", "");
    SetClockSource(nullptr);
  }

  // Searches every line in the debug console's log for the text, in any position.
  static bool Logged(const std::string& text) {
    for (const std::string& line : gpDebugConsole->Log())
      if (line.find(text) != std::string::npos) return true;
    return false;
  }
  void Fly() { app->Modes().mModeStack.push_back(kModeFlight); }
  void Press(uint32_t key) { commander.OnKeyDown(key); }
  void Release(uint32_t key) { commander.OnKeyUp(key); }

  IsolatedFiles files;
  ManualClock clock;
  GameCommander commander;
  std::unique_ptr<CommandRecordingApp> app;
};

TEST_F(GameAppInputTest, AKeyInBothMapsActsOnlyThroughTheApplications) {
  Fly();
  // VK_SNAPSHOT is also an application key, so binding it in the flight map tests which map wins.
  app->Flight().mCockpitScreen.mCommandMap.Bindings().push_back({0, kCommandWaterCannon, VK_SNAPSHOT, 0, 0, 0});
  app->Flight().mCockpitScreen.mCommandMap.RebuildTables();
  Press(VK_SNAPSHOT);
  // Only the application's screenshot command runs, and the flight map's water cannon never
  // becomes active.
  EXPECT_EQ(app->executed, std::vector<int32_t>{kCommandScreenshot});
  EXPECT_EQ(IsCommandActive(kCommandWaterCannon), 0);
}

TEST_F(GameAppInputTest, TheApplicationsKeysActInEveryMode) {
  // No mode is pushed here. Control with V, and Alt with P and then S, give three application
  // commands outside every play mode.
  Press(VK_CONTROL);
  Press('V');
  Release('V');
  Press(VK_MENU);
  Press('P');
  Press('S');
  EXPECT_EQ(app->executed, (std::vector<int32_t>{kCommandSystemReport, kCommandPaletteView, kCommandStatistics}));
}

TEST_F(GameAppInputTest, InFlightAKeyReachesTheFlightMapAndTheCommandTable) {
  int32_t runs = 0;
  // Replacing the hangar row with a counter shows that the command table runs the command exactly
  // once, without really entering the hangar.
  app->Commands().mCommandTable.SetRow(kCommandEnterHangar, [&runs] { ++runs; });
  Fly();
  Press('H');
  // The up key goes to the flight map, which both executes move forward and marks it active.
  Press(VK_UP);
  EXPECT_EQ(app->executed, (std::vector<int32_t>{kCommandEnterHangar, kCommandMoveForward}));
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(IsCommandActive(kCommandMoveForward), 1);
  Release(VK_UP);
  // The press stays counted until ClearPressedSinceStep, so a short tap is still seen by the next
  // world step.
  EXPECT_EQ(IsCommandActive(kCommandMoveForward), 1) << "let go before a world step saw it, it still counts for one";
  app->Flight().mCockpitScreen.mCommandMap.ClearPressedSinceStep();
  EXPECT_EQ(IsCommandActive(kCommandMoveForward), 0);
}

TEST_F(GameAppInputTest, OutsideThePlayModesKeysReachNoScreenMap) {
  // The mode stack is empty, so the key is given to no screen map and nothing runs.
  Press(VK_UP);
  EXPECT_TRUE(app->executed.empty());
  EXPECT_EQ(IsCommandActive(kCommandMoveForward), 0);
}

TEST_F(GameAppInputTest, EscInTheMenuScreensGivesCommandOne) {
  // Only the command the key gives is looked at here, not the leaving it does.
  app->Commands().mCommandTable.SetRow(kCommandLeaveScreen, [] {});
  // In each of the four menu modes, Esc gives the leave-screen command.
  for (int32_t mode : {kModeHangar, kModeCatalog, kModeMissionLog, kModeInventory}) {
    app->Modes().mModeStack.push_back(mode);
    app->executed.clear();
    Press(VK_ESCAPE);
    Release(VK_ESCAPE);
    EXPECT_EQ(app->executed, std::vector<int32_t>{kCommandLeaveScreen}) << mode;
    app->Modes().mModeStack.pop_back();
  }
}

TEST_F(GameAppInputTest, KeyUpNeverReachesTheApplicationsMap) {
  // The application map's binding for K. The release that follows leaves its state at 1, because
  // only key-down events reach this map.
  app->Commands().mCommandMap.Bindings().push_back({0, kCommandChangeView, 'K', 0, 1, 0});
  app->Commands().mCommandMap.RebuildTables();
  Press('K');
  EXPECT_EQ(app->Commands().mCommandMap.GetState(kCommandChangeView), 1);
  Release('K');
  EXPECT_EQ(app->Commands().mCommandMap.GetState(kCommandChangeView), 1);
}

TEST_F(GameAppInputTest, AKeyAWindowTakesNeverReachesTheFlightMap) {
  // The window joins the input list for the rest of this test and takes the up key, so the flight
  // map never sees that press.
  TakingWindow windows;
  windows.taken = VK_UP;
  Fly();
  Press(VK_UP);
  Press(VK_LEFT);
  // Only the left key's command is executed, because the up press was used by the window.
  EXPECT_EQ(app->executed, std::vector<int32_t>{6});
  EXPECT_EQ(IsCommandActive(kCommandMoveForward), 0);
  // The window now takes the left key, so the release never reaches the flight map and the command
  // stays active.
  windows.taken = VK_LEFT;
  Release(VK_LEFT);
  EXPECT_EQ(IsCommandActive(kCommandRotateLeft), 1);  // the window took the release too
}

TEST_F(GameAppInputTest, FocusLostClearsTheKeyboardAndThePlayMapOnly) {
  app->Commands().mCommandMap.Bindings().push_back({0, kCommandChangeView, 'K', 0, 1, 0});
  app->Commands().mCommandMap.RebuildTables();
  Press('K');
  Fly();
  Press(VK_UP);
  // Losing focus clears the held keys and the flight map's state. The application map's K state
  // stays at 1.
  commander.OnFocusLost();
  EXPECT_EQ(gKeyboardState.IsKeyDown(VK_UP), 0);
  EXPECT_EQ(gKeyboardState.HeldKeys().Count(), 0);
  EXPECT_EQ(IsCommandActive(kCommandMoveForward), 0);
  EXPECT_EQ(app->Commands().mCommandMap.GetState(kCommandChangeView), 1);
}

TEST_F(GameAppInputTest, TheQueriesAnswerForAHeldKeyAndForBit20) {
  Fly();
  Press(VK_SPACE);
  EXPECT_NE(IsCommandActive(kCommandWaterCannon), 0);
  EXPECT_EQ(IsCommandActive(kCommandSpotlightUp), 0);
  // Setting the 0x20 state bit alone makes the command count as active, with no key held.
  app->Flight().mCockpitScreen.mCommandMap.SetStateBits(kCommandSpotlightUp, 0x20);
  EXPECT_NE(IsCommandActive(kCommandSpotlightUp), 0);
  // Spotlight up is returned as the first active command in the range from camera down to
  // spotlight left. The space key's water cannon is also active, so it lies outside that range.
  EXPECT_EQ(FindFirstActiveCommand(kCommandCameraDown, kCommandSpotlightLeft), kCommandSpotlightUp);
  app->Flight().mCockpitScreen.mCommandMap.ClearStateBits(kCommandSpotlightUp, 0x20);
  // Both the bit and the pressed-since-step mark are cleared before the command reads as inactive.
  app->Flight().mCockpitScreen.mCommandMap.ClearPressedSinceStep();
  EXPECT_EQ(IsCommandActive(kCommandSpotlightUp), 0);
}

TEST_F(GameAppInputTest, ThePlayersBindingsBeatTheFixedOnes) {
  KeyBindingList bindings{{0, kCommandWaterCannon, 'H', 0, 0, 0}};
  // The player's file holds only this binding, and it moves H from enter hangar to the water
  // cannon.
  ASSERT_TRUE(SaveKeyBindings(bindings));
  EXPECT_EQ(app->Flight().mCockpitScreen.LoadBindings(), CockpitScreen::BindingSource::kFile);
  EXPECT_EQ(app->Flight().mCockpitScreen.mCommandMap.CommandForKey('H', 0), kCommandWaterCannon);
  // Fixed keys such as F10 are still bound after the player's file is loaded, but the default
  // bindings are not added, so the up key gives no command.
  EXPECT_EQ(app->Flight().mCockpitScreen.mCommandMap.CommandForKey(VK_F10, 0), kCommandShowKeyboardList);
  EXPECT_EQ(app->Flight().mCockpitScreen.mCommandMap.CommandForKey(VK_UP, 0), kCommandNone);  // no defaults
}

TEST_F(GameAppInputTest, ADamagedBindingFileGivesTheDefaults) {
  // A file with unreadable contents is renamed with a .damaged suffix, and the defaults are loaded
  // in its place.
  files.folder.Write("xdg/halvorine/input.cfg", "VIFF and no more");
  EXPECT_EQ(app->Flight().mCockpitScreen.LoadBindings(), CockpitScreen::BindingSource::kDefaults);
  // 22 plus 70 gives the 92 bindings that startup reports in the log.
  EXPECT_EQ(app->Flight().mCockpitScreen.mCommandMap.Bindings().size(), 22u + 70);
  EXPECT_EQ(app->Flight().mCockpitScreen.mCommandMap.CommandForKey(VK_UP, 0), kCommandMoveForward);
  EXPECT_TRUE(files.folder.Exists("xdg/halvorine/input.cfg.damaged"));
}

TEST_F(GameAppInputTest, FixedFlightKeys) {
  struct Case {
    uint32_t key, modifiers;
    int32_t command;
  };
  const Case cases[] = {{'1', 0, kCommandPullOver},
                        {'4', 0, kCommandFourthAnnouncement},
                        {VK_UP, 2, kCommandSpotlightUp},
                        {VK_RIGHT, 2, kCommandSpotlightRight},
                        {'H', 0, kCommandEnterHangar},
                        {0xBD, 0, kCommandMoveFogNear},
                        {0xBB, 0, kCommandMoveFogFar},
                        {VK_F1 + 5, 0, kCommandToggleObjectTexture},
                        {VK_F1 + 8, 0, kCommandToggleRadio},
                        {VK_F1 + 10, 0, kCommandDisplayResolution},
                        {VK_F12, 0, kCommandPanelDisplay},
                        {'Y', 0, kCommandSkyDisplay},
                        {'U', 0, kCommandEquipmentDisplay},
                        {VK_F10, 0, kCommandShowKeyboardList},
                        {VK_ESCAPE, 0, kCommandGameSettings},
                        {'X', 6, kCommandCheatBox},
                        {'X', 0, kCommandMoveForward}};
  for (const Case& c : cases)
    EXPECT_EQ(app->Flight().mCockpitScreen.mCommandMap.CommandForKey(c.key, c.modifiers), c.command) << c.key;
}

TEST_F(GameAppInputTest, StartupNamesTheBindingsSource) {
  ASSERT_EQ(app->Startup(), 0u);
  EXPECT_TRUE(Logged("Key bindings: 92, with the player's from the built-in defaults."));
}

// One command line and the values it should leave in the window setting and in each game switch.
// The name is used as the test's suffix.
struct StartSwitchCase {
  const char* name;
  const char* commandLine;
  int32_t windowed, difficulty, tourStart, fogOff, radar3D, autopilot;
  const char* cheatPhrase;
};

class CommandLineSwitchTest : public GameAppInputTest, public testing::WithParamInterface<StartSwitchCase> {};

TEST_P(CommandLineSwitchTest, EachSwitchSetsItsValue) {
  const StartSwitchCase& c = GetParam();
  // Each case sets its own command line before ProcessCommandLine reads it.
  StoreCommandLine(c.commandLine);
  app->ProcessCommandLine();
  EXPECT_EQ(app->Settings().mWindowedSwitch, c.windowed);
  EXPECT_EQ(gGameSwitches.difficulty, c.difficulty);
  EXPECT_EQ(gGameSwitches.tourStart, c.tourStart);
  EXPECT_EQ(gGameSwitches.fogOff, c.fogOff);
  EXPECT_EQ(gGameSwitches.radar3D, c.radar3D);
  EXPECT_EQ(gGameSwitches.autopilot, c.autopilot);
  EXPECT_EQ(gGameSwitches.cheatPhrase, c.cheatPhrase);
}

INSTANTIATE_TEST_SUITE_P(Switches, CommandLineSwitchTest,
                         testing::Values(StartSwitchCase{"none", "", 0, 2, 0, 0, 0, 0, ""},
                                         StartSwitchCase{"windowed", "-w", 1, 2, 0, 0, 0, 0, ""},
                                         StartSwitchCase{"full_screen_after_windowed", "-w /F", 0, 2, 0, 0, 0, 0, ""},
                                         StartSwitchCase{"windowed_after_full_screen", "-f -w", 1, 2, 0, 0, 0, 0, ""},
                                         StartSwitchCase{"difficulty_1", "-1", 0, 1, 0, 0, 0, 0, ""},
                                         StartSwitchCase{"the_last_difficulty", "/4 -3", 0, 3, 0, 0, 0, 0, ""},
                                         StartSwitchCase{"world_switches", "-t -A \\c /p", 0, 2, 1, 1, 1, 1, ""},
                                         StartSwitchCase{"cheat_phrase", "-kOpenSesame", 0, 2, 0, 0, 0, 0, "OpenSesame"}),
                         [](const testing::TestParamInfo<StartSwitchCase>& info) { return std::string(info.param.name); });

TEST_F(GameAppInputTest, ADifficultyOutOfRangeIsAnUnknownSwitch) {
  // 5 and 0 are outside the accepted difficulties, so each is reported as an unknown switch and
  // the default stays in place.
  StoreCommandLine("-5 -0");
  app->Startup();
  EXPECT_TRUE(Logged("Unknown command-line switch \"5\""));
  EXPECT_TRUE(Logged("Unknown command-line switch \"0\""));
  EXPECT_EQ(gGameSwitches.difficulty, GameSwitches::kDefaultDifficulty);
}

TEST_F(GameAppInputTest, CommandFourSelectsTheNextMission) {
  MissionReset();
  // Only slots 3 and 8 are marked in use, each with its own slot number as its id, so selecting
  // the next mission skips every other slot.
  for (int32_t slot : {3, 8}) {
    GetMissionTable().slots[slot].flags = kMissionInUse;
    GetMissionTable().slots[slot].id = slot;
  }
  Fly();
  app->ExecuteCommand(kCommandViewNextMission);
  EXPECT_EQ(GetMissionTable().currentId, 3);
  app->ExecuteCommand(kCommandViewNextMission);
  EXPECT_EQ(GetMissionTable().currentId, 8);
  // The mission table is global, so it is reset again after the test.
  MissionReset();
}

}  // namespace
