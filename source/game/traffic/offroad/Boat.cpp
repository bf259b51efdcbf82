/*
 * Runs each boat frame by frame. Tick counts time, puts an unplaced wanderer back out of sight
 * once its place delay has passed, and calls Update while the boat is placed. Update sinks the
 * rescue boat when its time is up, unplaces a wanderer whose tile OutOfView reports, and halts
 * when LookAhead finds something ahead. Otherwise it moves the boat toward nextTile, leaves a wake
 * and, once the distance left runs out, relinks it into the next cell and picks the next exit.
 * Init must run first, because Tick does nothing while initialized is 0.
 */
#include "game/traffic/offroad/Boat.h"

#include <algorithm>
#include <cstdlib>

#include "Drovane/base/GameRandom.h"
#include "game/city/CellMap.h"
#include "game/city/GroundHeight.h"
#include "game/city/TerrainMaps.h"
#include "game/effects/Effects.h"
#include "game/effects/Puffs.h"
#include "game/people/PeopleServices.h"
#include "game/traffic/autos/AutoSounds.h"
#include "game/traffic/TrafficAssert.h"
#include "game/traffic/offroad/BoatTable.h"
#include "game/world/WorldFrameTime.h"
#include "pel3d/bodies/BodyEdits.h"
#include "pel3d/bodies/Body.h"
#include "pel3d/math/Matrix.h"
#include "pel3d/math/Wrap32.h"

namespace {

constexpr const char* kFile = "P3boat";
constexpr Fixedpoint kWakeInterval = 0xE666;  // 0.9 s
constexpr Fixedpoint kWakeValue = 20 * kFixedOne;
constexpr int32_t kWakeLevel = 1;
// A wanderer that is unplaced waits until timer passes this before RespawnUnseen is tried;
// RespawnUnseen zeroes timer, so a failed try waits the full delay again.
constexpr Fixedpoint kWanderPlaceDelay = 10 * kFixedOne;
constexpr Fixedpoint kClearance = 5 * kFixedOne;
constexpr int32_t kPuffSinking = 9;
constexpr int32_t kPuffSmoke = 0;
constexpr int32_t kSoundSinking = 15;

// Widened to 64 bits so the difference of two large fixed-point values cannot overflow before abs.
bool Near(Fixedpoint a, Fixedpoint b, Fixedpoint reach) { return std::abs(int64_t{a} - b) <= reach; }

// What a dynamic object of the cell in reach of the point is to the boat: 3 a person, 1
// anything else, 0 nothing.
int32_t ObstacleIn(const cell_info& cell, const dyobj& self, const Vec3& point) {
  // The first object in reach decides the result, so a person further down the list is not seen
  // once a non-person has been found.
  for (const DrawObject* object = cell.firstObjects; object; object = object->nextFirst) {
    const dyobj& other = *static_cast<const dyobj*>(object);
    if (&other == &self || (other.flags & kDyobjNotHit)) continue;
    const Fixedpoint reach = other.radius + kClearance;
    // A per-axis box test: for another object of radius 3.0 it is in reach within 8.0 on each of
    // x, y and z.
    if (Near(other.position.x, point.x, reach) && Near(other.position.y, point.y, reach) &&
        Near(other.position.z, point.z, reach))
      return (other.flags & kDyobjPerson) ? 3 : 1;
  }
  return 0;
}

}  // namespace

Boat::Boat(int32_t boatModel) : model(boatModel) {}

Boat::~Boat() {
  if (initialized && placed) Unplace();
}

bool Boat::Init(int32_t tileX, int32_t tileY, int32_t index) {
  Body* mesh = CopyVehicleBody(model, kFile, "dyObj.mesh");
  if (!mesh) return false;
  dyObj.body = mesh;
  dyObj.ownerIndex = static_cast<uint16_t>(index);
  dyObj.flags = kBoatObjectType;
  MatrixIdentity(dyObj.orientation);
  dyObj.radius = mesh->radius;
  dyObj.height = GetBodyVodY(mesh);
  turning = 0;
  timer = 0;
  tile = positionTile = nextTile = {tileX, tileY};
  // wantedSpeed is 10.0, 12.0, 14.0 or 16.0 (GameRand() % 4 of 0 to 3 adds 2.0 for each step).
  wantedSpeed = 10 * kFixedOne + 2 * kFixedOne * (GameRand() % 4);
  wakeTimer = kWakeInterval;
  // Only the wandering model waits before a respawn; the rescue boat is never respawned by Tick
  // anyway.
  placeDelay = model == kBoatModel ? kWanderPlaceDelay : 0;
  if (tileX != -1 && tileY != -1) {
    PlaceOn(tile);
    ComputeSpeed();
  }
  // The slot is filled only after the body copy succeeded, so a failed Init leaves it empty.
  gBoatTable[static_cast<size_t>(index)] = this;
  initialized = 1;
  return true;
}

void Boat::Tick() {
  if (!TRAFFIC_CHECK(initialized, "IsBoatInitialized()", kFile)) return;
  timer += FrameStep;
  if (!placed && !IsRescueBoat() && placeDelay < timer) RespawnUnseen();
  if (placed) Update();
  // placed is tested again because Update may have just unplaced the boat.
  if (placed) PlaceObjectBody(dyObj);
}

void Boat::Update() {
  if (IsRescueBoat()) {
    Sink();
    return;
  }
  if (OutOfView(tile)) {
    Unplace();
    return;
  }
  if (LookAhead() != 0) {
    speed = 0;
    return;
  }
  // A boat stopped by something in its way sets off again once the way is clear.
  if (speed == 0) ComputeSpeed();
  Move();
  Wake();
  // Move clamps each step to remaining, so remaining lands on exactly 0 at the tile centre and
  // this test then holds.
  if (remaining < 1) ReachTile();
}

void Boat::Sink() {
  dyObj.position.y = GroundHeight(dyObj.position.x, dyObj.position.z);
  sinkTimer -= FrameStep;
  // The boat stays in place until sinkTimer, for example the 300.0 set by the rescue mission, has
  // counted below zero.
  if (sinkTimer >= 0) return;
  const int cellX = CellXOfPoint(dyObj.position.x), cellY = CellYOfPoint(dyObj.position.z);
  AddPuff(cellX, cellY, dyObj.position, kPuffSinking);
  AddPuff(cellX, cellY, dyObj.position, kPuffSmoke);
  GetAutoSounds().Play(kSoundSinking, dyObj.position);
  // Its people are removed before the boat leaves its cell; afterwards placed is 0, so Update is
  // no longer called.
  killmissionpeople(missionId);
  Unplace();
}

void Boat::Move() {
  const Fixedpoint step = std::min(FixMul(speed, FrameStep), remaining);
  remaining -= step;
  dyObj.position.x = WrapToWorld(wrap32::Add(dyObj.position.x, FixMul(direction.x, step)));
  dyObj.position.z = WrapToWorld(wrap32::Add(dyObj.position.z, FixMul(direction.z, step)));
  // Height follows the ground under the boat, not direction.y.
  dyObj.position.y = GroundHeight(dyObj.position.x, dyObj.position.z);
  positionTile = TileOfPoint(dyObj.position);
  onWater = IsNavigableWater(CellXOfPoint(dyObj.position.x), CellYOfPoint(dyObj.position.z)) ? 1 : 0;
}

void Boat::Wake() {
  wakeTimer -= FrameStep;
  if (wakeTimer >= 0) return;
  const Vec3 back{-direction.x, -direction.y, -direction.z};
  // The tile coordinates are masked to 0..255, and the effect points backward along the way the
  // boat is going.
  StartEffect(kEffectBoatWaterCannon, tile.x & 255, tile.y & 255, dyObj.position, back, kWakeLevel, &dyObj, kWakeValue, -1);
  wakeTimer = kWakeInterval;
}

void Boat::ReachTile() {
  // Unlinking uses the old tile, so it has to come before tile takes the value of nextTile.
  UnlinkFromCell(CellOfTile(tile.x, tile.y), dyObj);
  LinkToCell(CellOfTile(nextTile.x, nextTile.y), dyObj);
  tile = nextTile;
  // When no exit is found, ChooseExit has already unplaced the boat, and its speed is left
  // unchanged.
  if (!ChooseExit(AllowedDirections(tile))) return;
  ComputeSpeed();
}

int32_t Boat::LookAhead() const {
  // The probe point lies one radius ahead of the centre along the direction.
  const Vec3 point{dyObj.position.x + FixMul(direction.x, dyObj.radius), dyObj.position.y + FixMul(direction.y, dyObj.radius),
                   dyObj.position.z + FixMul(direction.z, dyObj.radius)};
  const cell_info* here = CellOfTile(tile.x, tile.y);
  if (!here) return 4;
  if (const int32_t found = ObstacleIn(*here, dyObj, point)) return found;
  const cell_info* ahead = CellOfTile(nextTile.x, nextTile.y);
  if (!ahead) return 4;
  // When nextTile is in the same cell as the boat, for instance a boat with no water neighbour,
  // the cell is not scanned twice.
  return ahead == here ? 0 : ObstacleIn(*ahead, dyObj, point);
}

void Boat::Unplace() {
  if (placed) UnlinkFromCell(CellOfTile(tile.x, tile.y), dyObj);
  placed = 0;
}

// Speed, direction, travelBit, missionId and model keep their values; the tiles become a default
// TileXY.
void Boat::Reset() {
  Unplace();
  turning = onWater = 0;
  moreFlags.fill(0);
  wakeTimer = timer = sinkTimer = 0;
  tile = positionTile = nextTile = TileXY{};
}
