/*
 * Checks how a game is saved and loaded through a fixture that builds a blank city and registers
 * one world chunk owner. That owner stores a single word under kTestChunk and can be made to fail
 * its save or its check. The fixture's helpers save a user game beside its city and load it the
 * way flight entry reads a pending world. They can also rewrite or drop one chunk of a saved file,
 * read a chunk's bytes back, and capture what the debug console logged during an action. The tests
 * cover round trips of user games and careers, refused and failed saves, leftover temporary files,
 * city naming, a fault injected at each file operation, city checksums, damaged or foreign files,
 * file classification, on-disk header codes and the mapping from error codes to strings.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "Drovane/debug/DebugConsole.h"
#include "Drovane/debug/DebugLog.h"
#include "Drovane/files/RecordFile.h"
#include "StringIds.h"
#include "game/camera/ViewState.h"
#include "game/career/CareerTable.h"
#include "game/career/EventLog.h"
#include "game/career/GameBlocks.h"
#include "game/career/GameState.h"
#include "game/city/CityArrays.h"
#include "game/city/CityFile.h"
#include "game/city/CityStart.h"
#include "game/world/WorldChunks.h"
#include "platform/files/ByteOrder.h"
#include "platform/files/FileFaults.h"
#include "shell/files/FileErrors.h"
#include "shell/files/GameFileKind.h"
#include "shell/files/LoadSavedGame.h"
#include "shell/files/SaveGameFile.h"
#include "shell/files/SavedGameChunks.h"
#include "support/LittleEndianBytes.h"
#include "support/PrefsFileBytes.h"
#include "support/TempFolder.h"

namespace {

// The tag under which the fixture's world owner keeps its one word; ChunkData and RewriteChunk can
// reach it by this tag like any other chunk.
constexpr uint32_t kTestChunk = FourCC("TEST");

// A game over a blank city, with one world chunk owner whose word is saved and loaded, and
// whose save or check can be made to fail.
class SavedGameTest : public testing::Test {
protected:
  // Every global the tests touch is reset here before the city is built, so no test sees money,
  // log entries, night or a saved path left by an earlier one.
  void SetUp() override {
    InitCareerTable();
    ResetGameState();
    TheEventLog().Clear();
    SetDayNight(0);
    city = std::make_unique<CityArrays>();
    MakeBlankCity(*city, "Test");
    gCityArrays = city.get();
    // Owners are cleared before registering, so a previous fixture's owner, whose lambdas captured
    // a destroyed `this`, is not left registered beside this one.
    ClearWorldChunkOwners();
    // The save callback writes worldWord as four bytes. The check callback reads them into
    // `checked`. The third callback copies `checked` into worldWord, so a value read from disk
    // reaches worldWord only when that callback runs.
    RegisterWorldChunkOwner({WorldChunkOrder::kMissions, "test",
                             [this](RecordFile& file) {
                               uint8_t bytes[4];
                               platform::WriteLE32(bytes, static_cast<uint32_t>(worldWord));
                               // When failWorldSave is set, the && stops before WriteChunk, so
                               // nothing is written and the callback reports failure. A write that
                               // returns 0 fails the same way.
                               return !failWorldSave && file.WriteChunk(kTestChunk, bytes, 4) != 0;
                             },
                             [this](RecordFile& file) {
                               uint8_t bytes[4];
                               if (!file.FindChunk(kTestChunk) || !file.ReadChunkData(bytes, 4)) return false;
                               // `checked` is set before failWorldCheck is tested, so a refused
                               // check still holds the value it read. A missing or short chunk
                               // returns false before `checked` changes.
                               checked = platform::ReadLE32Signed(bytes);
                               return !failWorldCheck;
                             },
                             [this] { worldWord = checked; }, [] {}});
  }
  // The registered lambdas capture `this`, and `city` dies with the fixture, so owners are cleared
  // and gCityArrays is nulled before the fixture goes.
  void TearDown() override {
    ClearWorldChunkOwners();
    gCityArrays = nullptr;
    ResetGameState();
    TheEventLog().Clear();
    SetDayNight(0);
  }

  // A user game on the city "home.mv2" of the folder, saved as "home.hvu".
  void StartUser() {
    SetCityPath(folder.Game("home.mv2"));
    StartUserGame();
    // Day/night is forced back to day after the game starts, so each test decides for itself when
    // to set night.
    SetDayNight(0);
  }
  // Expects success and returns the saved game's path. The city goes beside it with the same stem,
  // so "home" gives home.hvu and home.mv2.
  std::string Save(const std::string& name = "home") {
    EXPECT_EQ(SaveGameFile(folder.Game(name + ".hvu"), folder.Game(name + ".mv2")), 0);
    return folder.Game(name + ".hvu");
  }
  // Loads the saved game and reads its pending world as flight entry does.
  int32_t LoadWithWorld(const std::string& path) {
    SavedWorldPending pending;
    const int32_t code = LoadSavedGame(path, pending);
    // The world is read only on success with a pending world: the event log first, then WorldLoad,
    // which must return 1. worldRead is left untouched otherwise, so callers reset it when it
    // matters.
    if (code == 0 && pending.IsPending()) {
      worldRead = TheEventLog().Load(*pending.file) && WorldLoad(pending.file.get()) == 1;
      pending.Clear();
    }
    return code;
  }
  // Rewrites a saved game with one chunk's data replaced (or left out with nullopt).
  void RewriteChunk(const std::string& relative, uint32_t tag, const std::string* data, uint32_t type = 0) {
    // All chunks are read into memory and the file is closed before it is reopened for writing,
    // because the output overwrites the very file being read.
    RecordFile in(folder.Game(relative).c_str());
    ASSERT_TRUE(in.OpenForRead());
    std::vector<std::pair<uint32_t, std::string>> chunks;
    // A first chunk of length 0 means there are no chunks at all. After that, NextChunk decides
    // whether to go on.
    for (bool more = in.GetChunkLength() > 0; more; more = in.NextChunk()) {
      std::string bytes(static_cast<size_t>(in.GetChunkDataSize()), '\0');
      if (!bytes.empty()) in.ReadChunkData(bytes.data(), bytes.size());
      chunks.emplace_back(in.GetChunkTag(), bytes);
    }
    // A type of 0 keeps the header's own file type. Creator and version are always rewritten as
    // the saved game's own, whatever the file held before.
    const uint32_t fileType = type ? type : in.GetHeader().fileType;
    in.Close();
    RecordFile out(folder.Game(relative).c_str());
    ASSERT_TRUE(out.OpenForWrite(kSavedGameCreator, fileType, kSavedGameTypeVersion));
    for (const auto& [chunkTag, bytes] : chunks) {
      // A null data pointer drops the matching chunk. A tag that no chunk carries, such as 0,
      // copies every chunk unchanged.
      if (chunkTag != tag) {
        out.WriteChunk(chunkTag, bytes.data(), bytes.size());
      } else if (data) {
        out.WriteChunk(chunkTag, data->data(), data->size());
      }
    }
    ASSERT_TRUE(out.Close());
  }
  // What the debug console took in while the action ran.
  static std::string LoggedBy(const std::function<void()>& action) {
    // The console is destroyed afterwards only if this call created it, so a console that was
    // already open keeps its log.
    const bool hadConsole = gpDebugConsole != nullptr;
    CreateDebugConsole();
    const std::string marker = "-- logged from here --\n";
    DebugPrintf("%s", marker.c_str());
    action();
    const std::deque<std::string>& log = gpDebugConsole->Log();
    // The search runs from the newest line back, so the latest marker is found. base() of that
    // reverse iterator is the line after the marker. If no marker is found, base() is the log's
    // start and the whole log is returned.
    auto from = std::find(log.rbegin(), log.rend(), marker);
    std::string text;
    for (auto line = from.base(); line != log.end(); ++line) text += *line;
    if (!hadConsole) DestroyDebugConsole();
    return text;
  }
  // Returns an empty string both when the file will not open or the tag is missing and when the
  // chunk has no data, so callers cannot tell these apart.
  std::string ChunkData(const std::string& relative, uint32_t tag) {
    RecordFile in(folder.Game(relative).c_str());
    if (!in.OpenForRead() || !in.FindChunk(tag)) return {};
    std::string bytes(static_cast<size_t>(in.GetChunkDataSize()), '\0');
    in.ReadChunkData(bytes.data(), bytes.size());
    return bytes;
  }

  TempFolder folder;
  std::unique_ptr<CityArrays> city;
  // The word the world owner saves; tests set it before a save and read it after a load.
  int32_t worldWord = 0;
  // The word the last check read, whether or not the check then refused it.
  int32_t checked = 0;
  bool failWorldSave = false;
  bool failWorldCheck = false;
  // Set only by LoadWithWorld when a pending world was read in full.
  bool worldRead = false;
};

TEST_F(SavedGameTest, AUserGameComesBackWithItsWorldLogAndNight) {
  StartUser();
  // The expected 4250 after adding 250 shows that a started user game holds 4000. Later tests rely
  // on the same start: 4005 and 4001.
  AddMoney(250);
  worldWord = 77;
  LogEvent(MakeEventLogEntry(kEventLogText, "a rescue", 0, 0), false);
  SetDayNight(1);
  const std::string path = Save();
  EXPECT_EQ(IsGameFinished(), 1);
  EXPECT_EQ(GetSavedGamePath(), path);
  EXPECT_TRUE(CityFileProbe(folder.Game("home.mv2")));

  // State is cleared before loading, so every value checked afterwards can only have come from the
  // file.
  ResetGameState();
  TheEventLog().Clear();
  SetDayNight(0);
  worldWord = 0;
  EXPECT_EQ(LoadWithWorld(path), 0);
  EXPECT_TRUE(worldRead);
  EXPECT_EQ(GetGameMode(), kGameModeUser);
  EXPECT_EQ(GetMoney(), 4250);
  EXPECT_EQ(IsGameFinished(), 1);
  EXPECT_EQ(worldWord, 77);
  ASSERT_EQ(TheEventLog().Entries().size(), 1u);
  EXPECT_EQ(GetDayNight(), 1) << "saved at night, loaded at night";
  EXPECT_EQ(GetCityPath(), folder.Game("home.mv2"));
  EXPECT_EQ(GetSavedGamePath(), path) << "opening sets the path a later save writes to";
}

TEST_F(SavedGameTest, ACareerComesBackWithAndWithoutItsCityRecord) {
  StartCareer(0);
  ASSERT_TRUE(AdvanceCareer(4));
  AddPoints(90);
  SetDayNight(1);
  ASSERT_EQ(SaveGameFile(folder.Game("car.hvc"), folder.Game("car.mv2")), 0);
  // The career city record is 36 bytes. The damaged cases further down write at offsets 0 and 32
  // inside it.
  EXPECT_EQ(ChunkData("car.hvc", kCareerCityTag).size(), 36u);
  for (bool withCityRecord : {true, false}) {
    SCOPED_TRACE(withCityRecord);
    // The record is dropped only on the second pass, and the file stays without it. Because
    // day/night was reset to 0 just before the load, 0 is what remains when no record restores
    // night.
    if (!withCityRecord) RewriteChunk("car.hvc", kCareerCityTag, nullptr);
    ResetGameState();
    SetDayNight(0);
    int32_t kind = 0;
    EXPECT_EQ(ClassifyGameFile(folder.Game("car.hvc"), kind), 0);
    EXPECT_EQ(kind, kGameFileCareerGame);
    EXPECT_EQ(LoadWithWorld(folder.Game("car.hvc")), 0);
    EXPECT_EQ(GetGameMode(), kGameModeCareer);
    EXPECT_EQ(CurrentCareerCity(), 4);
    EXPECT_EQ(GetPoints(), 90);
    EXPECT_EQ(GetDayNight(), withCityRecord ? 1 : 0) << "without its record the flag in force stays";
  }
}

TEST_F(SavedGameTest, SavingAgainAfterAnOpenWritesToTheOpenedFile) {
  StartUser();
  const std::string path = Save();
  ResetGameState();
  ASSERT_EQ(LoadWithWorld(path), 0);
  AddMoney(5);
  ASSERT_EQ(SaveGameFile(GetSavedGamePath(), GetCityPath()), 0);
  ResetGameState();
  ASSERT_EQ(LoadWithWorld(path), 0);
  // 4000 from the first load plus 5 added before the second save, so the second save went to the
  // opened file and not to a new one.
  EXPECT_EQ(GetMoney(), 4005);
}

TEST_F(SavedGameTest, AFailedSaveKeepsTheOldFilesAndTheFlag) {
  StartUser();
  worldWord = 1;
  Save();
  const std::string oldSave = folder.Read("home.hvu");
  const std::string oldCity = folder.Read("home.mv2");
  // The flag and path are cleared first, so each case can show that a failed save sets neither.
  SetGameFinished(0);
  SetSavedGamePath("");
  // A world the load would refuse is a failed save too: the game is never put in place of a
  // good one only to be refused when opened.
  struct Case {
    const char* name;
    bool failWorld;
    bool refuseWorld;
    bool blockCity;
  };
  // Three ways to fail: the world's write, a world whose check refuses it, and a city write
  // blocked by a folder. Each must report kFileErrorWrite and leave the old pair byte for byte,
  // with no temporary files.
  for (const Case& c : {Case{"world", true, false, false}, Case{"world a load refuses", false, true, false},
                        Case{"city", false, false, true}}) {
    SCOPED_TRACE(c.name);
    failWorldSave = c.failWorld;
    failWorldCheck = c.refuseWorld;
    // A folder where the city's temporary file would be written makes its write fail.
    if (c.blockCity) folder.MakeFolder("home.mv2.tmp.tmp");
    worldWord = 2;
    EXPECT_EQ(SaveGameFile(folder.Game("home.hvu"), folder.Game("home.mv2")), kFileErrorWrite);
    EXPECT_EQ(folder.Read("home.hvu"), oldSave);
    EXPECT_EQ(folder.Read("home.mv2"), oldCity);
    EXPECT_FALSE(folder.Exists("home.hvu.tmp"));
    EXPECT_FALSE(folder.Exists("home.mv2.tmp"));
    EXPECT_EQ(IsGameFinished(), 0);
    EXPECT_EQ(GetSavedGamePath(), "");
  }
}

// A file under either name that this game did not save is replaced only when the player
// agreed to replace that very file; the city the replaced save names needs no agreement.
TEST_F(SavedGameTest, ASaveReplacesNothingItDidNotWriteUnlessAgreed) {
  StartUser();
  struct Case {
    const char* what;
    const char* name;
  };
  // Each case writes one foreign file under one of the two target names. FilesAtRisk must name
  // exactly that file.
  for (const Case& c : {Case{"the player's city", "other.mv2"}, Case{"a file named as the saved game", "other.hvu"}}) {
    SCOPED_TRACE(c.what);
    folder.Write(c.name, "the player's own file");
    EXPECT_EQ(FilesAtRisk(folder.Game("other.hvu"), folder.Game("other.mv2")),
              std::vector<std::string>{folder.Game(c.name)});
    // An empty agreement, and an agreement for a different path (the temporary name), both leave
    // the save refused.
    for (const std::string& agreed : {std::string(), folder.Game("other.mv2.tmp")}) {
      EXPECT_EQ(SaveGameFile(folder.Game("other.hvu"), folder.Game("other.mv2"), {agreed}), kFileErrorWrite);
      EXPECT_EQ(folder.Read(c.name), "the player's own file");
    }
    // The folder holds only the foreign file, so the refused saves wrote no temporary or other
    // file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.System()), {}), 1) << "nothing else written";
    // Agreeing to that exact path lets the save replace it. Both files are then removed, so the
    // next case starts with an empty folder.
    EXPECT_EQ(SaveGameFile(folder.Game("other.hvu"), folder.Game("other.mv2"), {folder.Game(c.name)}), 0);
    EXPECT_EQ(GetSavedGameKind(folder.Game("other.hvu")), kGameFileUserGame);
    EXPECT_TRUE(CityFileProbe(folder.Game("other.mv2")));
    std::filesystem::remove(folder.System("other.hvu"));
    std::filesystem::remove(folder.System("other.mv2"));
  }
  // The city the replaced save names may be replaced.
  Save("mine");
  // The city path is moved away from mine.mv2, so the empty list has to come from mine.hvu naming
  // mine.mv2, not from mine.mv2 being the current city.
  SetCityPath(folder.Game("home.mv2"));
  EXPECT_EQ(FilesAtRisk(folder.Game("mine.hvu"), folder.Game("mine.mv2")), std::vector<std::string>{});
  EXPECT_EQ(SaveGameFile(folder.Game("mine.hvu"), folder.Game("mine.mv2")), 0);
}

// What saves stopped part way left in the folder goes with the next save there, whatever
// its name; a save stopped between its two renames is finished first, not lost, and the
// player's own files stay.
TEST_F(SavedGameTest, TheNextSaveClearsWhatStoppedSavesLeftInTheFolder) {
  StartUser();
  worldWord = 5;
  Save("away");
  const std::string awayCity = folder.Read("away.mv2");
  // "away" stopped between its renames: the saved game is in place, its city still waits.
  std::filesystem::rename(folder.System("away.mv2"), folder.System("away.mv2.tmp"));
  folder.Write("away.mv2", "the city before that save");
  // The leftovers include a differently cased extension and a doubled temporary name; the expected
  // listing shows none of them after the save.
  for (const char* left : {"gone.hvu.tmp", "gone.HVC.tmp", "gone.mv2.tmp", "gone.mv2.tmp.tmp"}) folder.Write(left, "x");
  folder.Write("notes.tmp", "the player's");
  folder.Write("notes.mv2.txt", "the player's");
  // The game is detached from "away" so that the next save writes "home" and does not replace the
  // away pair.
  SetSavedGamePath("");
  SetGameFinished(0);
  SetCityPath(folder.Game("home.mv2"));
  Save();
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.System()))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  // away.mv2.tmp is gone while away.mv2 holds the newer city, so the waiting rename was finished
  // rather than deleted. notes.tmp and notes.mv2.txt stay.
  EXPECT_EQ(names, (std::vector<std::string>{"away.hvu", "away.mv2", "home.hvu", "home.mv2", "notes.mv2.txt",
                                             "notes.tmp"}));
  EXPECT_EQ(folder.Read("away.mv2"), awayCity);
  worldWord = 0;
  EXPECT_EQ(LoadWithWorld(folder.Game("away.hvu")), 0);
  EXPECT_TRUE(worldRead);
  EXPECT_EQ(worldWord, 5);
}

// A saved game of an earlier build may name its city "NAME~1.mv2": the next save writes
// "NAME.mv2" and lets the old one go, unless a saved game "NAME~1" names it.
TEST_F(SavedGameTest, AnEarlierBuildsAlternateCityGoesUnlessAnotherSaveNamesIt) {
  for (bool namedByAnother : {false, true}) {
    SCOPED_TRACE(namedByAnother);
    StartUser();
    // "home~1" is saved first, so on the pass where it is kept, a saved game still names
    // home~1.mv2.
    Save("home~1");
    const std::string path = Save();
    std::filesystem::remove(folder.System("home.mv2"));
    if (!namedByAnother) std::filesystem::remove(folder.System("home~1.hvu"));
    // City names are stored with a trailing zero; a name without one is refused as bad data by the
    // damaged-file test.
    const std::string named = std::string("home~1.mv2") + '\0';
    RewriteChunk("home.hvu", kCityNameTag, &named);
    ResetGameState();
    ASSERT_EQ(LoadWithWorld(path), 0);
    ASSERT_TRUE(worldRead);
    EXPECT_EQ(GetCityPath(), folder.Game("home~1.mv2"));
    // The resave's city path comes from SavedGameCityPath. The expectations show it gives
    // home.mv2, not the home~1.mv2 the game was loaded with.
    ASSERT_EQ(SaveGameFile(GetSavedGamePath(), SavedGameCityPath(GetSavedGamePath())), 0);
    EXPECT_EQ(CityNamedBySavedGame(path), folder.Game("home.mv2"));
    EXPECT_TRUE(folder.Exists("home.mv2"));
    EXPECT_EQ(folder.Exists("home~1.mv2"), namedByAnother);
    // The folder is emptied so the second pass builds its files from nothing.
    for (const auto& entry : std::filesystem::directory_iterator(folder.System())) std::filesystem::remove(entry.path());
  }
}

// Every save keeps the city's one name, "NAME.mv2", and leaves no other file behind.
TEST_F(SavedGameTest, TheCityKeepsItsOneName) {
  StartUser();
  const std::string path = Save();
  for (int save = 0; save < 2; ++save) {
    SCOPED_TRACE(save);
    ASSERT_EQ(SaveGameFile(GetSavedGamePath(), SavedGameCityPath(GetSavedGamePath())), 0);
    // After each resave, the city name chunk stays "home.mv2" with its zero, and the folder holds
    // only the pair.
    EXPECT_EQ(ChunkData("home.hvu", kCityNameTag), std::string("home.mv2") + '\0');
    EXPECT_EQ(GetCityPath(), folder.Game("home.mv2"));
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.System()))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"home.hvu", "home.mv2"}));
  }
  ResetGameState();
  EXPECT_EQ(LoadWithWorld(path), 0);
  EXPECT_TRUE(worldRead);
}

// A save that stops at any step of the way, however the disk fails it, leaves a pair that
// opens with its world: the old one until the saved game is switched, the new one after.
TEST_F(SavedGameTest, ASaveStoppedAtAnyStepLeavesAWholePair) {
  using platform::FileOperation;
  StartUser();
  worldWord = 1;
  const std::string path = Save();
  const std::string oldSave = folder.Read("home.hvu");
  const std::string oldCity = folder.Read("home.mv2");
  // The new save's city differs from the old one's, so that a saved game paired with the
  // wrong city shows.
  city->CityStr[1] ^= 1;
  // Every operation a good save does, in order.
  std::vector<std::pair<FileOperation, std::string>> steps;
  // First a clean save is recorded, with a hook that fails nothing, to get the full list of
  // operations in order.
  platform::SetFileFaultHook([&steps](FileOperation operation, const std::string& file) {
    steps.emplace_back(operation, file);
    return false;
  });
  worldWord = 2;
  ASSERT_EQ(SaveGameFile(path, folder.Game("home.mv2")), 0);
  platform::SetFileFaultHook({});
  // The switch step is the rename whose target is the saved game's own path. Failures after it
  // leave the new pair; failures up to it leave the old pair.
  const auto switched = std::find(steps.begin(), steps.end(), std::make_pair(FileOperation::kRename, path));
  ASSERT_NE(switched, steps.end());
  const size_t switchStep = static_cast<size_t>(switched - steps.begin());
  for (bool stopsThere : {true, false}) {
    // Each step is failed in two modes. Before each run the folder is emptied and the old pair
    // restored, so every run starts alike.
    for (size_t failing = 0; failing < steps.size(); ++failing) {
      SCOPED_TRACE(testing::Message() << (stopsThere ? "stops at step " : "fails step ") << failing << " of "
                                      << steps.size() << " (" << steps[failing].second << ")");
      std::vector<std::filesystem::path> left;
      for (const auto& entry : std::filesystem::directory_iterator(folder.System())) left.push_back(entry.path());
      for (const std::filesystem::path& file : left) std::filesystem::remove_all(file);
      folder.Write("home.hvu", oldSave);
      folder.Write("home.mv2", oldCity);
      SetCityPath(folder.Game("home.mv2"));
      worldWord = 2;
      size_t count = 0;
      // Stopping there fails every later operation too, as a program ended at that point
      // would not do them; a single failure lets the save clean up after itself.
      platform::SetFileFaultHook([&count, failing, stopsThere](FileOperation, const std::string&) {
        // The count numbers operations as they happen, which matches the recorded list only while
        // the save runs the same operations in the same order.
        const size_t step = count++;
        // For example, with failing 3, stopping lets operations 0 to 2 pass and fails 3 and all
        // later ones; a single failure fails only operation 3.
        return stopsThere ? step >= failing : step == failing;
      });
      const int32_t result = SaveGameFile(path, folder.Game("home.mv2"));
      platform::SetFileFaultHook({});
      // A folder's entries that fail to reach the disk alone fail no save.
      const bool ignored = !stopsThere && steps[failing].first == FileOperation::kFlush && !steps[failing].second.empty();
      // With a switch at step 5, failing step 6 expects the new word 2, and failing step 5 expects
      // the old word 1. A lone flush failure of a named entry counts as saved whatever its step.
      const bool saved = failing > switchStep || ignored;
      EXPECT_EQ(result, saved ? kFileErrorNone : kFileErrorWrite);
      worldWord = 0;
      worldRead = false;
      EXPECT_EQ(LoadWithWorld(path), 0);
      EXPECT_TRUE(worldRead);
      EXPECT_EQ(worldWord, saved ? 2 : 1);
      // Only a single failure before the switch promises a full rollback with no temporary files.
      // A save that stopped may leave temporary files for the next save to clear.
      if (!stopsThere && !saved) {
        EXPECT_EQ(folder.Read("home.hvu"), oldSave);
        EXPECT_EQ(folder.Read("home.mv2"), oldCity);
        EXPECT_FALSE(folder.Exists("home.hvu.tmp"));
        EXPECT_FALSE(folder.Exists("home.mv2.tmp"));
      }
      // Whatever was left behind, the next save goes through.
      worldWord = 3;
      // Whatever either mode left behind, a further save must succeed and its word must be the one
      // read back.
      ASSERT_EQ(SaveGameFile(path, SavedGameCityPath(path)), 0);
      worldWord = 0;
      EXPECT_EQ(LoadWithWorld(path), 0);
      EXPECT_EQ(worldWord, 3);
    }
  }
}

// Without the city's sum, or with a city changed since, the game starts on the city without
// the saved world, and the log says which of the two it was.
TEST_F(SavedGameTest, TheCitysSumDecidesWhetherTheWorldIsRead) {
  StartUser();
  const std::string path = Save();
  struct Case {
    const char* name;
    bool dropSum;
    bool changeCity;
    const char* logged;
    const char* notLogged;
  };
  for (const Case& c : {Case{"no sum", true, false, "has no city checksum", "changed since the save"},
                        Case{"changed city", false, true, "changed since the save", "has no city checksum"}}) {
    SCOPED_TRACE(c.name);
    // The first case drops the city sum from the file.
    if (c.dropSum) RewriteChunk("home.hvu", kCitySumTag, nullptr);
    if (c.changeCity) {
      // The file is saved again first, because the previous case left it without its sum. The
      // city's bytes are then changed and written, so the saved sum no longer matches.
      Save();
      city->CityStr[1] ^= 1;
      ASSERT_TRUE(CityFileWrite(CityNamedBySavedGame(path), *city));
    }
    ResetGameState();
    SavedWorldPending pending;
    // Each load must give 0 yet leave no pending world, and the log must name the one reason and
    // not the other.
    const std::string log = LoggedBy([&] { EXPECT_EQ(LoadSavedGame(path, pending), 0); });
    EXPECT_FALSE(pending.IsPending());
    EXPECT_EQ(GetGameMode(), kGameModeUser);
    EXPECT_NE(log.find(c.logged), std::string::npos) << log;
    EXPECT_NE(log.find("starts without its world"), std::string::npos) << log;
    EXPECT_EQ(log.find(c.notLogged), std::string::npos) << log;
  }
}

// Each damaged part gives its code and leaves the game as it was.
TEST_F(SavedGameTest, ADamagedSavedGameChangesNothing) {
  StartCareer(2);
  ASSERT_EQ(SaveGameFile(folder.Game("g.hvc"), folder.Game("g.mv2")), 0);
  const std::string good = folder.Read("g.hvc");
  std::string block = ChunkData("g.hvc", kCareerBlockTag);
  std::string cityRecord = ChunkData("g.hvc", kCareerCityTag);
  // Returns a copy of the bytes with a four-byte value written at the offset; the original block
  // stays intact for the next case.
  auto with = [](std::string bytes, size_t at, int32_t value) {
    platform::WriteLE32(reinterpret_cast<uint8_t*>(bytes.data()) + at, static_cast<uint32_t>(value));
    return bytes;
  };
  std::string unnamed = block;
  // Bytes 20 to 84 of the career block are filled with no zero, so the name there has no end.
  std::fill(unnamed.begin() + 20, unnamed.begin() + 84, 'x');
  const std::string longName = std::string(260, 'a');
  struct Case {
    const char* name;
    uint32_t tag;
    std::string data;
    int32_t code;
  };
  const Case cases[] = {
      {"short block", kCareerBlockTag, block.substr(0, 100), kFileErrorBadData},
      {"long block", kCareerBlockTag, block + "xxxx", kFileErrorBadData},
      {"current city 31", kCareerBlockTag, with(block, 12, 31), kFileErrorBadData},
      {"offered city 32", kCareerBlockTag, with(block, 0, 32), kFileErrorBadData},
      {"offered city -2", kCareerBlockTag, with(block, 8, -2), kFileErrorBadData},
      {"name without zero", kCareerBlockTag, unnamed, kFileErrorBadData},
      {"difficulty 4", kCareerCityTag, with(cityRecord, 0, 4), kFileErrorBadData},
      {"day word 2", kCareerCityTag, with(cityRecord, 32, 2), kFileErrorBadData},
      {"short city record", kCareerCityTag, cityRecord.substr(0, 20), kFileErrorBadData},
      {"city name without zero", kCityNameTag, "g.mv2", kFileErrorBadData},
      {"city name over 260", kCityNameTag, longName + '\0', kFileErrorBadData},
      {"city name with a folder", kCityNameTag, std::string("x\\g.mv2") + '\0', kFileErrorBadData},
      {"city name empty", kCityNameTag, std::string(1, '\0'), kFileErrorBadData},
      {"city elsewhere", kCityNameTag, std::string("elsewhere.mv2") + '\0', kFileErrorCityMissing},
      {"short sum", kCitySumTag, "abc", kFileErrorBadData},
  };
  // A copy of the city in a subfolder shows that a city named beside the save is not looked for
  // elsewhere: "elsewhere.mv2" gives kFileErrorCityMissing, not bad data.
  folder.Write("sub/elsewhere.mv2", folder.Read("g.mv2"));
  // The game is switched to a user game holding 4001 before the loads, so any change a refused
  // load made to the mode, money or paths would show.
  ResetGameState();
  StartUser();
  AddMoney(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The good file is restored before each case, so exactly one chunk differs from a good save.
    folder.Write("g.hvc", good);
    RewriteChunk("g.hvc", c.tag, &c.data);
    SavedWorldPending pending;
    EXPECT_EQ(LoadSavedGame(folder.Game("g.hvc"), pending), c.code);
    EXPECT_FALSE(pending.IsPending());
    EXPECT_EQ(GetGameMode(), kGameModeUser);
    EXPECT_EQ(GetMoney(), 4001);
    EXPECT_EQ(GetCityPath(), folder.Game("home.mv2"));
    EXPECT_EQ(GetSavedGamePath(), "");
  }
}

TEST_F(SavedGameTest, ADamagedUserGameOrACityPathTooLongChangesNothing) {
  StartUser();
  const std::string saved = Save("u");
  const std::string good = folder.Read("u.hvu");
  const std::string block = ChunkData("u.hvu", kUserGameBlockTag);
  auto with = [](std::string bytes, size_t at, int32_t value) {
    platform::WriteLE32(reinterpret_cast<uint8_t*>(bytes.data()) + at, static_cast<uint32_t>(value));
    return bytes;
  };
  std::string unnamed = block;
  // In the user block the name lies at bytes 40 to 104, unlike the career block's 20 to 84.
  std::fill(unnamed.begin() + 40, unnamed.begin() + 104, 'x');  // the game record's name
  // A name short enough itself whose path beside the saved game reaches 260 characters.
  const size_t folderLength = saved.size() - std::string("u.hvu").size();
  // The name is sized so that folder plus name reaches 260 characters. For a 40-character folder,
  // that is 220 letters and a zero, 221 bytes in all, so the name alone stays under 260.
  const std::string farCity = std::string(260 - folderLength, 'c') + '\0';
  ASSERT_LT(farCity.size(), 260u);
  struct Case {
    const char* name;
    uint32_t tag;
    std::string data;
  };
  const Case cases[] = {
      {"short block", kUserGameBlockTag, block.substr(0, 100)},
      {"long block", kUserGameBlockTag, block + "xxxx"},
      {"difficulty 4", kUserGameBlockTag, with(block, 0, 4)},
      {"day word 2", kUserGameBlockTag, with(block, 32, 2)},
      {"name without zero", kUserGameBlockTag, unnamed},
      {"city path of 260", kCityNameTag, farCity},
  };
  // This time a career holding 4001 is in force before the loads, so a refused user game must
  // leave that career as it was.
  ResetGameState();
  StartCareer(2);
  AddMoney(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    folder.Write("u.hvu", good);
    RewriteChunk("u.hvu", c.tag, &c.data);
    SavedWorldPending pending;
    EXPECT_EQ(LoadSavedGame(saved, pending), kFileErrorBadData);
    EXPECT_FALSE(pending.IsPending());
    EXPECT_EQ(GetGameMode(), kGameModeCareer);
    EXPECT_EQ(GetMoney(), 4001);
    EXPECT_EQ(GetSavedGamePath(), "");
  }
}

TEST_F(SavedGameTest, WhatIsNoSavedGameGivesItsCode) {
  StartUser();
  Save();
  const std::string user = folder.Read("home.hvu");
  struct Case {
    const char* name;
    std::string bytes;
    int32_t code;
  };
  folder.Write("career-in-user.hvu", user);
  // The "missing" case comes first and writes nothing, so x.hvu does not exist yet. Each later
  // case overwrites it.
  const Case cases[] = {
      {"missing", "", kFileErrorCannotOpen},
      {"cut short", user.substr(0, user.size() - 3), kFileErrorCorrupt},
      {"not a record file", "hello", kFileErrorCannotOpen},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!c.bytes.empty()) folder.Write("x.hvu", c.bytes);
    SavedWorldPending pending;
    EXPECT_EQ(LoadSavedGame(folder.Game("x.hvu"), pending), c.code);
  }
  // A file of type "USER" whose block is a career's lacks its own block.
  const std::string careerBlock(kCareerBlockBytes, '\0');
  // The user block is removed and a zeroed career block is appended. The file keeps its user type
  // but lacks that type's own block, so it is incomplete.
  RewriteChunk("career-in-user.hvu", kUserGameBlockTag, nullptr);
  {
    RecordFile file(folder.Game("career-in-user.hvu").c_str());
    ASSERT_TRUE(file.OpenForAppend());
    file.WriteChunk(kCareerBlockTag, careerBlock.data(), careerBlock.size());
    ASSERT_TRUE(file.Close());
  }
  SavedWorldPending pending;
  EXPECT_EQ(LoadSavedGame(folder.Game("career-in-user.hvu"), pending), kFileErrorIncomplete);
  // A tag of 0 matches no chunk, so every chunk is kept and only the file type is replaced, which
  // makes the type wrong.
  RewriteChunk("career-in-user.hvu", 0, nullptr, FourCC("RTHO"));
  EXPECT_EQ(LoadSavedGame(folder.Game("career-in-user.hvu"), pending), kFileErrorWrongType);
}

// A saved game laid out byte by byte from the record file's table, the codes as they stand
// on disk, around the game's own blocks.
std::string SavedGameBytes(const std::string& creator, const std::string& type, const std::string& blockTag,
                           const std::string& block) {
  const std::string cityName = std::string("t.mv2") + '\0';
  // Each chunk is its tag, then a length that counts the data plus 8, then the data. For "t.mv2"
  // and its zero, that is 6 data bytes and a length of 14.
  const std::string chunks = "LIFC" + Le(static_cast<uint32_t>(8 + cityName.size())) + cityName + blockTag +
                             Le(static_cast<uint32_t>(8 + block.size())) + block;
  // The total passed with the header is 28 plus the chunks' bytes, with version 0x100, the same
  // version the header test expects from a real save.
  return prefsbytes::Header(creator, type, 0x100, static_cast<uint32_t>(28 + chunks.size())) + chunks;
}

TEST_F(SavedGameTest, ASavedGameWrittenFromTheFormatAloneOpensAndSoDoEarlierBuildsSaves) {
  StartUser();
  std::string user(kUserGameBlockBytes, '\0');
  WriteUserGameBlock(reinterpret_cast<uint8_t*>(user.data()));
  // The user block is taken from a live user game and the career block from career 3, before the
  // city file t.mv2 that every case names is written.
  StartCareer(3);
  std::string career(kCareerBlockBytes, '\0');
  WriteCareerBlock(reinterpret_cast<uint8_t*>(career.data()));
  ASSERT_TRUE(CityFileWrite(folder.Game("t.mv2"), *city));
  struct Case {
    const char* name;
    const char* creator;
    const char* type;
    const char* blockTag;
    const std::string& block;
    int32_t kind;
  };
  // The same blocks under two spellings of the creator and type codes; both must classify and load
  // to the matching game mode.
  const Case cases[] = {
      {"user game as the format has it", "DVRT", "RESU", "FNIU", user, kGameFileUserGame},
      {"career as the format has it", "DVRT", "RERC", "FNIC", career, kGameFileCareerGame},
      {"user game of an earlier build", "TRVD", "USER", "FNIU", user, kGameFileUserGame},
      {"career of an earlier build", "TRVD", "CRER", "FNIC", career, kGameFileCareerGame},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    folder.Write("t.hvu", SavedGameBytes(c.creator, c.type, c.blockTag, c.block));
    int32_t kind = 0;
    EXPECT_EQ(ClassifyGameFile(folder.Game("t.hvu"), kind), kFileErrorNone);
    EXPECT_EQ(kind, c.kind);
    ResetGameState();
    SavedWorldPending pending;
    EXPECT_EQ(LoadSavedGame(folder.Game("t.hvu"), pending), kFileErrorNone);
    EXPECT_EQ(GetGameMode(), c.kind == kGameFileCareerGame ? kGameModeCareer : kGameModeUser);
    EXPECT_EQ(GetCityPath(), folder.Game("t.mv2"));
  }
}

TEST_F(SavedGameTest, ASavedGameBeginsWithTheFormatsCodesOnDisk) {
  StartUser();
  Save();
  // The first 20 bytes are five four-byte fields: the file's mark, a 2, creator, type and version.
  EXPECT_EQ(folder.Read("home.hvu").substr(0, 20), "VIFF" + Le(2) + "DVRT" + "RESU" + Le(0x100));
  StartCareer(1);
  ASSERT_EQ(SaveGameFile(folder.Game("c.hvc"), folder.Game("c.mv2")), 0);
  EXPECT_EQ(folder.Read("c.hvc").substr(0, 20), "VIFF" + Le(2) + "DVRT" + "RERC" + Le(0x100));
}

TEST_F(SavedGameTest, FilesAreToldApartByTheirContent) {
  StartUser();
  Save();
  // A city file's bytes under a saved game's extension still classify as a city, so kind comes
  // from content and not from the name.
  folder.Write("city.hvu", folder.Read("home.mv2"));
  folder.Write("net.mvx", "MVX and then some");
  folder.Write("text.txt", "plain text");
  struct Case {
    const char* name;
    int32_t code;
    int32_t kind;
  };
  const Case cases[] = {
      {"city.hvu", 0, kGameFileCity},
      {"home.hvu", 0, kGameFileUserGame},
      {"net.mvx", kFileErrorWrongType, kGameFileOther},
      {"text.txt", kFileErrorWrongType, kGameFileOther},
      {"missing.hvu", kFileErrorWrongType, kGameFileOther},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int32_t kind = 0;
    EXPECT_EQ(ClassifyGameFile(folder.Game(c.name), kind), c.code);
    EXPECT_EQ(kind, c.kind);
  }
}

// Telling a saved game apart from a city file is no fault of either: nothing is logged.
TEST_F(SavedGameTest, OpeningASavedGameLogsNoCityFault) {
  StartUser();
  const std::string path = Save();
  const bool hadConsole = gpDebugConsole != nullptr;
  CreateDebugConsole();
  DebugPrintf("-- before the open --\n");
  int32_t kind = 0;
  EXPECT_EQ(ClassifyGameFile(path, kind), kFileErrorNone);
  SavedWorldPending pending;
  EXPECT_EQ(LoadSavedGame(path, pending), kFileErrorNone);
  const std::deque<std::string>& log = gpDebugConsole->Log();
  // The scan goes from the newest line back to the marker, so only lines logged during the
  // classify and the load are checked.
  auto line = std::find(log.rbegin(), log.rend(), "-- before the open --\n");
  ASSERT_NE(line, log.rend());
  for (auto after = log.rbegin(); after != line; ++after) EXPECT_EQ(after->find("City file"), std::string::npos) << *after;
  // The pending world is cleared before the console is destroyed, so any logging while clearing
  // still finds a console.
  pending.Clear();
  if (!hadConsole) DestroyDebugConsole();
}

TEST(FileErrorsTest, EachCodeHasItsMessageAndOthersTheFirst) {
  const auto first = static_cast<int32_t>(kStringFileErrorNone);
  // Codes 0 to 9 map to the first string plus the code; code 7, for example, gives first + 7.
  // Codes 10 and -1 fall back to the first string.
  const std::pair<int32_t, int32_t> cases[] = {{0, first},     {1, first + 1},  {7, first + 7},
                                               {9, first + 9}, {10, first},     {-1, first}};
  for (const auto& [code, id] : cases) EXPECT_EQ(FileErrorStringId(code), id) << code;
  EXPECT_EQ(FileErrorStringId(kFileErrorCorrupt), static_cast<int32_t>(kStringFileCorrupt));
}

}  // namespace
