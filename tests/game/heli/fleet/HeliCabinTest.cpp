/*
 * Tests the seat table of a helicopter's cabin. Reset sets the capacity, held to 0..16, and marks
 * the cabin changed. AddPassenger fills the first empty seat and gives it the lowest free panel
 * position, and RemovePassenger empties that seat again. Adding and removing set the changed flag,
 * while SetSeatState and any refused call leave it alone, so each test clears the flag before the
 * step it checks.
 */
#include <gtest/gtest.h>

#include "game/heli/fleet/HeliCabin.h"

namespace {

constexpr int32_t kPersonKind = 1;
constexpr int32_t kPeoplesWord = 512;

class HeliCabinTest : public testing::Test {
protected:
  // The ASSERT ends only this helper on failure, so the test carries on with one passenger fewer
  // and fails on a later check.
  void Board(int32_t id) { ASSERT_EQ(cabin.AddPassenger(kPersonKind, 0, kPeoplesWord, id), 1); }
  HeliCabin cabin;
};

TEST_F(HeliCabinTest, CapacityIsTheSeatsHeldToTheCabin) {
  struct Case {
    int32_t seats, capacity;
  };
  // Seat counts above 16 are cut to 16 and negative ones to 0, so 17 gives 16 and -3 gives 0.
  for (const Case& c : {Case{4, 4}, Case{0, 0}, Case{16, 16}, Case{17, 16}, Case{-3, 0}}) {
    cabin.Reset(c.seats);
    EXPECT_EQ(cabin.Capacity(), c.capacity) << c.seats;
    // In an empty cabin both the free seats and the space left equal the capacity.
    EXPECT_EQ(cabin.FreeSeats(), c.capacity);
    EXPECT_EQ(cabin.SpaceLeft(), c.capacity);
  }
}

TEST_F(HeliCabinTest, AFullCabinRefusesAndKeepsItsPassengers) {
  cabin.Reset(2);
  Board(10);
  Board(11);
  // The flag is cleared here so that the check after the refused add sees only what that add did.
  cabin.ClearChanged();
  EXPECT_EQ(cabin.AddPassenger(kPersonKind, 0, kPeoplesWord, 12), 0);
  EXPECT_FALSE(cabin.IsChanged());
  EXPECT_EQ(cabin.Count(), 2);
  EXPECT_EQ(cabin.FreeSeats(), 0);
  EXPECT_EQ(cabin.FindSeat(12), -1);
}

TEST_F(HeliCabinTest, SeatsTakeTheFirstEmptySeatAndTheLowestFreePanelPosition) {
  cabin.Reset(4);
  Board(10);
  Board(11);
  Board(12);
  ASSERT_EQ(cabin.RemovePassenger(10), 1);  // seat 0, position 0 free again
  ASSERT_EQ(cabin.RemovePassenger(11), 1);  // seat 1, position 1
  // Seats 0 and 1 and panel positions 0 and 1 are free at this point, so passenger 13 takes seat 0
  // with position 0, the lowest of each.
  Board(13);
  EXPECT_EQ(cabin.FindSeat(13), 0);
  EXPECT_EQ(cabin.Seat(0).panelPosition, 0);
  Board(14);
  EXPECT_EQ(cabin.FindSeat(14), 1);
  EXPECT_EQ(cabin.Seat(1).panelPosition, 1);
  EXPECT_EQ(cabin.Seat(2).panelPosition, 2);
  // Passenger 12 keeps seat 2 and the third word it boarded with.
  EXPECT_EQ(cabin.Seat(2).thirdWord, kPeoplesWord);
  EXPECT_EQ(cabin.Columns(), 5);
}

TEST_F(HeliCabinTest, UnknownPassengersAnswerNone) {
  cabin.Reset(4);
  Board(10);
  cabin.ClearChanged();
  EXPECT_EQ(cabin.RemovePassenger(99), 0);
  EXPECT_EQ(cabin.SetSeatState(99, 3), 0);
  EXPECT_EQ(cabin.FindSeat(99), -1);
  EXPECT_FALSE(cabin.IsChanged());
  EXPECT_EQ(cabin.Count(), 1);
  EXPECT_EQ(cabin.Seat(-1).figureKind, -1);  // outside the seats: an empty seat
  EXPECT_EQ(cabin.Seat(16).figureKind, -1);
}

TEST_F(HeliCabinTest, SeatingAndLeavingMarkTheCabinChanged) {
  cabin.Reset(4);
  EXPECT_TRUE(cabin.IsChanged());
  cabin.ClearChanged();
  Board(10);
  EXPECT_TRUE(cabin.IsChanged());
  cabin.ClearChanged();
  EXPECT_EQ(cabin.SetSeatState(10, 3), 1);
  EXPECT_EQ(cabin.Seat(0).figureState, 3);
  EXPECT_FALSE(cabin.IsChanged());  // a state change moves no one on the panel
  EXPECT_EQ(cabin.RemovePassenger(10), 1);
  EXPECT_TRUE(cabin.IsChanged());
  EXPECT_EQ(cabin.Seat(0).figureKind, -1);
  cabin.ClearChanged();
  cabin.SetChanged();
  EXPECT_TRUE(cabin.IsChanged());
}

TEST_F(HeliCabinTest, AnEmptyKindIsNoPassenger) {
  cabin.Reset(4);
  // A figure kind of -1 stands for an empty seat, so AddPassenger refuses it with 0 and seats no
  // one.
  EXPECT_EQ(cabin.AddPassenger(-1, 0, kPeoplesWord, 10), 0);
  EXPECT_EQ(cabin.Count(), 0);
}

}  // namespace
