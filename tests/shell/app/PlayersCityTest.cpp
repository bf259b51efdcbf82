#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "PreparedGameFixture.h"
#include "game/city/CityStart.h"
#include "screens/dialogs/MessageBoxButtons.h"
#include "shell/app/GameAppDisplay.h"
#include "shell/app/GameAppFlight.h"
#include "shell/files/SaveFolder.h"
#include "shell/files/SaveGameFile.h"
#include "shell/modes/MessageBoxIds.h"

namespace {

constexpr int32_t kMainMenuNewUserGame = 2;
constexpr int32_t kPlayMenuSaveGame = 4;
constexpr int32_t kPlayMenuSaveGameAs = 5;
// The last byte of the city file's format number (a big-endian word at bytes 63 and 64):
// 0x22 in 290, the only number the reader takes.
constexpr size_t kFormatNumberLowByte = 64;
const std::string kSaves = "xdg/halvorine/My Saved Cities/";

// The player's own city in the folder games are saved into, opened with New User Game.
class PlayersCityTest : public PreparedGameFixture {
protected:
  // A career city of the data set copied as the player's "city5.mv2"; damaged, its format
  // number is 291.
  void PutPlayersCity(bool damaged) {
    std::ifstream in(std::string(HALVORINE_DATA_SET) + "/cities/career/city5.mv2", std::ios::binary);
    playersCity.assign(std::istreambuf_iterator<char>(in), {});
    ASSERT_GT(playersCity.size(), kFormatNumberLowByte);
    ASSERT_EQ(playersCity[kFormatNumberLowByte], 0x22);
    if (damaged) playersCity[kFormatNumberLowByte] = 0x23;
    files.folder.Write(kSaves + "city5.mv2", playersCity);
  }
  // New User Game, the city chosen in the open dialog, which starts in the folder the last
  // file was opened from.
  void FlyOverPlayersCity() {
    StoreFolderPreference(kLastOpenFolderPrefsId, SaveFolder() + "city5.mv2");
    app->EnterMode(kModeMainMenu);
    Then([&] { ChooseLine("city5.mv2"); });
    app->DoMainMenuChoice(kMainMenuNewUserGame);
    ASSERT_EQ(app->CurrentMode(), kModeFlight);
    ASSERT_EQ(app->Flight().mCockpitScreen.mFlightState, kFlightRunning);
  }
  // Save Game As from the game-settings menu, the save dialog (and what it opens) played by
  // the steps.
  void SaveGameAs(std::vector<std::function<void()>> steps) {
    app->OpenPlayMenu();
    for (auto& step : steps) Then(std::move(step));
    ASSERT_EQ(app->DoGameSettingsChoice(kPlayMenuSaveGameAs), 1);
  }
  void TypeAndOk(const std::string& name) {
    for (char c : name)
      platform::PostMessage(app->Display().mpMainWindow->mWindow, platform::WM_CHAR, static_cast<uint8_t>(c), 0);
    PostKey(platform::VK_RETURN);
  }
  // New User Game over the data set's Pengland, chosen where the open dialog starts.
  void FlyOverPengland() {
    app->EnterMode(kModeMainMenu);
    Then([&] { ChooseLine("pengland.mv2"); });
    app->DoMainMenuChoice(kMainMenuNewUserGame);
    ASSERT_EQ(app->CurrentMode(), kModeFlight);
  }
  std::string BoxText(int32_t id) const { return Box(id) ? Box(id)->mText : std::string(); }

  std::string playersCity;
};

// The smallest case: the game cannot read the player's city and flies over the
// default city; Save Game As with the offered name then saves the default city's game, and
// the player's file is left exactly as it was.
TEST_F(PlayersCityTest, ACityThatFellBackIsNeverOverwrittenBySaveGameAs) {
  Prepare();
  PutPlayersCity(true);
  FlyOverPlayersCity();
  EXPECT_EQ(BoxText(kNoticeBox), "File Error: File appears to be corrupt.");
  EXPECT_EQ(GetCityPath(), DefaultCityPath()) << "the current city is the default city's";
  Press(kNoticeBox, kBoxOk);
  SaveGameAs({[&] { PostKey(platform::VK_RETURN); }});
  EXPECT_FALSE(app->ranOut);
  EXPECT_EQ(BoxText(kNoticeBox), "Game saved!");
  EXPECT_TRUE(files.folder.Exists(kSaves + "pengland.hvu")) << "the offered name is the default city's";
  EXPECT_TRUE(files.folder.Read(kSaves + "city5.mv2") == playersCity) << "the player's file is unchanged";
}

// A save that would replace the player's city file, damaged or not, asks first: No keeps it
// and saves nothing, Yes replaces it.
TEST_F(PlayersCityTest, ReplacingThePlayersCityIsAskedFirst) {
  struct Case {
    const char* what;
    bool damaged;
    const char* typed;
    uint32_t answer;
  };
  const Case cases[] = {
      {"the refused file, its name typed, No", true, "city5", kBoxNo},
      {"the refused file, its name typed, Yes", true, "city5", kBoxYes},
      {"the opened city, the offered name, No", false, "", kBoxNo},
  };
  Prepare();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PutPlayersCity(c.damaged);
    FlyOverPlayersCity();
    while (Box(kNoticeBox)) Press(kNoticeBox, kBoxOk);
    std::string question;
    SaveGameAs({[&] { TypeAndOk(c.typed); },
                [&] {
                  question = BoxText(kReplaceFileBox);
                  Press(kReplaceFileBox, c.answer);
                }});
    EXPECT_FALSE(app->ranOut);
    EXPECT_EQ(question, "The file \"city5.mv2\" is there already, and this game did not save it. Do you want to "
                        "replace it?");
    const bool replaced = c.answer == kBoxYes;
    EXPECT_EQ(files.folder.Read(kSaves + "city5.mv2") == playersCity, !replaced);
    EXPECT_EQ(files.folder.Exists(kSaves + "city5.hvu"), replaced);
    EXPECT_EQ(BoxText(kNoticeBox), replaced ? "Game saved!" : "");
    app->DestroyScreens();
    ResetGameState();
    std::filesystem::remove(files.folder.System(kSaves + "city5.hvu"));
  }
}

// The smallest case: a file of the player's named "pengland~1.mv2" beside the saves
// survives Save Game As with the offered name and Save Game after it, and the saved game
// keeps its city as "pengland.mv2".
TEST_F(PlayersCityTest, SavingAgainLeavesAFileNamedAsAnAlternateCityAlone) {
  Prepare();
  files.folder.Write(kSaves + "pengland~1.mv2", "the player's file");
  FlyOverPengland();
  SaveGameAs({[&] { PostKey(platform::VK_RETURN); }});
  EXPECT_EQ(BoxText(kNoticeBox), "Game saved!");
  Press(kNoticeBox, kBoxOk);
  app->OpenPlayMenu();
  ASSERT_EQ(app->DoGameSettingsChoice(kPlayMenuSaveGame), 1);
  EXPECT_FALSE(app->ranOut) << "no question";
  EXPECT_EQ(BoxText(kNoticeBox), "Game saved!");
  EXPECT_EQ(files.folder.Read(kSaves + "pengland~1.mv2"), "the player's file");
  EXPECT_EQ(CityNamedBySavedGame(files.folder.Game(kSaves + "pengland.hvu")), files.folder.Game(kSaves + "pengland.mv2"));
}

// A file under the saved game's name that is no saved game is replaced only after the
// question, in its own box: No keeps it and says so, Yes saves.
TEST_F(PlayersCityTest, AFileNamedAsTheSavedGameIsReplacedOnlyAfterTheQuestion) {
  Prepare();
  for (uint32_t answer : {kBoxNo, kBoxYes}) {
    SCOPED_TRACE(answer);
    files.folder.Write(kSaves + "pengland.hvu", "the player's notes");
    FlyOverPengland();
    std::string question;
    app->OpenPlayMenu();
    Then([&] { PostKey(platform::VK_RETURN); });
    Then([&] {
      question = BoxText(kReplaceFileBox);
      Press(kReplaceFileBox, answer);
    });
    ASSERT_EQ(app->DoGameSettingsChoice(kPlayMenuSaveGame), 1);
    EXPECT_FALSE(app->ranOut);
    EXPECT_EQ(question, "The file \"pengland.hvu\" is there already, and this game did not save it. Do you want "
                        "to replace it?");
    const bool replaced = answer == kBoxYes;
    EXPECT_EQ(files.folder.Read(kSaves + "pengland.hvu") == "the player's notes", !replaced);
    EXPECT_EQ(BoxText(kNoticeBox), replaced ? "Game saved!" : "");
    EXPECT_EQ(BoxText(kFileErrorBox), replaced ? "" : "Open/Save Canceled.");
    app->DestroyScreens();
    ResetGameState();
  }
}

}  // namespace
