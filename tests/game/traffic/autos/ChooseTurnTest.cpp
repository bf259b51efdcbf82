/*
 * Checks how a car picks its turn at a junction from the ways open and the dead ends, with a
 * scripted run of random draws. Each case gives the open and dead-end direction masks, the draws
 * to hand out and the turn expected: 0 is straight on, 1 and 2 are the two turns.
 */
#include <gtest/gtest.h>

#include "game/traffic/TrafficWorld.h"

namespace {

// The draws are taken in order from random.script; the turn is ChooseTurn's expected result.
struct TurnCase {
  const char* name;
  uint32_t open;
  uint32_t deadEnds;
  std::deque<int32_t> draws;
  int32_t turn;
};
void PrintTo(const TurnCase& c, std::ostream* out) { *out << c.name; }

class ChooseTurn : public TrafficWorld, public testing::WithParamInterface<TurnCase> {};

// Heading north (0): straight on is north (1), turn 1 east (2), turn 2 west (8), back south (4).
TEST_P(ChooseTurn, FollowsTheOddsOfTheWaysOpen) {
  const TurnCase& c = GetParam();
  RoadGoal at;
  at.heading = 0;
  at.openDirections = c.open;
  at.deadEndDirections = c.deadEnds;
  random.script = c.draws;
  random.script.push_back(-1);  // a draw too many shows
  EXPECT_EQ(Car(0).ChooseTurn(at), c.turn);
  // Only the trailing -1 may remain, so the car must take exactly the listed draws, no more and no
  // fewer.
  EXPECT_EQ(random.script, std::deque<int32_t>{-1});
  // Only a junction open just behind the car (mask 4) is expected to raise an assertion; every
  // other case must raise none.
  EXPECT_EQ(assertions.empty(), c.open != 4);
}

// With all four ways open the second draw decides: 2 and 7 keep straight, 8 gives turn 1 and 9
// gives turn 2. Dead-end mask 3 covers north and east, leaving west as turn 2 unless the draw is
// 0.
INSTANTIATE_TEST_SUITE_P(
    Ways, ChooseTurn,
    testing::Values(TurnCase{"AllStraight", 15, 0, {1, 2}, 0}, TurnCase{"AllStraightToo", 15, 0, {1, 7}, 0},
                    TurnCase{"AllTurnOne", 15, 0, {1, 8}, 1}, TurnCase{"AllTurnTwo", 15, 0, {1, 9}, 2},
                    TurnCase{"StraightOrRightTurns", 7, 0, {1, 4}, 1}, TurnCase{"StraightOrRightStraight", 7, 0, {1, 5}, 0},
                    TurnCase{"StraightOrLeftTurns", 13, 0, {1, 0}, 2}, TurnCase{"StraightOrLeftStraight", 13, 0, {1, 3}, 0},
                    TurnCase{"RightOrLeftOdd", 14, 0, {1, 1}, 1}, TurnCase{"RightOrLeftEven", 14, 0, {1, 2}, 2},
                    TurnCase{"OnlyRight", 6, 0, {1}, 1}, TurnCase{"OnlyLeft", 12, 0, {1}, 2},
                    TurnCase{"AwayFromDeadEnds", 15, 3, {1}, 2}, TurnCase{"DeadEndsOneTimeInFour", 15, 3, {0, 8}, 1},
                    TurnCase{"OnlyDeadEnds", 3, 3, {4}, 1}, TurnCase{"OnlyBack", 4, 0, {}, 0}),
    [](const testing::TestParamInfo<TurnCase>& info) { return info.param.name; });

}  // namespace
