// The turn an auto takes at a junction: mostly straight on, away from dead ends.
#include "Drovane/base/GameRandom.h"
#include "game/traffic/TrafficAssert.h"
#include "game/traffic/autos/Auto.h"
#include "game/traffic/roads/RoadDirections.h"

// Returns 0 to go straight on, or 1 or 2, the turns as passed to TurnToDirection. The way back is
// never allowed. When a through way exists, dead ends are dropped three times in four. Bits of s:
// 4 straight, 2 turn 1, 1 turn 2. For s = 6 the auto goes straight three times in four and takes
// turn 1 otherwise. For s = 7 it goes straight six times in eight.
int32_t Auto::ChooseTurn(const RoadGoal& at) {
  const int d = at.heading & 3;
  uint32_t allowed = at.openDirections & ~DirectionBit(ReverseDirection(d));
  const uint32_t through = allowed & ~at.deadEndDirections;
  if (through && GameRand() % 4 != 0) allowed = through;
  int s = 0;
  if (allowed & DirectionBit(d)) s += 4;
  if (allowed & DirectionBit(TurnToDirection(1, d))) s += 2;
  if (allowed & DirectionBit(TurnToDirection(2, d))) s += 1;
  switch (s) {
    case 1: return 2;
    case 2: return 1;
    case 3: return (GameRand() & 1) ? 1 : 2;
    case 4: return 0;
    case 5: return GameRand() % 4 == 0 ? 2 : 0;
    case 6: return GameRand() % 4 == 0 ? 1 : 0;
    case 7: {
      const int32_t r = GameRand() % 8;
      return r == 0 ? 1 : r == 1 ? 2 : 0;
    }
    default: TRAFFIC_CHECK(false, "junction with no way on but back", "P3auto"); return 0;
  }
}
