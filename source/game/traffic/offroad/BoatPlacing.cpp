// Where a boat is put: out of the viewer's sight, or near a tile for the rescue mission.
#include "Drovane/base/GameRandom.h"
#include "game/city/CellMap.h"
#include "game/city/TerrainMaps.h"
#include "game/missions/MissionServices.h"
#include "game/people/PeopleServices.h"
#include "game/traffic/offroad/Boat.h"
#include "game/traffic/offroad/BoatTable.h"

namespace {

constexpr int32_t kRespawnLegs = 6;
constexpr int32_t kNearTileLegs = 30;
// The riding mode passed to P3PersonStartMission for each person aboard.
constexpr int32_t kPersonRiding = 1;

bool IsWater(TileXY tile) { return InCity(tile) && IsNavigableWater(tile.x, tile.y); }

// Water all around: the rescue boat lies in open water.
bool IsOpenWaterAround(TileXY tile) {
  // Checks the full 3x3 block, the tile itself included; a tile outside the city counts as land.
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      if (!IsWater({tile.x + dx, tile.y + dy})) return false;
    }
  }
  return true;
}

}  // namespace

void Boat::RespawnUnseen() {
  timer = 0;
  const TileXY start = OutOfSightTile(GameRand() % 16);
  // If the start is outside the city, the boat stays unplaced; timer is already 0, so Tick waits
  // out the place delay again.
  if (!InCity(start)) return;
  const TileXY found = SquareWalk(start, kRespawnLegs, [](TileXY at) { return IsWater(at) && CellIsEmpty(at, true); });
  // A found.x of -1 means the walk found no fitting tile.
  if (found.x != -1) PlaceOn(found);
}

int32_t Boat::PlaceNearTile(int32_t x, int32_t y) {
  Unplace();
  const bool openWater = IsRescueBoat();
  const TileXY found = SquareWalk({x, y}, kNearTileLegs, [openWater](TileXY at) {
    return IsWater(at) && CellIsEmpty(at, false) && (!openWater || IsOpenWaterAround(at));
  });
  if (found.x == -1) return 0;
  PlaceOn(found);
  return 1;
}

dyobj* BoatRescue(int32_t missionId, Fixedpoint sinkTime) {
  Boat* boat = gBoatTable[0];
  if (!boat || boat->placed) return nullptr;
  const int32_t x = GameRand() % 128, y = GameRand() % 128;
  if (!boat->PlaceNearTile(x, y)) return nullptr;
  boat->missionId = missionId;
  boat->sinkTimer = sinkTime;
  // Three to five people are asked for, but only those that really start are counted.
  const int32_t wanted = 3 + GameRand() % 3;
  int32_t started = 0;
  for (int32_t i = 0; i < wanted; ++i) {
    if (P3PersonStartMission(-1, kPersonRiding, boat->tile.x, boat->tile.y, missionId, &boat->dyObj, nullptr) != -1) ++started;
  }
  // With nobody aboard the boat is taken off again and the mission gets no object.
  if (started == 0) {
    boat->Unplace();
    return nullptr;
  }
  // The place is reported before the count of stranded people.
  ReportEvent({WorldEventKind::kPlace, missionId, boat->tile.x, boat->tile.y, 0, 0});
  ReportEvent({WorldEventKind::kPeopleStranded, missionId, 0, 0, started, kEventNoAward});
  return &boat->dyObj;
}
