/*
 * Tests how CGameApp runs commands and cheat phrases, and what entering and leaving the hangar
 * from flight does. GameAppCommandsTest uses a bare app over reset game state and a fresh career
 * table, and swaps command rows for counting lambdas to see which ones ran. HangarCommandTest adds
 * the sound system with a looping rotor effect and a landed helicopter set as gCurrentHeli.
 * PreparedFlightTest runs full flight over the prepared data set, with saves, key presses and
 * screen pixels. Cheat flags, camera mode and the current helicopter are globals, so each fixture
 * resets the ones it touched in TearDown.
 */
#include <gtest/gtest.h>
#include <bit>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Drovane/graphics/DrovanePalette.h"
#include "game/GameCommandId.h"
#include "game/career/CareerTable.h"
#include "game/career/GameState.h"
#include "game/heli/fleet/CheatFlags.h"
#include "game/heli/fleet/HeliEquipment.h"
#include "game/heli/fleet/HeliRec.h"
#include "game/heli/fleet/HeliBoarding.h"
#include "game/city/CellMap.h"
#include "game/city/CellRecords.h"
#include "game/traffic/roads/RoadGraph.h"
#include "shell/files/GameFileKind.h"
#include "shell/files/SaveGameFile.h"
#include "game/world/WorldGlobals.h"
#include "screens/hangar/CatalogTrade.h"
#include "screens/cockpit/EquipmentPanelWindow.h"
#include "screens/dialogs/MessageBoxButtons.h"
#include "shell/commands/CommandTable.h"
#include "shell/app/GameApp.h"
#include "shell/app/GameAppCareer.h"
#include "shell/app/GameAppCommands.h"
#include "shell/app/GameAppFlight.h"
#include "shell/app/GameAppModes.h"
#include "shell/app/GameAppWindows.h"
#include "PreparedGameFixture.h"
#include "sound/DigitalSound.h"
#include "sound/SoundEffects.h"
#include "sound/SoundFixture.h"
#include "sound/SoundListener.h"
#include "X/AppPendingCode.h"

namespace {

// These commands should run only in flight while not paused. kCommandToggleRadio is checked
// separately as one that acts in every mode.
constexpr int32_t kFlightOnlyCommands[] = {
    kCommandLeaveHeli,           kCommandViewNextMission,     kCommandCycleChaseViews,    kCommandChangeView,
    kCommandDispatchFireTruck,   kCommandDispatchAmbulance,   kCommandDispatchPoliceCar,  kCommandDispatchSpare1,
    kCommandDispatchSpare2,      kCommandPullOver,            kCommandClearTheArea,       kCommandFireAlert,
    kCommandFourthAnnouncement,  kCommandEnterHangar,         kCommandMoveFogNear,        kCommandMoveFogFar,
    kCommandToggleObjectTexture, kCommandToggleGroundTexture, kCommandToggleDayNight,     kCommandShowKeyboardList,
    kCommandGameSettings,        kCommandCheatBox};

class GameAppCommandsTest : public testing::Test {
protected:
  // Every test starts from reset game state and a fresh career table, so StartCareer and
  // StartUserGame behave the same in each.
  void SetUp() override {
    app = std::make_unique<CGameApp>();
    ResetGameState();
    InitCareerTable();
  }
  void TearDown() override {
    // Cheat flags are cleared as well, since the phrase tests turn them on and they outlive the
    // app.
    app.reset();
    ClearCheatFlags();
    ResetGameState();
  }

  std::unique_ptr<CGameApp> app;
};

TEST_F(GameAppCommandsTest, TheFlightsCommandsActOnlyInFlightWhileNotPaused) {
  std::map<int32_t, int32_t> runs;
  // Each lambda captures its command by value, so every run is counted under that command's own
  // key.
  for (int32_t command : kFlightOnlyCommands)
    app->Commands().mCommandTable.SetRow(command, [&runs, command] { ++runs[command]; });
  app->Commands().mCommandTable.SetRow(kCommandToggleRadio, [&runs] { ++runs[kCommandToggleRadio]; });
  struct Case {
    const char* name;
    std::vector<int32_t> modes;
    int32_t pauseCount;
    int32_t flightRuns;
  };
  // The top of the mode stack decides. Hangar over flight counts as not in flight, and a pause
  // count of 1 blocks the flight commands just as the main menu does.
  const Case cases[] = {
      {"main menu", {kModeStartup, kModeMainMenu}, 0, 0},
      {"hangar over flight", {kModeStartup, kModeFlight, kModeHangar}, 0, 0},
      {"flight, paused", {kModeStartup, kModeFlight}, 1, 0},
      {"flight", {kModeStartup, kModeFlight}, 0, 1},
  };
  for (const Case& c : cases) {
    runs.clear();
    app->Modes().mModeStack = c.modes;
    app->Flight().mPauseCount = c.pauseCount;
    for (int32_t command : kFlightOnlyCommands) app->ExecuteCommand(command);
    app->ExecuteCommand(kCommandToggleRadio);
    for (int32_t command : kFlightOnlyCommands) EXPECT_EQ(runs[command], c.flightRuns) << c.name << " " << command;
    EXPECT_EQ(runs[kCommandToggleRadio], 1) << c.name << ": the radio acts everywhere";
  }
}

TEST_F(GameAppCommandsTest, EveryCommandClearsThePeoplesPendingCode) {
  AppPendingCode = 7;
  // 999 has no row; even so, the people's pending code is cleared.
  app->ExecuteCommand(999);
  EXPECT_EQ(AppPendingCode, kNoAppPendingCode);
}

TEST_F(GameAppCommandsTest, EachPhraseTogglesItsCheat) {
  struct Case {
    const char* phrase;
    CheatFlag flag;
  };
  const Case cases[] = {
      {"IRONHULL", kCheatNoDamage}, {" bottomless\t", kCheatUnlimitedFuel}, {"SkyRocket", kCheatFastClimb}, {"atlas", kCheatMap}};
  for (const Case& c : cases) {
    ClearCheatFlags();
    EXPECT_EQ(app->ApplyCheatCode(c.phrase), 1) << c.phrase;
    // Each phrase turns on its own flag and no other; the same phrase again turns it off.
    for (int32_t flag = 0; flag < kCheatFlagCount; ++flag)
      EXPECT_EQ(gCheatFlags[flag], flag == c.flag ? 1 : 0) << c.phrase << " " << flag;
    EXPECT_EQ(app->ApplyCheatCode(c.phrase), 1);
    EXPECT_FALSE(CheatOn(c.flag)) << c.phrase << " again turns it off";
  }
}

TEST_F(GameAppCommandsTest, TheCityPhraseAsksForAJumpInACareerOnly) {
  StartCareer(0);
  EXPECT_EQ(app->ApplyCheatCode("city 7"), 1);
  EXPECT_EQ(app->Career().mPendingCareerJump, 8);
  // Extra spaces between the word and the number are accepted, and 30 is stored as 31.
  EXPECT_EQ(app->ApplyCheatCode("CITY  30"), 1);
  EXPECT_EQ(app->Career().mPendingCareerJump, 31);
  app->Career().mPendingCareerJump = 0;
  // Refused inputs include: no number, no space, 31, a negative number, trailing letters and two
  // numbers. Each returns 0 and leaves no jump pending.
  for (const char* other : {"", "hello", "iron hull", "city", "city7", "city 31", "city -1", "city 7x", "city 7 8"}) {
    EXPECT_EQ(app->ApplyCheatCode(other), 0) << other;
  }
  EXPECT_EQ(app->Career().mPendingCareerJump, 0);
  StartUserGame();
  // Also checks that none of the phrases tried in this test set a cheat flag.
  EXPECT_EQ(app->ApplyCheatCode("city 7"), 0) << "a user game has no cities to jump to";
  EXPECT_EQ(app->Career().mPendingCareerJump, 0);
  for (int32_t flag = 0; flag < kCheatFlagCount; ++flag) EXPECT_EQ(gCheatFlags[flag], 0);
}

// The hangar from flight: the effects stop where they are and play on when flight comes
// back; a key held in flight is let go.
class HangarCommandTest : public SoundFixture {
protected:
  void SetUp() override {
    SoundFixture::SetUp();
    app = std::make_unique<CGameApp>();
    // Loads one second of a 16-bit mono ramp at 22050 Hz as the rotor sound, held in memory in
    // slot 5.
    ASSERT_NE(InitSoundEffects(kTestWindow), 0);
    WaveWriter writer(1, 16, 22050);
    writer.SetSamples16(Ramp(22050));
    gSoundBank.LoadFileSound(Save("rotor.wav", writer), kRotor, kLoadInMemory);
    app->Modes().mModeStack = {kModeStartup, kModeFlight};
    // A landed helicopter with flight on the stack is enough for the hangar command to open.
    heli.state = kHeliLanded;
    gCurrentHeli = &heli;
  }
  void TearDown() override {
    // gCurrentHeli points at this fixture's heli, so it is cleared before the fixture is
    // destroyed.
    gCurrentHeli = nullptr;
    gCameraMode = kCameraChase;
    app.reset();
    SoundFixture::TearDown();
  }

  // The rotor buffer's play position shows whether the effect moved or rested while in the hangar.
  uint32_t RotorPosition() {
    uint32_t position = 0;
    static_cast<DigitalSound*>(gSoundBank.GetSound(kRotor))->OwnBuffer()->GetCurrentPosition(&position, nullptr);
    return position;
  }

  static constexpr int kRotor = 5;
  std::unique_ptr<CGameApp> app;
  HeliRec heli;
};

TEST_F(HangarCommandTest, EffectsRestInTheHangarAndPlayOnInFlight) {
  ASSERT_EQ(PlaySoundEffectAt(kRotor, FrameCameraPosition(), kEffectLoop), 1);
  AdvanceMs(300);
  // A held forward key before entering the hangar, to check that entering releases it.
  app->Flight().mCockpitScreen.mCommandMap.SetStateBits(kCommandMoveForward, 1);
  const uint32_t position = RotorPosition();
  EXPECT_GT(position, 0u);
  app->ExecuteCommand(kCommandEnterHangar);
  EXPECT_EQ(app->Modes().mModeStack, (std::vector<int32_t>{kModeStartup, kModeFlight, kModeHangar}));
  EXPECT_EQ(IsSoundEffectPlaying(kRotor), 0);
  EXPECT_EQ(app->Flight().mCockpitScreen.mCommandMap.GetState(kCommandMoveForward), 0) << "the held key is let go";
  AdvanceMs(2000);
  // Two seconds in the hangar leave the position unchanged, so the effect was paused rather than
  // left running.
  EXPECT_EQ(RotorPosition(), position);
  app->ExecuteCommand(kCommandLeaveScreen);
  EXPECT_EQ(app->Modes().mModeStack, (std::vector<int32_t>{kModeStartup, kModeFlight}));
  EXPECT_EQ(IsSoundEffectPlaying(kRotor), 1);
  EXPECT_EQ(RotorPosition(), position) << "on from where it stopped";
  AdvanceMs(2000);
  EXPECT_EQ(IsSoundEffectPlaying(kRotor), 1) << "looping still";
}

TEST_F(HangarCommandTest, TheHangarOpensOnlyLandedOrOnFoot) {
  struct Case {
    const char* name;
    int32_t state;
    int32_t camera;
    bool opens;
  };
  // kHeliLanded + 1 stands for any state other than landed. On foot opens the hangar even when the
  // helicopter is not landed.
  const Case cases[] = {
      {"landed", kHeliLanded, kCameraChase, true},
      {"flying", kHeliLanded + 1, kCameraChase, false},
      {"on foot", kHeliLanded + 1, CMODE_PERSON, true},
  };
  for (const Case& c : cases) {
    // The stack is reset for each case because an opened hangar stays on it.
    app->Modes().mModeStack = {kModeStartup, kModeFlight};
    heli.state = c.state;
    gCameraMode = c.camera;
    app->ExecuteCommand(kCommandEnterHangar);
    EXPECT_EQ(app->CurrentMode() == kModeHangar, c.opens) << c.name;
  }
}

class PreparedFlightTest : public PreparedGameFixture {};

// Back from the hangar the cockpit's windows are made again from the game record, in the
// cockpit's colours.
TEST_F(PreparedFlightTest, BackFromTheHangarTheCockpitIsMadeAgainInItsColours) {
  Prepare();
  ASSERT_EQ(app->EnterMode(kModeFlight), 1);
  // A copy of the panel pointers, used only to compare the count after the panels are rebuilt.
  const std::vector<GraphicWindow*> before = app->Flight().mCockpitScreen.mPanels;
  ASSERT_FALSE(before.empty());
  gCameraMode = CMODE_PERSON;
  app->ExecuteCommand(kCommandEnterHangar);
  ASSERT_EQ(app->CurrentMode(), kModeHangar);
  // Clearing the palette entries shows that leaving the hangar sets them again to the cockpit's
  // colours.
  gGamePalette.mpEntries = nullptr;
  app->ExecuteCommand(kCommandLeaveScreen);
  EXPECT_EQ(app->Modes().mModeStack, (std::vector<int32_t>{kModeStartup, kModeFlight}));
  EXPECT_EQ(gGamePalette.mpEntries, app->Flight().mCockpitScreen.Colours().data());
  const std::vector<GraphicWindow*>& after = app->Flight().mCockpitScreen.mPanels;
  EXPECT_EQ(after.size(), before.size());
  // The rebuilt panels are live windows under the root window, with the same count as before.
  for (GraphicWindow* panel : after) EXPECT_TRUE(GraphicWindow::IsValidWindow(panel));
  for (GraphicWindow* panel : after) EXPECT_EQ(panel->mpParent, app->Windows().mpRootWindow);
  Frame();
  EXPECT_EQ(app->Flight().mCockpitScreen.mFlightState, kFlightRunning);
}

// A tool bought in the catalog while in the hangar has its panel once the player flies again.
TEST_F(PreparedFlightTest, BackFromTheHangarAToolBoughtThereHasItsPanel) {
  Prepare();
  GameRecord record = GetGameRecord();
  // No equipment and plenty of money, so the purchase succeeds and adds exactly one panel.
  record.equipment = 0;
  record.money = 1000000;
  SetGameRecord(record);
  ASSERT_EQ(app->EnterMode(kModeFlight), 1);
  const size_t before = app->Flight().mCockpitScreen.mPanels.size();
  gCameraMode = CMODE_PERSON;
  app->ExecuteCommand(kCommandEnterHangar);
  ASSERT_EQ(app->CurrentMode(), kModeHangar);
  // countr_zero gives the bit index of the harness, which is both the catalog good and the new
  // panel's id.
  ASSERT_TRUE(BuyGood(CatalogGood{false, std::countr_zero(kEquipmentHarness)}));
  app->ExecuteCommand(kCommandLeaveScreen);
  const std::vector<GraphicWindow*>& after = app->Flight().mCockpitScreen.mPanels;
  ASSERT_EQ(after.size(), before + 1);
  auto* panel = dynamic_cast<EquipmentPanelWindow*>(after.back());
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->mId, std::countr_zero(kEquipmentHarness));
}

// A game saved while flying 200.0 above a street opens flying there, with the player at
// the controls (not on foot), and the climb key lifts the helicopter.
TEST_F(PreparedFlightTest, AGameSavedFlyingAboveAStreetOpensFlyingAndAnswersTheKeys) {
  Prepare();
  ASSERT_EQ(app->EnterMode(kModeFlight), 1);
  ASSERT_NE(gCurrentHeli, nullptr);
  // Scans the 128x128 cells row by row and stops at the first cell with a road graph vertex.
  int32_t streetX = -1, streetY = -1;
  for (int32_t y = 0; y < 128 && streetX < 0; ++y)
    for (int32_t x = 0; x < 128 && streetX < 0; ++x)
      if (gRoadGraph.VertexAt(x, y)) streetX = x, streetY = y;
  ASSERT_GE(streetX, 0) << "the city has a street junction";
  gCameraMode = kCameraChase;
  // Hands the controls to the player and puts the helicopter in flight, 200 * kFixedOne above the
  // street cell's centre.
  HandPlayerControls();
  gCurrentHeli->state = kHeliFlying;
  gCurrentHeli->rotorSpeed = 360;
  dyobj* body = HeliBody(*gCurrentHeli);
  ASSERT_NE(body, nullptr);
  const Vec3 street = CellCentre(streetX, streetY);
  body->position = {street.x, street.y + 200 * kFixedOne, street.z};
  const Vec3 saved = body->position;
  const std::string game = files.folder.Game("air.hvu");
  ASSERT_EQ(SaveGameFile(game, files.folder.Game("air.mv2")), 0);

  app->LeaveMode(kModeFlight);
  // The camera is left on foot, so reopening the save must itself restore a flying camera and
  // player control.
  gCameraMode = CMODE_PERSON;
  ASSERT_EQ(app->OpenGameFileByKind(game, kGameFileUserGame), 0u);
  ASSERT_EQ(app->EnterMode(kModeFlight), 1);
  ASSERT_NE(gCurrentHeli, nullptr);
  EXPECT_NE(gCameraMode, CMODE_PERSON);
  EXPECT_EQ(gCurrentHeli->state, kHeliFlying);
  EXPECT_TRUE(gCurrentHeli->flags & kHeliPlayerControl);
  body = HeliBody(*gCurrentHeli);
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->position, saved);
  EXPECT_EQ(CellXOfPoint(body->position.x), streetX);
  EXPECT_EQ(CellYOfPoint(body->position.z), streetY);
  Frame();
  const Fixedpoint before = HeliBody(*gCurrentHeli)->position.y;
  // Holding Q for 30 frames should lift the body above its height after the first frame.
  commander.OnKeyDown('Q');
  for (int32_t i = 0; i < 30; ++i) Frame();
  commander.OnKeyUp('Q');
  EXPECT_GT(HeliBody(*gCurrentHeli)->position.y, before);
}

// The phrase given with "-k" is applied when the first flight builds the world, and not
// again when flight is entered anew.
TEST_F(PreparedFlightTest, TheCommandLinesPhraseIsAppliedOnceTheWorldIsBuilt) {
  // Cleared first so that the map cheat can only come from "-kAtlas".
  ClearCheatFlags();
  Prepare(true, "-w -kAtlas");
  EXPECT_FALSE(CheatOn(kCheatMap));
  ASSERT_EQ(app->EnterMode(kModeFlight), 1);
  EXPECT_TRUE(CheatOn(kCheatMap));
  app->LeaveMode(kModeFlight);
  app->EnterMode(kModeFlight);
  // Applying the phrase a second time would toggle the map off, so still being on shows it was
  // applied only once.
  EXPECT_TRUE(CheatOn(kCheatMap));
  ClearCheatFlags();
}

// On foot the panels are hidden and the view takes their place; a box closed over it leaves
// nothing there: the next frame is the view's alone.
TEST_F(PreparedFlightTest, AWindowClosedOverTheHiddenPanelsLeavesNothingBehind) {
  Prepare();
  ASSERT_EQ(app->EnterMode(kModeFlight), 1);
  gCameraMode = CMODE_PERSON;
  // Four frames let the panels hide once the camera is on foot.
  for (int32_t i = 0; i < 4; ++i) Frame();
  ASSERT_FALSE(app->Flight().mCockpitScreen.mPanelsShown);
  app->Flight().mPauseCount = 1;  // the world stands: each frame drawn is the same picture
  for (int32_t i = 0; i < 8; ++i) Frame();
  const std::vector<uint8_t> alone = Screen();
  // Index of row 395, column 120 in the 640-wide screen buffer: 395*640+120 = 252920.
  const size_t belowTheViewOverPanels = 395 * 640 + 120;
  app->ShowMessageBox(2010, "", kBoxOk);
  for (int32_t i = 0; i < 8; ++i) Frame();
  ASSERT_NE(Screen(), alone) << "the box is drawn there";
  Press(2010, kBoxOk);
  for (int32_t i = 0; i < 8; ++i) Frame();
  // Checking the single spot first gives a pointed failure before the whole screen is compared.
  EXPECT_EQ(Screen()[belowTheViewOverPanels], alone[belowTheViewOverPanels]);
  EXPECT_EQ(Screen(), alone);
}

}  // namespace
