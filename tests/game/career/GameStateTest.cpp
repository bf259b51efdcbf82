/*
 * Checks the global game state for the two kinds of game, a career that moves along the rows of
 * the career table and a user game that plays its own city file. Starting either game resets its
 * game record, empties the event log, forgets the saved-game path and restarts the play timer. The
 * career's city record is the career table's own row, while a user game keeps a separate copy that
 * preferences can tune. With no game running, the accessors address the career record. Money and
 * points saturate at the 32-bit limits, and helicopters and equipment are kept as bit sets.
 */
#include "game/career/GameState.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Drovane/files/PrefsFile.h"
#include "game/career/CareerTable.h"
#include "game/camera/ViewState.h"
#include "game/career/EventLog.h"
#include "game/career/GameBlocks.h"
#include "game/career/PlayTimer.h"
#include "platform/system/Clock.h"
#include "support/DaytimeWallClock.h"
#include "support/ScopedDataRoots.h"
#include "support/TempFolder.h"

namespace {

class GameStateTest : public testing::Test {
protected:
  void SetUp() override {
    // The user-city tuning is read from this preferences store, so it must be installed before a
    // game starts.
    SetPrefsFile(&prefs);
    InitCareerTable();
    ResetGameState();
  }
  void TearDown() override {
    SetPrefsFile(nullptr);
    platform::SetClockSource(nullptr);
    ReleaseWallClock();
  }

  static bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
  }

  TempFolder folder;
  ScopedDataRoots roots{folder.Game("A"), folder.Game("B")};
  PrefsFile prefs;
};

TEST_F(GameStateTest, CareerStartsOnItsRowOrOnTheFirst) {
  struct Case {
    int32_t asked;
    int32_t row;
    const char* file;
  };
  // Rows 0 to 30 are played as asked; any other row, too high or negative, starts the career on
  // row 0.
  const Case cases[] = {{0, 0, "city0.mv2"}, {7, 7, "city7.mv2"}, {30, 30, "city30.mv2"}, {31, 0, "city0.mv2"},
                        {-1, 0, "city0.mv2"}, {1000, 0, "city0.mv2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asked);
    StartCareer(c.asked);
    EXPECT_EQ(GetGameMode(), kGameModeCareer);
    EXPECT_EQ(CurrentCareerCity(), c.row);
    EXPECT_TRUE(EndsWith(GetCityPath(), c.file)) << GetCityPath();
    EXPECT_NE(GetCityPath().find("career"), std::string::npos);
    EXPECT_EQ(CareerNextChoices(), (std::array<int32_t, 3>{0, 1, 2}));
    const GameRecord& record = GetGameRecord();
    EXPECT_STREQ(record.name.data(), "");
    EXPECT_EQ(record.money, 4000);
    // 16 sets only bit 4, the one helicopter owned at the start, while every equipment bit is set.
    EXPECT_EQ(record.ownedHelis, 16u);
    EXPECT_EQ(record.equipment, 0xFFFFFFFFu);
    EXPECT_EQ(record.points, 0);
    EXPECT_EQ(record.teargas, 10);
    EXPECT_EQ(IsGameFinished(), 0);
    // The city record is the career table's row itself and not a copy, so edits to that row change
    // the game.
    EXPECT_EQ(&GetCityRecord(), &CareerCityAt(c.row).city);
  }
}

TEST_F(GameStateTest, ACareerCityOfTheDayAsksForDayAndOfTheNightForNight) {
  // Changing the table row before the start makes this city a night city.
  CareerCityAt(5).city.dayFlag = 0;
  StartCareer(5);
  EXPECT_EQ(StartNightState(), 1);
  EXPECT_EQ(GetDayNight(), 1) << "the world's switch is asked for the night";
  StartCareer(4);
  EXPECT_EQ(StartNightState(), 0);
  EXPECT_EQ(GetDayNight(), 0);
  ASSERT_TRUE(AdvanceCareer(5));
  EXPECT_EQ(StartNightState(), 1);
  EXPECT_EQ(GetDayNight(), 1);
  // The night start also flipped the global switch, so it is set back to day.
  SetDayNight(0);
}

TEST_F(GameStateTest, WithNoGameTheAccessorsAddressTheCareerRecord) {
  ASSERT_EQ(GetGameMode(), kGameModeNone);
  GameRecord record;
  record.money = 77;
  record.points = 5;
  SetGameRecord(record);
  AddMoney(3);
  // 77 + 3 = 80 and 5 - 10 = -5, both written to the career record.
  AddPoints(-10);
  EXPECT_EQ(GetMoney(), 80);
  EXPECT_EQ(GetPoints(), -5);
  SetMoney(1);
  EXPECT_EQ(GetGameRecord().money, 1);
  EXPECT_EQ(&GetCityRecord(), &CareerCityAt(0).city);
}

TEST_F(GameStateTest, AUserGameStartsFromTheFirstCareerCityAndItsOwnRecord) {
  SetCityPath("/somewhere/my.mv2");
  StartUserGame();
  EXPECT_EQ(GetGameMode(), kGameModeUser);
  EXPECT_EQ(GetCityPath(), "/somewhere/my.mv2");
  const CityRecord& city = GetCityRecord();
  EXPECT_EQ(city.difficulty, 0);
  EXPECT_EQ(city.weights, (std::array<int32_t, 7>{26, 20, 8, 12, 20, 14, 0}));
  EXPECT_EQ(city.dayFlag, 1);
  // The user game's city is a copy of the first row, so tuning it leaves the career table alone.
  EXPECT_NE(&city, &CareerCityAt(0).city);
  const GameRecord& record = GetGameRecord();
  EXPECT_EQ(record.money, 4000);
  EXPECT_EQ(record.ownedHelis, 16u);
  EXPECT_EQ(record.equipment, 0u);
  EXPECT_EQ(record.teargas, 0);
}

// A user game starts by day or by night as the local clock says.
TEST_F(GameStateTest, AUserGameStartsAtNightAfterTheLocalEvening) {
  // Hours 12 and 18 start by day, while 19 and 5 start by night.
  for (auto [hour, night] : {std::pair{12, 0}, std::pair{18, 0}, std::pair{19, 1}, std::pair{5, 1}}) {
    SCOPED_TRACE(hour);
    HoldWallClockAtLocalHour(hour);
    StartUserGame();
    EXPECT_EQ(StartNightState(), night);
  }
}

TEST_F(GameStateTest, OnlyAPreferencesRecordOfThirtySixBytesTunesTheUserGame) {
  CityRecord chosen;
  chosen.difficulty = 3;
  chosen.weights = {1, 2, 3, 4, 5, 6, 7};
  chosen.dayFlag = 0;
  std::vector<uint8_t> bytes(kCityRecordBytes + 1);
  WriteCityRecord(chosen, bytes.data());
  // The buffer holds 37 bytes, so every size read is in bounds. Only the exact record size of 36
  // is applied; 35, 37 and 0 all leave the defaults of difficulty 0, last weight 0 and day.
  for (uint32_t size : {36u, 35u, 37u, 0u}) {
    SCOPED_TRACE(size);
    prefs.SetData(kUserCityPrefsId, bytes.data(), size);
    StartUserGame();
    EXPECT_EQ(GetCityRecord().difficulty, size == 36 ? 3 : 0);
    EXPECT_EQ(GetCityRecord().weights[6], size == 36 ? 7 : 0);
    EXPECT_EQ(GetCityRecord().dayFlag, size == 36 ? 0 : 1);
  }
}

TEST_F(GameStateTest, ACareerRecordSetLeavesTheUserGameAlone) {
  StartUserGame();
  AddMoney(500);
  StartCareer(2);
  GameRecord career;
  career.money = 9;
  SetGameRecord(career);
  EXPECT_EQ(GetMoney(), 9);
  std::array<uint8_t, kUserGameBlockBytes> user{};
  WriteUserGameBlock(user.data());
  // The user record keeps 4000 + 500 = 4500, read at byte 40 of its block, even after the career
  // record was set to 9.
  EXPECT_EQ(ReadGameRecord(user.data() + 40).money, 4500);
  // A user game copies its record into the career's as well.
  StartUserGame();
  career.money = 12;
  SetGameRecord(career);
  EXPECT_EQ(GetMoney(), 12);
  std::array<uint8_t, kCareerBlockBytes> saved{};
  WriteCareerBlock(saved.data());
  // While a user game runs, setting the record also reaches the career record, at byte 20 of the
  // career block.
  EXPECT_EQ(ReadGameRecord(saved.data() + 20).money, 12);
}

TEST_F(GameStateTest, AdvancingOffersTheCitiesTheLeftRowLeadsTo) {
  StartCareer(0);
  AddMoney(250);
  AddPoints(300);
  ASSERT_TRUE(AdvanceCareer(4));
  EXPECT_EQ(GetGameMode(), kGameModeCareer);
  EXPECT_EQ(CurrentCareerCity(), 4);
  EXPECT_EQ(CareerNextChoices(), (std::array<int32_t, 3>{3, 4, 1}));
  EXPECT_TRUE(EndsWith(GetCityPath(), "city4.mv2"));
  // Advancing keeps the money (4000 + 250 = 4250) but sets the points back to 0.
  EXPECT_EQ(GetPoints(), 0);
  EXPECT_EQ(GetMoney(), 4250);
  ASSERT_TRUE(AdvanceCareer(30));
  EXPECT_EQ(CareerNextChoices(), (std::array<int32_t, 3>{6, 7, 8}));
}

TEST_F(GameStateTest, AdvancingOutsideThePlayedRowsIsRefused) {
  StartCareer(3);
  AddPoints(40);
  std::string path = GetCityPath();
  // Unlike StartCareer, which falls back to row 0, AdvanceCareer refuses rows outside 0 to 30 and
  // changes nothing.
  for (int32_t row : {31, -1, 32, 0x7FFFFFFF}) {
    SCOPED_TRACE(row);
    EXPECT_FALSE(AdvanceCareer(row));
    EXPECT_EQ(CurrentCareerCity(), 3);
    EXPECT_EQ(GetPoints(), 40);
    EXPECT_EQ(GetCityPath(), path);
    EXPECT_EQ(CareerNextChoices(), (std::array<int32_t, 3>{0, 1, 2}));
  }
}

TEST_F(GameStateTest, ResetClearsBothGames) {
  StartCareer(9);
  GameRecord named = GetGameRecord();
  std::snprintf(named.name.data(), named.name.size(), "Ada");
  SetGameRecord(named);
  SetGameFinished();
  SetSavedGamePath("/saves/a.hvc");
  ResetGameState();
  EXPECT_EQ(GetGameMode(), kGameModeNone);
  EXPECT_EQ(CurrentCareerCity(), 0);
  EXPECT_EQ(IsGameFinished(), 0);
  EXPECT_TRUE(GetCityPath().empty());
  EXPECT_TRUE(GetSavedGamePath().empty());
  EXPECT_STREQ(GetGameRecord().name.data(), "");
  EXPECT_EQ(GetMoney(), 0);
  EXPECT_EQ(GetGameRecord().equipment, 0u);
  EXPECT_EQ(GetGameRecord().teargas, 0);
}

TEST_F(GameStateTest, TheFinishedFlagBelongsToTheGameBeingPlayed) {
  StartCareer(1);
  SetGameFinished();
  StartUserGame();
  EXPECT_EQ(IsGameFinished(), 0);
  SetGameFinished();
  EXPECT_EQ(IsGameFinished(), 1);
  ResetGameState();
  EXPECT_EQ(IsGameFinished(), 0);
}

// A new game is not the saved game played before it: its first save asks for a name, and
// the old save's name is not offered for it.
TEST_F(GameStateTest, ANewGameForgetsTheSavedGame) {
  for (const auto& start : {std::function<void()>([] { StartUserGame(); }), std::function<void()>([] { StartCareer(2); })}) {
    SetSavedGamePath("\\saves\\old.hvu");
    start();
    EXPECT_EQ(GetSavedGamePath(), "");
  }
}

TEST_F(GameStateTest, MoneyAndPointsStopAtTheEndsOfTheirRange) {
  StartCareer(0);
  // 0x7FFFFF00 + 0x1000 would go past INT32_MAX, so the money stops there; the points stop at
  // INT32_MIN in the same way.
  SetMoney(0x7FFFFF00);
  AddMoney(0x1000);
  EXPECT_EQ(GetMoney(), 0x7FFFFFFF);
  SetPoints(-0x7FFFFF00);
  AddPoints(-0x1000);
  EXPECT_EQ(GetPoints(), static_cast<int32_t>(0x80000000u));
}

TEST_F(GameStateTest, OwnedHelicoptersAndEquipmentByBit) {
  StartUserGame();
  EXPECT_TRUE(OwnsHeli(4));
  EXPECT_FALSE(OwnsHeli(2));
  // Bit 40 does not exist in the 32-bit set, so that add is ignored.
  AddOwnedHeli(2);
  AddOwnedHeli(40);
  EXPECT_TRUE(OwnsHeli(2));
  EXPECT_FALSE(OwnsHeli(40));
  // Bit 4 from the start plus bit 2: 16 | 4 = 20.
  EXPECT_EQ(GetGameRecord().ownedHelis, 20u);
  EXPECT_FALSE(HasEquipment(kEquipHarness));
  StartCareer(0);
  EXPECT_TRUE(HasEquipment(kEquipTeargas));
  // A negative equipment bit is never owned, even when every bit is set.
  EXPECT_FALSE(HasEquipment(-1));
  SetTeargas(GetTeargas() - 1);
  EXPECT_EQ(GetGameRecord().teargas, 9);
}

TEST_F(GameStateTest, APathLongerThanTheGamesBuffersIsRefused) {
  EXPECT_TRUE(SetCityPath(std::string(259, 'a')));
  // 259 characters fit but 260 do not, and a refused path leaves it empty rather than keeping the
  // earlier one.
  EXPECT_FALSE(SetCityPath(std::string(260, 'a')));
  EXPECT_TRUE(GetCityPath().empty());
  EXPECT_FALSE(SetSavedGamePath(std::string(300, 'b')));
  EXPECT_TRUE(GetSavedGamePath().empty());
}

TEST_F(GameStateTest, StartingAGameEmptiesTheLog) {
  LogEvent(MakeEventLogEntry(kEventLogText, "from the last game"), false);
  StartUserGame();
  EXPECT_TRUE(TheEventLog().Entries().empty());
  LogEvent(MakeEventLogEntry(kEventLogText, "from the user game"), false);
  StartCareer(0);
  EXPECT_TRUE(TheEventLog().Entries().empty());
  LogEvent(MakeEventLogEntry(kEventLogCity, "city4"), false);
  // Advancing within a career keeps the log, unlike a new start.
  ASSERT_TRUE(AdvanceCareer(4));
  EXPECT_EQ(TheEventLog().Entries().size(), 1u);
  // The log is global, so it is cleared for later tests.
  TheEventLog().Clear();
}

TEST_F(GameStateTest, EveryStartRestartsThePlayTime) {
  platform::ManualClock clock;
  clock.systemMs = 1000;
  platform::SetClockSource(&clock);
  StartCareer(0);
  SetCareerTimerState(kCareerTimerRunning);
  clock.systemMs = 4000;
  // 4000 - 1000: time counts from the career's start.
  EXPECT_EQ(PlayTimeElapsed(), 3000u);
  ASSERT_TRUE(AdvanceCareer(3));
  EXPECT_EQ(GetCareerTimerState(), kCareerTimerNewCity);
  // Advancing sets the timer to its new-city state and starts the count again from zero.
  EXPECT_EQ(PlayTimeElapsed(), 0u);
  clock.systemMs = 4500;
  StartUserGame();
  clock.systemMs = 4700;
  // 4700 - 4500: the count runs from the user game's start, not the career's.
  EXPECT_EQ(PlayTimeElapsed(), 200u);
}

}  // namespace
