// A plane's way across the sky: placed out of sight heading for the viewer, a course kept
// 30.0 above what stands ahead, a turn now and then.
#include <algorithm>

#include "Drovane/base/GameRandom.h"
#include "game/camera/Camera.h"
#include "game/city/CellMap.h"
#include "game/heli/flight/HeliHeights.h"
#include "game/traffic/offroad/Aircraft.h"
#include "game/world/DrawnMotion.h"
#include "game/world/WorldFrameTime.h"
#include "pel3d/math/Matrix.h"
#include "pel3d/math/VectorMath.h"
#include "pel3d/math/Wrap32.h"

namespace {

constexpr int32_t kLowestTile = 3;
constexpr int32_t kHighestTile = 125;
constexpr Fixedpoint kAboveTop = 30 * kFixedOne;
constexpr Fixedpoint kLowestTop = 350 * kFixedOne;
constexpr Fixedpoint kAboveGround = 380 * kFixedOne;
constexpr Fixedpoint kCourseLength = 32 * kFixedOne;
constexpr int32_t kCourseSteps = 16;

bool InFlyingRange(TileXY tile) {
  return tile.x >= kLowestTile && tile.x <= kHighestTile && tile.y >= kLowestTile && tile.y <= kHighestTile;
}

TileXY CellTileOf(const Vec3& point) { return {CellXOfPoint(point.x), CellYOfPoint(point.z)}; }

Fixedpoint CellHeight(const cell_info* cell) { return cell ? cell->originY * kFixedOne : 0; }

// The direction turned about the vertical axis by the angle (16.16 tenths of a degree).
Vec3 Turned(const Vec3& direction, Fixedpoint angle) {
  Matrix m;
  MatrixLookAlong(m, direction);
  MatrixRotateY(angle, m);
  return {m[2], m[6], m[10]};
}

}  // namespace

void Aircraft::RespawnUnseen() {
  timer = 0;
  const TileXY start = OutOfSightTile(GameRand() % 8);
  if (!InFlyingRange(start)) return;
  PlaceOn(start);
  if (model == kAirlinerModel) hitCount = 0;
}

void Aircraft::PlaceOn(TileXY at) {
  crashing = 0;
  speed = 0;
  placed = 1;
  tile = positionTile = at;
  cell_info* cell = CellOfTile(at.x, at.y);
  LinkToCell(cell, dyObj);
  MarkPlaced(dyObj);
  const Vec3 centre = CellCentre(at.x, at.y);
  const Fixedpoint top = CellObjectsTopHeight(cell);
  dyObj.position = {centre.x, top < kLowestTop ? CellHeight(cell) + kAboveGround : top + kAboveTop, centre.z};
  const Vec3 viewer = CellCentre(ViewerPosition().tile.x, ViewerPosition().tile.y);
  Vec3 way{viewer.x - centre.x, 0, viewer.z - centre.z};
  if (VecNormalize(way) == 0) way = {0, 0, kFixedOne};
  direction = Turned(way, (300 - GameRand() % 600) * kFixedOne);
  CourseUpdate();
  // Only a new tile would give it speed, and standing still it never reaches one.
  ComputeSpeed();
}

void Aircraft::CourseUpdate() {
  if (model == kSecondPlaneModel && GameRand() % 8 == 0) direction = Turned(direction, (800 - GameRand() % 1600) * kFixedOne);
  MatrixLookAlong(dyObj.orientation, direction);
  const Vec3 ahead{dyObj.position.x + FixMul(direction.x, kCourseLength), 0, dyObj.position.z + FixMul(direction.z, kCourseLength)};
  const cell_info* cell = CellOfPoint(ahead.x, ahead.z);
  const Fixedpoint target = std::max(CellObjectsTopHeight(cell), kLowestTop) + CellHeight(cell) + kAboveTop;
  verticalRate = static_cast<Fixedpoint>((int64_t{target} - dyObj.position.y) / kCourseSteps);
  remaining = kCourseLength;
}

void Aircraft::FlightStep() {
  const Fixedpoint step = std::min(FixMul(speed, FrameStep), remaining);
  remaining -= step;
  // Out past an edge of the world a plane flies on over the opposite one.
  dyObj.position.x = WrapToWorld(wrap32::Add(dyObj.position.x, FixMul(direction.x, step)));
  dyObj.position.z = WrapToWorld(wrap32::Add(dyObj.position.z, FixMul(direction.z, step)));
  dyObj.position.y = wrap32::Add(dyObj.position.y, verticalRate);
  positionTile = CellTileOf(dyObj.position);
}

void Aircraft::ReachTile() {
  UnlinkFromCell(CellOfTile(tile.x, tile.y), dyObj);
  tile = CellTileOf(dyObj.position);
  LinkToCell(CellOfTile(tile.x, tile.y), dyObj);
  CourseUpdate();
  ComputeSpeed();
}
