/*
 * Checks the save blocks that hold a user game or a career as fixed-size little-endian byte
 * arrays. Writing a block and restoring it after ResetGameState must bring back the game mode, the
 * city and the game record. A restore checks the size and the city numbers first and changes
 * nothing when either is wrong.
 */
#include "game/career/GameBlocks.h"

#include <gtest/gtest.h>

#include <array>

#include "game/camera/ViewState.h"
#include "game/career/CareerTable.h"
#include "game/career/GameState.h"
#include "platform/files/ByteOrder.h"

namespace {

class GameBlocksTest : public testing::Test {
protected:
  void SetUp() override {
    InitCareerTable();
    ResetGameState();
  }
  // The day or night switch is global state, so it is put back to day after each test.
  void TearDown() override { SetDayNight(0); }
};

TEST_F(GameBlocksTest, AUserGameComesBackAsItWasSaved) {
  StartUserGame();
  CityRecord city = GetCityRecord();
  city.difficulty = 2;
  city.dayFlag = 0;
  SetCityRecord(city);
  AddMoney(-100);
  SetGameFinished();
  SetDayNight(1);  // the day word is the one in force: night
  std::array<uint8_t, kUserGameBlockBytes> bytes{};
  WriteUserGameBlock(bytes.data());
  // The city record takes the first 36 bytes of the block, so the finished flag is at byte 36 and
  // the game record starts at byte 40.
  EXPECT_EQ(platform::ReadLE32(bytes.data() + 36), 1u);  // the finished flag after the city
  ResetGameState();
  ASSERT_TRUE(RestoreUserGameBlock(bytes.data(), bytes.size()));
  EXPECT_EQ(GetGameMode(), kGameModeUser);
  EXPECT_EQ(GetCityRecord().difficulty, 2);
  EXPECT_EQ(GetCityRecord().dayFlag, 0);
  // 4000 at the start less the 100 spent.
  EXPECT_EQ(GetMoney(), 3900);
  EXPECT_EQ(IsGameFinished(), 1);
}

TEST_F(GameBlocksTest, ACareerComesBackOnItsCity) {
  StartCareer(0);
  ASSERT_TRUE(AdvanceCareer(5));
  AddPoints(70);
  std::array<uint8_t, kCareerBlockBytes> bytes{};
  WriteCareerBlock(bytes.data());
  ResetGameState();
  ASSERT_TRUE(RestoreCareerBlock(bytes.data(), bytes.size()));
  EXPECT_EQ(GetGameMode(), kGameModeCareer);
  EXPECT_EQ(CurrentCareerCity(), 5);
  // These are the cities that advancing to row 5 offers, restored as saved.
  EXPECT_EQ(CareerNextChoices(), (std::array<int32_t, 3>{3, 4, 1}));
  EXPECT_EQ(GetPoints(), 70);
  EXPECT_EQ(GetTeargas(), 10);
}

TEST_F(GameBlocksTest, ADamagedBlockChangesNothing) {
  StartCareer(4);
  std::array<uint8_t, kCareerBlockBytes> good{};
  WriteCareerBlock(good.data());
  struct Case {
    size_t at;
    int32_t value;
  };
  // The current city must be played; an offered city may be the career's end or none.
  const Case cases[] = {{12, 31}, {12, -1}, {12, 1000}, {0, 32}, {8, -2}, {4, static_cast<int32_t>(0x80000000u)}};
  StartUserGame();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.at);
    std::array<uint8_t, kCareerBlockBytes> bytes = good;
    // Only one word is changed per case, so each refusal comes from that field alone, and the user
    // game started earlier must stay in force.
    platform::WriteLE32(bytes.data() + c.at, static_cast<uint32_t>(c.value));
    EXPECT_FALSE(RestoreCareerBlock(bytes.data(), bytes.size()));
    EXPECT_EQ(GetGameMode(), kGameModeUser);
  }
  // A block one byte short is refused, and so is a career block handed to the user-game restore.
  EXPECT_FALSE(RestoreCareerBlock(good.data(), good.size() - 1));
  EXPECT_FALSE(RestoreUserGameBlock(good.data(), good.size()));
  EXPECT_EQ(GetGameMode(), kGameModeUser);
  // 31 in the first offered slot is accepted, while 32 in that slot was refused above.
  platform::WriteLE32(good.data(), 31);
  EXPECT_TRUE(RestoreCareerBlock(good.data(), good.size()));
  EXPECT_EQ(CurrentCareerCity(), 4);
}

}  // namespace
