/*
 * Tests how the game application answers window commands, message-box answers and menu choices. It
 * answers by changing its mode stack, opening and closing windows and boxes, and saving or leaving
 * a user game. Each test prepares the game through the shared fixture and sets up the stack, often
 * pushing flight by hand with no world loaded. Some tests also start a blank user city whose files
 * live in the test's folder. The fixture's waits and ranOut fields show whether a dialog was shown
 * and whether a save dialog ran and was cancelled.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/career/CareerTable.h"
#include "StringIds.h"
#include "game/city/CityArrays.h"
#include "game/city/CityStart.h"
#include "game/heli/fleet/CheatFlags.h"
#include "game/world/WorldChunks.h"
#include "screens/hangar/CareerWindow.h"
#include "screens/menus/MainMenuWindow.h"
#include "screens/dialogs/MessageBoxButtons.h"
#include "screens/menus/PlayMenuWindow.h"
#include "Drovane/video/SmackerBuffer.h"
#include "shell/commands/CommandTable.h"
#include "shell/app/GameAppCareer.h"
#include "shell/app/GameAppFlight.h"
#include "shell/app/GameAppModes.h"
#include "shell/app/GameAppWindows.h"
#include "shell/modes/MessageBoxIds.h"
#include "shell/files/SaveFolder.h"
#include "PreparedGameFixture.h"

using namespace platform;

namespace {

class GameAppWindowCommandsTest : public PreparedGameFixture {
protected:
  // Cleared before the base teardown because the city it points to belongs to this fixture and
  // goes with it.
  void TearDown() override {
    gCityArrays = nullptr;
    PreparedGameFixture::TearDown();
  }

  // A user game over a blank city whose files go into the test's folder.
  void PlayUserGame(bool savedBefore) {
    // A blank city named Town becomes the global city.
    city = std::make_unique<CityArrays>();
    MakeBlankCity(*city, "Town");
    gCityArrays = city.get();
    // Chunk owners, the career table and game state are reset, so nothing from an earlier case
    // carries over.
    ClearWorldChunkOwners();
    InitCareerTable();
    ResetGameState();
    SetCityPath(files.folder.Game("town.mv2"));
    StartUserGame();
    // With savedBefore the game also gets a saved-game path and a separate city path, which a
    // plain save writes to without asking.
    if (!savedBefore) return;
    SetGameFinished(1);
    SetSavedGamePath(files.folder.Game("saved.hvu"));
    SetCityPath(files.folder.Game("saved.mv2"));
  }
  // Flight on the stack, without its world.
  void PushFlight() { app->Modes().mModeStack.push_back(kModeFlight); }

  std::unique_ptr<CityArrays> city;
};

// Each of these returns 0 and leaves the stack alone: an unknown id, 2101 with entry 5, codes 1
// and 2 of 2102, code 2 of 2104, and a career report with no career window.
TEST_F(GameAppWindowCommandsTest, IdsAndCodesWithoutARowAnswerZero) {
  Prepare();
  int32_t entry = 5;
  EXPECT_EQ(app->OnWindowCommand(nullptr, 4242, 1, 0), 0);
  EXPECT_EQ(app->OnWindowCommand(nullptr, 2101, 1, reinterpret_cast<intptr_t>(&entry)), 0);
  EXPECT_EQ(app->OnWindowCommand(nullptr, 2102, 1, 0), 0) << "the catalog's codes 1 and 2 do nothing";
  EXPECT_EQ(app->OnWindowCommand(nullptr, 2104, 2, 0), 0);
  EXPECT_EQ(app->OnWindowCommand(nullptr, 2007, 1001, 0), 0) << "no career window to read";
  EXPECT_EQ(app->Modes().mModeStack, std::vector<int32_t>{kModeStartup});
}

// The hangar's three entries open their screen over it, which its own report or Esc's
// command 1 closes; its exit is flight.
TEST_F(GameAppWindowCommandsTest, TheHangarsEntriesOpenTheirScreensAndItsExitFlies) {
  Prepare();
  struct Case {
    int32_t entry;
    int32_t mode;
    int32_t closingId;  // 0: command 1
    int32_t closingCode;
  };
  // Entry 0 opens the catalog, closed by 2102 with code 3. Entry 1 opens the mission log, closed
  // by 2104 with code 1. Entry 2 opens the inventory, closed by the leave-screen command.
  const Case cases[] = {{0, kModeCatalog, 2102, 3}, {1, kModeMissionLog, 2104, 1}, {2, kModeInventory, 0, 0}};
  app->Modes().mModeStack = {kModeStartup, kModeFlight, kModeHangar};
  for (const Case& c : cases) {
    int32_t entry = c.entry;
    EXPECT_EQ(app->OnWindowCommand(nullptr, 2101, 1, reinterpret_cast<intptr_t>(&entry)), 1) << c.entry;
    EXPECT_EQ(app->CurrentMode(), c.mode);
    // The hangar screen is suspended once while its child screen is open and resumed when it
    // returns.
    EXPECT_EQ(app->Modes().mHangarScreen.SuspendCount(), 1);
    if (c.closingId) {
      EXPECT_EQ(app->OnWindowCommand(nullptr, c.closingId, c.closingCode, 0), 1);
    } else {
      app->ExecuteCommand(kCommandLeaveScreen);
    }
    EXPECT_EQ(app->CurrentMode(), kModeHangar) << c.entry;
    EXPECT_EQ(app->Modes().mHangarScreen.SuspendCount(), 0);
  }
  // An entry past the three, here 99, leaves the hangar and returns to flight.
  int32_t exit = 99;
  EXPECT_EQ(app->OnWindowCommand(nullptr, 2101, 1, reinterpret_cast<intptr_t>(&exit)), 1);
  EXPECT_EQ(app->Modes().mModeStack, (std::vector<int32_t>{kModeStartup, kModeFlight}));
}

TEST_F(GameAppWindowCommandsTest, TheErrorBoxesAndTheClosingNoticeEndTheGame) {
  Prepare();
  struct Case {
    int32_t id;
    int32_t answer;
    bool dialog;  // the save dialog was offered
  };
  // Every case ends in quit mode with no box left open. Only Yes to 2012 offers the save dialog,
  // which then runs and is cancelled.
  const Case cases[] = {{2011, kBoxOk, false}, {2012, kBoxNo, false}, {2012, kBoxYes, true}, {2016, kBoxOk, false}};
  for (const Case& c : cases) {
    app->Modes().mModeStack = {kModeStartup};
    PushFlight();
    PlayUserGame(false);
    app->waits = 0;
    // Boxes answered with OK get an OK button and the rest get Yes and No, matching the answer
    // pressed.
    app->ShowStringMessage(c.id, kStringUnrecoverableError, c.answer == kBoxOk ? kBoxOk : kBoxYes | kBoxNo);
    Press(c.id, static_cast<uint32_t>(c.answer));
    EXPECT_EQ(app->CurrentMode(), kModeQuit) << c.id;
    EXPECT_EQ(app->ranOut, c.dialog) << c.id << " the dialog, cancelled";
    EXPECT_EQ(app->Windows().mOpenBoxCount, 0);
    app->ranOut = false;
  }
}

// Before flight the quit needs no question; in flight Yes asks about saving, and every
// answer to that ends the game, after "Game saved!" when the game was saved.
TEST_F(GameAppWindowCommandsTest, QuittingAsksToSaveOnlyInFlight) {
  Prepare();
  app->EnterMode(kModeMainMenu);
  app->ShowStringMessage(kQuitPromptBox, kStringQuitQuestion, kBoxYes | kBoxNo);
  Press(kQuitPromptBox, kBoxYes);
  EXPECT_EQ(app->CurrentMode(), kModeQuit);
  EXPECT_EQ(Box(kSavePromptBox), nullptr);

  struct Case {
    const char* name;
    bool savedBefore;
    uint32_t saveAnswer;
    bool saved;
    bool dialog;
  };
  const Case cases[] = {
      {"saved before, yes", true, kBoxYes, true, false},
      {"not saved, yes: the dialog cancelled", false, kBoxYes, false, true},
      {"no", true, kBoxNo, false, false},
  };
  for (const Case& c : cases) {
    // The saved game from the previous case is removed, so Exists reflects only this case's write.
    std::filesystem::remove(files.folder.System("saved.hvu"));
    app->Modes().mModeStack = {kModeStartup};
    app->Windows().mQuitConfirmed = 0;
    PushFlight();
    PlayUserGame(c.savedBefore);
    // The close request opens the quit prompt, as the close box does.
    commander.OnCloseRequest();
    Press(kQuitPromptBox, kBoxYes);
    ASSERT_NE(Box(kSavePromptBox), nullptr) << c.name;
    EXPECT_EQ(app->CurrentMode(), kModeFlight);
    Press(kSavePromptBox, c.saveAnswer);
    EXPECT_EQ(files.folder.Exists("saved.hvu"), c.saved) << c.name;
    EXPECT_EQ(app->ranOut, c.dialog) << c.name;
    app->ranOut = false;
    if (c.saved) {
      EXPECT_EQ(app->CurrentMode(), kModeFlight) << "the notice waits for its OK";
      Press(kNoticeBox, kBoxOk);
    }
    EXPECT_EQ(app->CurrentMode(), kModeQuit) << c.name;
    EXPECT_EQ(app->Windows().mQuitPromptOpen, 0);
    EXPECT_TRUE(app->Windows().mpRootWindow->mChildren.empty()) << c.name;
  }
}

// A game saved before writes both the game and the city file at once. It shows only the notice and
// keeps the play menu open.
TEST_F(GameAppWindowCommandsTest, SaveGameOfAGameSavedBeforeWritesWithoutADialog) {
  Prepare();
  PushFlight();
  PlayUserGame(true);
  app->OpenPlayMenu();
  EXPECT_EQ(app->DoGameSettingsChoice(4), 1);
  EXPECT_TRUE(files.folder.Exists("saved.hvu"));
  EXPECT_TRUE(files.folder.Exists("saved.mv2"));
  EXPECT_EQ(app->waits, 0) << "no dialog";
  EXPECT_EQ(Boxes(), std::vector<int32_t>{kNoticeBox});
  EXPECT_NE(RootChild(kPlayMenuWindowId), nullptr) << "the menu stays";
}

TEST_F(GameAppWindowCommandsTest, SaveGameAsCancelledSaysNothingAndSaveGameCancelledSaysSo) {
  Prepare();
  PushFlight();
  PlayUserGame(false);
  // Choice 5 opens the save-as dialog, and its cancel shows no box. Choice 4 on a game never saved
  // reaches the same dialog but reports the cancel in box 2009.
  EXPECT_EQ(app->DoGameSettingsChoice(5), 1);
  EXPECT_TRUE(app->ranOut);
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(app->DoGameSettingsChoice(4), 1);
  EXPECT_EQ(Boxes(), std::vector<int32_t>{2009});
  EXPECT_EQ(Box(2009)->mText, "Open/Save Canceled.");
}

TEST_F(GameAppWindowCommandsTest, LeaveCityWithTheSaveDialogCancelledStillLeaves) {
  Prepare();
  PushFlight();
  PlayUserGame(false);
  app->OpenPlayMenu();
  ASSERT_EQ(app->Flight().mPauseCount, 1);
  // Leaving the city closes the play menu and keeps the game paused through the save prompt. After
  // the cancelled dialog it still returns to the main menu, with the pause count back to 0 and the
  // leave flag cleared.
  EXPECT_EQ(app->DoGameSettingsChoice(6), 1);
  EXPECT_EQ(RootChild(kPlayMenuWindowId), nullptr);
  EXPECT_EQ(app->Windows().mLeaveCity, 1);
  Press(kSavePromptBox, kBoxYes);
  EXPECT_TRUE(app->ranOut) << "the save dialog, cancelled";
  EXPECT_EQ(app->Modes().mModeStack, (std::vector<int32_t>{kModeStartup, kModeMainMenu}));
  EXPECT_EQ(app->Flight().mPauseCount, 0);
  EXPECT_EQ(app->Windows().mLeaveCity, 0);
  EXPECT_NE(RootChild(kMainMenuWindowId), nullptr);
}

// A save that fails keeps the city, and the game no longer waits for the menu that asked.
TEST_F(GameAppWindowCommandsTest, LeaveCityWithAFailedSaveGoesOnPlaying) {
  Prepare();
  PushFlight();
  PlayUserGame(true);
  app->OpenPlayMenu();
  app->DoGameSettingsChoice(6);
  gCityArrays = nullptr;  // no city: the write fails
  // The failed write shows box 2009. The game stays in flight, and the pause taken by the menu is
  // released.
  Press(kSavePromptBox, kBoxYes);
  EXPECT_EQ(Boxes(), std::vector<int32_t>{2009});
  EXPECT_EQ(app->CurrentMode(), kModeFlight);
  EXPECT_EQ(app->Flight().mPauseCount, 0);
}

TEST_F(GameAppWindowCommandsTest, TheMainMenusNewCareerOffersTheFirstCitiesWithCancel) {
  Prepare();
  app->EnterMode(kModeMainMenu);
  app->Career().mCareerScreen.mNewCareer = 0;
  // Choice 0 replaces the main menu with the career window in new-career mode, with Cancel
  // allowed; its command 1002 cancels back to the main menu.
  EXPECT_EQ(app->DoMainMenuChoice(0), 1);
  EXPECT_EQ(app->Modes().mModeStack, (std::vector<int32_t>{kModeStartup, kModeCareer}));
  EXPECT_EQ(RootChild(kMainMenuWindowId), nullptr);
  auto* career = dynamic_cast<CareerWindow*>(RootChild(kCareerWindowId));
  ASSERT_NE(career, nullptr);
  EXPECT_EQ(career->mCancelAllowed, 1);
  EXPECT_EQ(app->Career().mCareerScreen.mNewCareer, 1);
  // Cancel: back to the main menu.
  EXPECT_EQ(app->OnWindowCommand(career, kCareerWindowId, 1002, 0), 1);
  EXPECT_EQ(app->Modes().mModeStack, (std::vector<int32_t>{kModeStartup, kModeMainMenu}));
  EXPECT_EQ(RootChild(kCareerWindowId), nullptr);
}

TEST_F(GameAppWindowCommandsTest, TheMainMenusOpenChoicesCancelledChangeNothing) {
  Prepare();
  app->EnterMode(kModeMainMenu);
  // Choices 1 to 3 each open a dialog that the queued Escape closes. Each returns 0 and leaves the
  // menu, the stack, the boxes and the game mode unchanged.
  for (int32_t choice : {1, 2, 3}) {
    app->waits = 0;
    Then([this] { PostKey(VK_ESCAPE); });
    EXPECT_EQ(app->DoMainMenuChoice(choice), 0) << choice;
    EXPECT_EQ(app->waits, 1) << "the dialog was shown";
    EXPECT_EQ(app->Modes().mModeStack, (std::vector<int32_t>{kModeStartup, kModeMainMenu}));
    EXPECT_NE(RootChild(kMainMenuWindowId), nullptr);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(GetGameMode(), kGameModeNone);
  }
}

// "New User Game": the city chosen is classified, its folder remembered, and flight starts
// over it.
TEST_F(GameAppWindowCommandsTest, TheMainMenusNewUserGameFliesTheCityChosen) {
  Prepare();
  std::filesystem::create_directories(files.folder.System("open"));
  // Copied from the data set, so the dialog has a real city to open.
  std::filesystem::copy_file(std::string(HALVORINE_DATA_SET) + "/cities/pengland.mv2",
                             files.folder.System("open/town.mv2"));
  const std::string folder = files.folder.Game("open\\");
  // The stored preference names a file that does not exist in the folder; after the choice it
  // holds only the folder.
  StoreFolderPreference(kLastOpenFolderPrefsId, folder + "elsewhere.mv2");
  app->EnterMode(kModeMainMenu);
  Then([this] { ChooseLine("town.mv2"); });
  EXPECT_EQ(app->DoMainMenuChoice(2), 1);
  EXPECT_FALSE(app->ranOut);
  EXPECT_EQ(FolderPreference(kLastOpenFolderPrefsId), folder);
  EXPECT_EQ(GetGameMode(), kGameModeUser);
  EXPECT_EQ(GetCityPath(), folder + "town.mv2");
  EXPECT_EQ(WorldCityPath(), GetCityPath());
  EXPECT_EQ(app->Modes().mModeStack, (std::vector<int32_t>{kModeStartup, kModeFlight}));
  EXPECT_EQ(RootChild(kMainMenuWindowId), nullptr);
}

TEST_F(GameAppWindowCommandsTest, TheMainMenuStandsOverItsMovingSky) {
  Prepare();
  app->EnterMode(kModeMainMenu);
  ASSERT_NE(app->Modes().mpMenuSkyVideo, nullptr);
  // Two frames 500 ms apart must differ because the menu's sky video advances. Leaving the mode
  // frees the video.
  Frame();
  const std::vector<uint8_t> first = Screen();
  Frame(500);
  EXPECT_NE(Screen(), first) << "the clouds drift";
  app->LeaveMode(kModeMainMenu);
  EXPECT_EQ(app->Modes().mpMenuSkyVideo, nullptr);
}

TEST_F(GameAppWindowCommandsTest, TheMainMenusQuitEndsTheGame) {
  Prepare();
  app->EnterMode(kModeMainMenu);
  EXPECT_EQ(app->DoMainMenuChoice(4), 1);
  EXPECT_EQ(app->CurrentMode(), kModeQuit);
  EXPECT_EQ(RootChild(kMainMenuWindowId), nullptr);
}

TEST_F(GameAppWindowCommandsTest, TheCheatBoxsPhraseIsApplied) {
  Prepare();
  PushFlight();
  // Cheat flags are global, so they are cleared before and after. Typed characters go to the open
  // cheat box, and OK applies the phrase, closes the box and turns the map cheat on.
  ClearCheatFlags();
  app->ExecuteCommand(kCommandCheatBox);
  ASSERT_NE(Box(2015), nullptr);
  for (char c : std::string("atlas")) app->OnCharacter(static_cast<uint8_t>(c));
  Press(2015, kBoxOk);
  EXPECT_EQ(Box(2015), nullptr);
  EXPECT_TRUE(CheatOn(kCheatMap));
  EXPECT_EQ(app->Windows().mOpenBoxCount, 0);
  ClearCheatFlags();
}

}  // namespace
