/*
 * Pins each WorldEventKind to the number EventKindNumber gives it. It also checks that the pinned
 * numbers are exactly 0 to kWorldEventKinds - 1, with none repeated. A kind added without a row
 * here fails the count check, and a renumbered kind fails the first test.
 */
#include "game/missions/WorldEventKind.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// The one place the stored numbers are written out: saved games keep a mission's counters by
// these numbers, so each kind must keep its own.
struct Pinned {
  WorldEventKind kind;
  // The number a saved game holds for this kind.
  uint32_t number;
};

// The rows are listed in number order for reading only; neither test depends on that order.
constexpr Pinned kPinned[] = {
    {WorldEventKind::kPlace, 0},
    {WorldEventKind::kFlameAdded, 1},
    {WorldEventKind::kFlameDoused, 2},
    {WorldEventKind::kFlameOut, 3},
    {WorldEventKind::kBuildingDestroyed, 4},
    {WorldEventKind::kBuildingIgnited, 5},
    {WorldEventKind::kBuildingSaved, 6},
    {WorldEventKind::kDebrisCreated, 7},
    {WorldEventKind::kDebrisEnded, 8},
    {WorldEventKind::kDebrisDoused, 9},
    {WorldEventKind::kDestination, 10},
    {WorldEventKind::kRioterJoined, 11},
    {WorldEventKind::kMedevacNeeded, 12},
    {WorldEventKind::kTransportNeeded, 13},
    {WorldEventKind::kPeopleStranded, 14},
    {WorldEventKind::kPeoplePlaced, 15},
    {WorldEventKind::kPersonRescued, 16},
    {WorldEventKind::kPersonTransported, 17},
    {WorldEventKind::kPersonMedevaced, 18},
    {WorldEventKind::kPersonPickedUp, 19},
    {WorldEventKind::kCriminalArrested, 20},
    {WorldEventKind::kRioterGaveUp, 21},
    {WorldEventKind::kPeopleSpare, 22},
    {WorldEventKind::kPersonLost, 23},
    {WorldEventKind::kCarBurning, 24},
    {WorldEventKind::kCarJammed, 25},
    {WorldEventKind::kCarDoused, 26},
    {WorldEventKind::kCarFreed, 27},
    {WorldEventKind::kCarBurned, 28},
    {WorldEventKind::kMissionState, 29},
    {WorldEventKind::kThirdPlace, 30},
    {WorldEventKind::kPassengerLost, 31},
    {WorldEventKind::kBurningDebrisHit, 32},
    {WorldEventKind::kNoEffect, 33},
    {WorldEventKind::kSavedWorthPoints, 34},
    {WorldEventKind::kSavedWorthMoney, 35},
    {WorldEventKind::kFireSpread, 36},
    {WorldEventKind::kPersonNoted, 37},
    {WorldEventKind::kSpeederCaught, 38},
    {WorldEventKind::kUfoShotDown, 39},
};

TEST(WorldEventKindTest, EveryKindKeepsItsStoredNumber) {
  // Each failure names the kind's expected number, so the one kind that moved shows directly.
  for (const Pinned& pinned : kPinned) EXPECT_EQ(EventKindNumber(pinned.kind), pinned.number);
}

TEST(WorldEventKindTest, TheTableNamesEachNumberOnce) {
  std::set<uint32_t> numbers;
  // insert().second is false when the number is already in the set, so a duplicate fails and
  // reports that number.
  for (const Pinned& pinned : kPinned) EXPECT_TRUE(numbers.insert(pinned.number).second) << pinned.number;
  // Distinct non-negative numbers whose count is kWorldEventKinds and whose largest is
  // kWorldEventKinds - 1 can only be the full range 0..kWorldEventKinds-1.
  EXPECT_EQ(numbers.size(), kWorldEventKinds);
  EXPECT_EQ(*numbers.rbegin(), kWorldEventKinds - 1);
}

}  // namespace
