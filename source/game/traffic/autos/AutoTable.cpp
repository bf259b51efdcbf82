/*
 * Keeps the global table of autos and the four per-kind tables. It creates civilian autos,
 * destroys every auto, and answers lookups by slot. It also picks a mission car, finds the nearest
 * stopped service vehicle, and ticks and resets all autos. The relight hook is registered once the
 * civilian autos have been created and removed before any auto is deleted.
 */
#include "game/traffic/autos/AutoTable.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "game/traffic/TrafficAssert.h"
#include "game/traffic/autos/Auto.h"
#include "game/traffic/services/EmergencyVehicle.h"
#include "game/world/WorldLighting.h"
#include "pel3d/bodies/Body.h"
#include "pel3d/bodies/BodyRegistry.h"
#include "pel3d/bodies/Lighting.h"

// Zero-initialised, so every function here skips null slots.
std::array<Auto*, kAutoSlots> gAutoTable{};
std::array<std::array<Auto*, kKindSlots>, 4> gKindTables{};
// The same value as kNoPick, which matches no real slot, so the first pick is unrestricted.
int32_t gLastMissionAuto = 32000;

namespace {

constexpr int32_t kNoPick = 32000;
constexpr int32_t kFar = 32000;

// Out-of-range slots, negative ones included, read as an empty slot.
Auto* At(int32_t slot) { return slot >= 0 && slot < kAutoSlots ? gAutoTable[static_cast<size_t>(slot)] : nullptr; }

// The copies own their faces: the world's lighting reaches them only through this hook.
void RelightAutos() {
  for (Auto* vehicle : gAutoTable) {
    if (vehicle && vehicle->dyObj.body) LightBodyFaces(vehicle->dyObj.body);
  }
}

}  // namespace

// On Init failure the unique_ptr deletes the auto; on success the raw pointer is handed out.
Auto* P3AutoNew(int32_t slot) {
  if (slot < 0 || slot >= kAutoSlots) return nullptr;
  auto vehicle = std::make_unique<Auto>();
  if (!vehicle->Init(slot)) {
    TRAFFIC_CHECK(false, "auto could not be set up", "P3auto");
    return nullptr;
  }
  return vehicle.release();
}

int32_t P3AutoCreate(int32_t slot) { return P3AutoNew(slot) ? 1 : 0; }

int32_t P3CreateCivilianAutos() {
  int32_t made = 0;
  while (made < kCivilianAutoSlots && P3AutoCreate(made)) ++made;
  AddCopiedBodiesRelight(RelightAutos);
  return made;
}

void P3AutoDestroyAll() {
  RemoveCopiedBodiesRelight(RelightAutos);
  for (Auto*& vehicle : gAutoTable) {
    if (!vehicle) continue;
    vehicle->Unplace();  // the world's stop and restart have unplaced it before its city went
    // The body leaves the registry before the auto that refers to it is deleted.
    if (vehicle->dyObj.body) RemoveBody(vehicle->dyObj.body);
    delete vehicle;
    vehicle = nullptr;
  }
  // The kind tables are only cleared; nothing is deleted through them.
  for (auto& kind : gKindTables) kind.fill(nullptr);
  gLastMissionAuto = kNoPick;
}

bool P3AutoIsPlacedByIndex(int32_t slot) {
  const Auto* vehicle = At(slot);
  return vehicle && vehicle->IsPlaced();
}

dyobj* P3AutoGetDyObj(int32_t slot) {
  Auto* vehicle = At(slot);
  return vehicle && vehicle->IsPlaced() ? &vehicle->dyObj : nullptr;
}

int32_t P3AutoSetPendingTarget(int32_t slot, int32_t value) {
  Auto* vehicle = At(slot);
  if (!vehicle || !vehicle->IsPlaced()) return 0;
  vehicle->pendingTarget = 1;
  vehicle->pendingValue = value;
  return 1;
}

int32_t P3AutoPickForMission() {
  // Starts at slot 1, so slot 0 is never picked. It takes the first eligible slot in order and
  // skips the last pick, so the same auto is not picked twice in a row.
  for (int32_t slot = 1; slot < kAutoSlots; ++slot) {
    Auto* vehicle = At(slot);
    if (!vehicle || slot == gLastMissionAuto || !IsCivilianModel(vehicle->model)) continue;
    if ((vehicle->flags & kAutoBurning) || !(vehicle->flags & AUTO_INITIALIZED) || !vehicle->IsPlaced()) continue;
    vehicle->flags |= kAutoMissionCar;
    gLastMissionAuto = slot;
    return 1;
  }
  return 0;
}

int32_t P3TileDistance(uint16_t a, uint16_t b) {
  // x is the low byte and y the high byte. For (10, 20) and (13, 24), dx = 3 and dy = 4, giving 4
  // + 3 / 2 = 5.
  const int32_t dx = std::abs((a & 255) - (b & 255)), dy = std::abs((a >> 8) - (b >> 8));
  return std::max(dx, dy) + std::min(dx, dy) / 2;
}

dyobj* P3FindNearestServiceVehicle(int32_t kind, int32_t tileX, int32_t tileY) {
  if (kind < 0 || kind > kKindCriminalCar) return nullptr;
  // Each coordinate is masked to 0 to 255 before packing, matching P3TileDistance's layout.
  const uint16_t tile = static_cast<uint16_t>((tileX & 255) | (tileY & 255) << 8);
  dyobj* nearest = nullptr;
  int32_t best = kFar;
  for (Auto* vehicle : gKindTables[static_cast<size_t>(kind)]) {
    // Only placed vehicles flagged as stopped are candidates. Distance is measured from the goal
    // tile, and on a tie the first one found is kept, because the test is strictly less than.
    if (!vehicle || !vehicle->IsPlaced() || !(vehicle->flags & kAutoStopped)) continue;
    const int32_t d = P3TileDistance(static_cast<uint16_t>(vehicle->goal.gridLoc.x | vehicle->goal.gridLoc.y << 8), tile);
    if (d < best) {
      best = d;
      nearest = &vehicle->dyObj;
    }
  }
  return nearest;
}

void P3AutoTickAll() {
  for (Auto* vehicle : gAutoTable) {
    if (vehicle) vehicle->Tick();
  }
}

void P3AutoResetAll() {
  for (Auto* vehicle : gAutoTable) {
    if (!vehicle) continue;
    // A service vehicle out keeps no blip, and no icon in a cell the restart frees.
    if (auto* service = dynamic_cast<EmergencyVehicle*>(vehicle)) service->ClearForReset();
    vehicle->Reset();
  }
}
