/*
 * Owns the fixed tables of fire objects and burning cells and the live-flame count. FireInit gives
 * each object its own flame copy and static node from the dynamic-object arena. FireReset clears
 * the state but keeps those. FireRelease removes the copies from the body registry and must run
 * before the arena goes. The rest of the fire code places flames with PlaceFlame and keeps the
 * count through CountFire.
 */
#include "game/fire/FireTable.h"

#include "Drovane/base/Arena.h"
#include "Drovane/debug/DebugLog.h"
#include "game/city/CellMap.h"
#include "game/world/DyobjArena.h"
#include "game/world/WorldLighting.h"
#include "pel3d/bodies/BodyCopy.h"
#include "pel3d/bodies/BodyEdits.h"
#include "pel3d/bodies/BodyRegistry.h"
#include "pel3d/bodies/Lighting.h"
#include "pel3d/math/Wrap32.h"

FireObject FireTable[kFireObjectCount];
BurningCell BurningCells[kBurningCellCount];

namespace {

constexpr int32_t kFlameBodyId = 288;
constexpr Fixedpoint kFlameScale = 16 * kFixedOne;

int32_t gLiveFireCount = 0;
bool gFireReady = false;

// Each flame owns its vertices: it moves on its own.
Body* CopyFlame(const Body& flame) {
  void* room = ArenaAlloc(DyobjArena, static_cast<uint32_t>(GetBodySize(&flame)));
  if (!room) return nullptr;
  Body* copy = CopyBodyInto(&flame, room);
  if (copy) copy->flags |= kBodyNotFindable;
  return copy;
}

// Registered as the relight callback: recomputes face lighting on every made flame, live or not.
void RelightFlames() {
  for (FireObject& fire : FireTable) {
    if (fire.flame) LightBodyFaces(fire.flame);
  }
}

// Clears state only: each flame copy and node stays made, and each node is cut from any static
// list it pointed into.
void ClearTables() {
  for (FireObject& fire : FireTable) {
    fire.flags = 0;
    fire.burningCell = nullptr;
    fire.building = nullptr;
    fire.missionId = -1;
    if (fire.node) fire.node->next = nullptr;
  }
  for (BurningCell& entry : BurningCells) entry = {};
  gLiveFireCount = 0;
}

}  // namespace

// The copies live in the dynamic-object arena but stand in the body registry: they leave
// it before the arena goes.
void FireRelease() {
  RemoveCopiedBodiesRelight(RelightFlames);
  for (FireObject& fire : FireTable) {
    if (fire.flame) RemoveBody(fire.flame);
    fire = {};
  }
  for (BurningCell& entry : BurningCells) entry = {};
  gLiveFireCount = 0;
  gFireReady = false;
}

bool FireInit() {
  // Releasing first lets FireInit run again without leaving earlier copies in the registry.
  FireRelease();
  const Body* flame = FindBody(kFlameBodyId);
  // A negative arena handle is treated as no dynamic-object arena.
  if (!flame || DyobjArena < 0) {
    DebugPrintf("FireInit: no flame body or no dynamic-object arena; nothing will burn\n");
    return false;
  }
  const Fixedpoint top = GetBodyVodY(flame);
  for (FireObject& fire : FireTable) {
    fire.flame = CopyFlame(*flame);
    fire.node = ArenaNewArray<StaticObjectNode>(DyobjArena, 1);
    if (!fire.flame || !fire.node) {
      DebugPrintf("FireInit: the fire objects could not be made\n");
      // A half-made table is torn down whole, so FireReady stays false.
      FireRelease();
      return false;
    }
    fire.node->body = fire.flame;
    fire.node->drawFlags = kNodeBurning;
    fire.node->fire = &fire;
    fire.scale = kFlameScale;
    fire.topHeight = top;
  }
  AddCopiedBodiesRelight(RelightFlames);
  gFireReady = true;
  return true;
}

void FireReset() { ClearTables(); }

bool FireReady() { return gFireReady; }

BurningCell* FindFreeBurningCell() {
  for (BurningCell& entry : BurningCells) {
    if (!entry.cell) return &entry;
  }
  return nullptr;
}

int32_t FireCount() { return gLiveFireCount; }

void CountFire(int32_t delta) { gLiveFireCount += delta; }

bool BuildingBurningFlag(int32_t x, int32_t y) {
  const cell_info* cell = CellOfTile(x, y);
  return cell && (cell->flags & kCellBurning);
}

// Translates the body by the difference between the new and previous relative place, using
// wrapping arithmetic, then recomputes the world position from the cell origin; with no cell,
// world keeps its old value.
void PlaceFlame(FireObject& fire, const Vec3& relative) {
  const Vec3 offset{wrap32::Sub(relative.x, fire.relative.x), wrap32::Sub(relative.y, fire.relative.y),
                    wrap32::Sub(relative.z, fire.relative.z)};
  if (fire.flame) TranslateBody(fire.flame, offset);
  fire.relative = relative;
  const cell_info* cell = CellOfTile(fire.cellX, fire.cellY);
  if (!cell) return;
  fire.world = {wrap32::Add(cell->originX * kFixedOne, relative.x), wrap32::Add(cell->originY * kFixedOne, relative.y),
                wrap32::Add(cell->originZ * kFixedOne, relative.z)};
}

int32_t BurningCellIndex(const BurningCell* entry) {
  // Only addresses inside BurningCells give an index.
  if (!entry || entry < BurningCells || entry >= BurningCells + kBurningCellCount) return -1;
  return static_cast<int32_t>(entry - BurningCells);
}
