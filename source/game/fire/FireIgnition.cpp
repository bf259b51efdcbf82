/*
 * Sets buildings alight by placing flames at the foot of their walls. IgniteBuilding checks the
 * cell, picks its wall body and the sides to burn, then finds a place for each wanted flame on the
 * sides in turn and calls StartFireObject. That claims a free object from FireTable, measures the
 * building for climbing and sets strength and timers from the tuning. It then counts the flame in
 * the shared BurningCell entry, pushes the flame's node onto the head of the cell's static list
 * and flags the cell burning.
 */
#include "game/fire/FireIgnition.h"

#include <algorithm>
#include <array>

#include "Drovane/base/GameRandom.h"
#include "game/city/CellMap.h"
#include "game/city/CityArrays.h"
#include "game/city/CityStart.h"
#include "game/fire/FireEvents.h"
#include "game/fire/FireParms.h"
#include "game/fire/FireTable.h"
#include "game/fire/FireWalls.h"
#include "pel3d/bodies/BodyEdits.h"

namespace {

constexpr Fixedpoint kSingleFloorStep = 32 * kFixedOne;
constexpr uint32_t kSidesInTurn[4] = {kFireSideMinusZ, kFireSidePlusZ, kFireSideMinusX, kFireSidePlusX};

// An object is free while its live flag is clear, and none are handed out before FireInit has made
// them.
FireObject* FreeFireObject() {
  if (!FireReady()) return nullptr;
  for (FireObject& fire : FireTable) {
    if (!(fire.flags & kFireLive)) return &fire;
  }
  return nullptr;
}

// The flame's building body and the height the flame climbs through.
void MeasureBuilding(const cell_info& cell, FireObject& fire) {
  fire.building = nullptr;
  Fixedpoint tallest = 0;
  for (StaticObjectNode* node = FirstNode(cell); node; node = NextNode(*node)) {
    // Flame nodes and nodes without a body are skipped, so other flames never count as the
    // building.
    if (node->fire || !node->body) continue;
    if (node->drawFlags & kNodeBuilding) {
      fire.building = node->body;
      tallest = GetBodyVodY(node->body);
      break;
    }
    tallest = std::max(tallest, GetBodyVodY(node->body));
  }
  // Tallest 96.0 on a size-3 cell gives 32.0 a floor and 2 floors left; a size-1 cell gets the
  // fixed step and nothing to climb.
  fire.stepHeight = cell.size > 1 ? tallest / cell.size : kSingleFloorStep;
  fire.floorsLeft = cell.size - 1;
}

// A random offset within the tuning's spread of a wall's middle, in whole units.
Fixedpoint RandomWallOffset() {
  const int32_t spread = gFireParms.ignitionSpread >> 16;
  const int32_t roll = GameRand();
  if (spread <= 0) return 0;
  // With a spread of 24, a non-negative roll % 49 gives 0..48, shifted to -24..24 whole units.
  return (roll % (2 * spread + 1) - spread) * kFixedOne;
}

// The sides whose faces are open, in the usual turn, so that flames go where a truck and a
// helicopter's jet can reach them; all four when the building is closed in on every side.
int32_t SidesToBurn(const cell_info& cell, const Body* wall, std::array<uint32_t, 4>& sides) {
  int32_t count = 0;
  for (const uint32_t side : kSidesInTurn) {
    if (WallFaceIsOpen(cell, wall, side)) sides[static_cast<size_t>(count++)] = side;
  }
  if (count > 0) return count;
  std::copy(std::begin(kSidesInTurn), std::end(kSidesInTurn), sides.begin());
  return 4;
}

}  // namespace

bool IsFlammableTile(int32_t x, int32_t y) {
  if (!gCityArrays || x < 0 || y < 0 || x >= kCitySize || y >= kCitySize) return false;
  const int32_t id = gCityArrays->auxPtr1[x][y];
  if (id < 5 || (id >= 29 && id < 108)) return false;
  return id != 209 && id != 210 && id != 211 && id != 222 && id != 246;
}

int32_t StartFireObject(BurningCell* entry, int32_t cellX, int32_t cellY, const Vec3& relative, uint32_t sides,
                        int32_t missionId, int32_t noAward) {
  FireObject* fire = FreeFireObject();
  cell_info* cell = CellOfTile(cellX, cellY);
  // Every check comes before any field is written, so a refusal leaves the object free and the
  // entry unchanged.
  if (!fire || !entry || !cell || !cell->staticObjects) return 0;
  fire->cellX = cellX;
  fire->cellY = cellY;
  fire->missionId = missionId;
  // Only the side bits of the argument are kept, and the live flag claims the object.
  fire->flags = (sides & kFireSides) | kFireLive;
  MeasureBuilding(*cell, *fire);
  fire->strength = FireStartStrength();
  fire->burnTimer = FireBurnTime();
  fire->spreadClock = 0;
  fire->smokeTimer = kFixedOne / 2;
  entry->cell = cell;
  ++entry->count;
  fire->burningCell = entry;
  // The body moves by the difference from the object's previous relative place, which it keeps
  // from its last use.
  PlaceFlame(*fire, relative);
  fire->node->next = cell->staticObjects;
  cell->staticObjects = fire->node;
  ReportFireEvent(WorldEventKind::kFlameAdded, missionId, cellX, cellY, noAward ? kEventNoAward : 0);
  CountFire(1);
  cell->flags |= kCellBurning;
  return 1;
}

int32_t IgniteBuilding(BurningCell* entry, int32_t cellX, int32_t cellY, int32_t missionId, int32_t noAward) {
  cell_info* cell = CellOfTile(cellX, cellY);
  if (!cell || (cell->flags & kCellBurning) || !IsFlammableTile(cellX, cellY) || !cell->staticObjects) return 0;
  if (!entry) entry = FindFreeBurningCell();
  // A given entry must be free or already belong to this cell.
  if (!entry || (entry->cell && entry->cell != cell)) return 0;
  const Body* wall = WallBody(*cell);
  // With a tuning of 10 and a size of 2, 4 flames are wanted; with 3 open sides they go on
  // sides[0], [1], [2], [0].
  const int32_t wanted = std::min(gFireParms.ignitionCount, 2 * static_cast<int32_t>(cell->size));
  std::array<uint32_t, 4> sides{};
  const int32_t open = SidesToBurn(*cell, wall, sides);
  int32_t lit = 0;
  for (int32_t i = 0; i < wanted; ++i) {
    const uint32_t side = sides[static_cast<size_t>(i % open)];
    Vec3 foot;
    // An offset past a narrow wall's end falls back to its middle.
    if (FindWallPlace(wall, side, RandomWallOffset(), 0, foot) || FindWallPlace(wall, side, 0, 0, foot)) {
      lit += StartFireObject(entry, cellX, cellY, foot, side, missionId, noAward);
    }
  }
  if (lit == 0) {
    // When no flame started, an entry holding none is cleared so it is free again.
    if (entry->count == 0) *entry = {};
    return 0;
  }
  ReportFireEvent(WorldEventKind::kBuildingIgnited, missionId, cellX, cellY, noAward ? kEventNoAward : 0);
  return lit;
}
