/*
 * Tile and sight helpers for the boats, planes and train. A point maps to a tile by shifting its
 * offset from the world's edge right by 22 bits, so one tile spans 1 << 22 world units. Sight
 * tests compare tiles with the viewer's tile, and OutOfView wraps the differences modulo 256. The
 * square walk searches outward from a start tile using the caller's test. The other helpers pick
 * debris directions, test cells for objects, copy a vehicle body into the dynamic-object arena and
 * set a body's matrix from its object's pose.
 */
#include "game/traffic/offroad/OffroadPlaces.h"

#include <algorithm>
#include <cstdlib>

#include "Drovane/base/Arena.h"
#include "Drovane/base/GameRandom.h"
#include "game/camera/Camera.h"
#include "game/city/CellMap.h"
#include "game/city/CityArrays.h"
#include "game/traffic/TrafficAssert.h"
#include "game/world/DyobjArena.h"
#include "game/world/ViewDepth.h"
#include "pel3d/bodies/BodyAccessors.h"
#include "pel3d/bodies/BodyMeshCopy.h"
#include "pel3d/bodies/BodyRegistry.h"
#include "pel3d/math/Trigonometry.h"

namespace {

constexpr int32_t kBeyondHalfView = 4;
constexpr int32_t kLowestPitch = 750;  // tenths of a degree
constexpr int32_t kPitchSpread = 120;
constexpr int kStepX[4] = {0, 1, 0, -1};  // north, east, south, west
constexpr int kStepY[4] = {-1, 0, 1, 0};

// Maps a difference into -127..128 modulo 256: 250 becomes -6, 129 becomes -127, and -3 masks to
// 253 and comes back as -3.
int32_t Wrapped(int32_t difference) {
  difference &= 255;
  return difference > 128 ? difference - 256 : difference;
}

}  // namespace

bool InCity(TileXY tile) { return tile.x >= 0 && tile.x < kCitySize && tile.y >= 0 && tile.y < kCitySize; }

TileXY TileOfPoint(const Vec3& point) {
  // X counts from the west edge, and Z is subtracted from the half size so tile y grows as Z
  // falls. The sums use 64 bits so they cannot overflow before the shift.
  return {static_cast<int32_t>((int64_t{point.x} + kWorldHalf) >> 22), static_cast<int32_t>((int64_t{kWorldHalf} - point.z) >> 22)};
}

Vec3 TileCentre(TileXY tile) {
  return {TileCentreX(tile.x), 0, TileCentreZ(tile.y)};
}

bool OutOfView(TileXY tile) {
  const MapCell viewer = ViewerPosition().tile;
  // With a view radius of 20 the reach is 14 tiles, so a tile 15 away on either axis is out of
  // view.
  const int32_t reach = ViewRadius() / 2 + kBeyondHalfView;
  return std::abs(Wrapped(tile.x - viewer.x)) > reach || std::abs(Wrapped(tile.y - viewer.y)) > reach;
}

int32_t ViewerTileDistance(TileXY tile) {
  const MapCell viewer = ViewerPosition().tile;
  const int32_t dx = std::abs(tile.x - viewer.x), dy = std::abs(tile.y - viewer.y);
  // A tile 3 east and 5 south of the viewer scores 2 * 5 + 3 = 13.
  return 2 * std::max(dx, dy) + std::min(dx, dy);
}

TileXY OutOfSightTile(int32_t r) {
  const ViewerInfo viewer = ViewerPosition();
  const int64_t half = ViewRadius() / 2;
  const int64_t fx = viewer.viewX, fz = viewer.viewZ;
  // Cases 0 and 1 turn the view direction a quarter turn each way and case 2 reverses it. Those
  // three go out half the view radius, and the default goes one cell farther straight ahead.
  int64_t ox = fx, oz = fz, cells = half + 1;
  switch (r) {
    case 0: ox = fz, oz = -fx, cells = half; break;
    case 1: ox = -fz, oz = fx, cells = half; break;
    case 2: ox = -fx, oz = -fz, cells = half; break;
    default: break;
  }
  const int64_t x = viewer.position.x + ox * cells * kCellUnits, z = viewer.position.z + oz * cells * kCellUnits;
  return {static_cast<int32_t>((x + kWorldHalf) >> 22), static_cast<int32_t>((int64_t{kWorldHalf} - z) >> 22)};
}

TileXY SquareWalk(TileXY start, int32_t longestLeg, const std::function<bool(TileXY)>& accept) {
  TileXY tile = start;
  // Leg lengths come from leg / 2 + 1, so legs 0..5 run 1, 1, 2, 2, 3, 3, and leg & 3 cycles
  // through north, east, south and west.
  for (int32_t leg = 0;; ++leg) {
    const int32_t side = leg & 3;
    int32_t length = leg / 2 + 1;
    // Only a north leg can end the walk. With longestLeg 2, leg 4 would be 3 long, so it is cut to
    // 2 and is the last: 1 + 1 + 2 + 2 + 2 = 8 tiles are tested.
    const bool last = side == 0 && length > longestLeg;
    if (last) length = longestLeg;
    for (int32_t step = 0; step < length; ++step) {
      if (accept(tile)) return tile;
      tile.x += kStepX[side];
      tile.y += kStepY[side];
    }
    // A longestLeg of 0 or less cuts the very first leg to nothing, so the walk returns none
    // without testing any tile.
    if (last || length <= 0) return {};
  }
}

Vec3 DebrisDirection() {
  Fixedpoint yawSine = 0, yawCosine = 0, pitchSine = 0, pitchCosine = 0;
  // The sine of the pitch becomes the upward component, so every direction points steeply up. The
  // pitch's cosine is split between X and Z by the yaw.
  SinCos((GameRand() % 3600) * kFixedOne, yawSine, yawCosine);
  SinCos((kLowestPitch + GameRand() % kPitchSpread) * kFixedOne, pitchSine, pitchCosine);
  return {FixMul(pitchCosine, yawSine), pitchSine, FixMul(pitchCosine, yawCosine)};
}

bool CellIsEmpty(TileXY tile, bool staticToo) {
  const cell_info* cell = CellOfTile(tile.x, tile.y);
  // A tile with no cell counts as not empty.
  return cell && !cell->firstObjects && (!staticToo || !cell->staticObjects);
}

Body* CopyVehicleBody(int32_t model, const char* file, const char* copyName) {
  const Body* source = FindBody(model);
  if (!TRAFFIC_CHECK(source, "object", file)) return nullptr;
  const std::size_t bytes = GetBodyMeshBytes(source);
  // The arena is used only when it exists and the size fits in 32 bits; otherwise memory stays
  // null and the next check reports it.
  void* memory = DyobjArena >= 0 && bytes <= UINT32_MAX ? ArenaAlloc(DyobjArena, static_cast<uint32_t>(bytes)) : nullptr;
  if (!TRAFFIC_CHECK(memory, "objectMemory", file)) return nullptr;
  Body* mesh = CopyBodyMesh(source, memory);
  // A failed copy is reported, and its null result is still what is returned.
  TRAFFIC_CHECK(mesh, copyName, file);
  return mesh;
}

void PlaceObjectBody(const dyobj& object) {
  Placement placement;
  placement.position = object.position;
  placement.orientation = object.orientation;
  SetBodyMatrix(object.body, placement, kNoScale);
}

Vec3 OffsetFromCellCentre(const Vec3& position) {
  // The offset is taken in all three coordinates, Y included.
  const Vec3 centre = CellCentre(CellXOfPoint(position.x), CellYOfPoint(position.z));
  return {position.x - centre.x, position.y - centre.y, position.z - centre.z};
}
