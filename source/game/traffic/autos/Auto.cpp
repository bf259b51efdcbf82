/*
 * Creates, places and steps the city's road vehicles. Init copies the model's mesh into the
 * dynamic-object arena, paints civilian cars and enters the auto in gAutoTable. Tick then runs
 * each frame: it waits out placeDelay before PickRandomGoal seeks a road cell around the viewer,
 * removes unprotected autos beyond view range, ends kerb stops, drives and places the body. The
 * dynamic object is linked into and unlinked from the cell CellTile names, so CellTile must name
 * the same cell both times.
 */
#include "game/traffic/autos/Auto.h"

#include <algorithm>
#include <cstdlib>

#include "Drovane/base/Arena.h"
#include "Drovane/base/GameRandom.h"
#include "game/camera/Camera.h"
#include "game/city/CellMap.h"
#include "game/city/GroundHeight.h"
#include "game/traffic/TrafficAssert.h"
#include "game/traffic/autos/AutoTable.h"
#include "game/world/DyobjArena.h"
#include "game/world/ViewDepth.h"
#include "game/world/WorldFrameTime.h"
#include "pel3d/bodies/BodyAccessors.h"
#include "pel3d/bodies/BodyMeshCopy.h"
#include "pel3d/bodies/BodyRegistry.h"
#include "pel3d/bodies/Lighting.h"
#include "pel3d/math/Matrix.h"

namespace {

constexpr Fixedpoint kNewAutoTimer = 30 * kFixedOne;
constexpr Fixedpoint kServicePlaceDelay = 30 * kFixedOne;
constexpr Fixedpoint kCivilianPlaceDelay = 10 * kFixedOne;
constexpr Fixedpoint kMissionCarSpeedFactor = 0x1C000;  // 1.75
constexpr Fixedpoint kEdgeBack = 32 * kFixedOne;
constexpr int32_t kPaintFaceType = 15;

// Maps a draw of 0-109 to a civilian model, weighted out of 110: 122 for 10 draws, 125 for 40, 126
// and 298 for 10 each, and 299 and 300 for 20 each.
int32_t ModelOfDraw(int32_t r) {
  if (r < 10) return 122;
  if (r < 50) return 125;
  if (r < 60) return 126;
  if (r < 70) return 298;
  if (r < 90) return 299;
  return 300;
}

// The colour ramp each civilian model is painted in; 0 for a model that keeps its colours.
uint32_t PaintBase(int32_t model) {
  switch (model) {
    case 122:
    case 298: return 128;
    case 125:
    case 300: return 80;
    case 126: return 160;
    case 299: return 48;
    default: return 0;
  }
}

Fixedpoint HighestVertex(const Body& body) {
  Fixedpoint top = 0;
  for (int32_t i = 0; i < body.vertexCount; ++i) top = std::max(top, body.vertices[i].y);
  return top;
}

}  // namespace

// The range 284 to 287 takes in the criminal car as well, besides 385.
bool IsServiceModel(int32_t model) { return (model >= kModelFireTruck && model <= kModelAmbulance) || model == kModelService385; }
bool IsCivilianModel(int32_t model) {
  return std::find(kCivilianModels.begin(), kCivilianModels.end(), model) != kCivilianModels.end();
}
bool IsEmergencyModel(int32_t model) {
  return model == kModelFireTruck || model == kModelPoliceCar || model == kModelAmbulance;
}

Auto::Auto() {
  randomWord = 45 + GameRand() % 3;
  model = ModelOfDraw(GameRand() % 110);
  timer = kNewAutoTimer;
  flags &= ~kAutoKerbModes;
}

Auto::~Auto() {
  if ((flags & AUTO_INITIALIZED) && IsPlaced()) UnlinkFromCell(CellTile());
  flags &= ~AUTO_INITIALIZED;
}

bool Auto::Init(int32_t slot) {
  const Body* source = FindBody(model);
  if (!TRAFFIC_CHECK(source, "object", "P3auto")) return false;
  const std::size_t bytes = GetBodyMeshBytes(source);
  // Memory is asked for only when the arena exists and the size fits 32 bits; otherwise the check
  // below reports it and Init fails.
  void* memory = DyobjArena >= 0 && bytes <= UINT32_MAX ? ArenaAlloc(DyobjArena, static_cast<uint32_t>(bytes)) : nullptr;
  if (!TRAFFIC_CHECK(memory, "objectMemory", "P3auto")) return false;
  Body* mesh = CopyBodyMesh(source, memory);
  if (!TRAFFIC_CHECK(mesh, "autoDyobj.mesh", "P3auto")) return false;
  dyObj.body = mesh;
  dyObj.ownerIndex = static_cast<uint16_t>(slot);
  dyObj.flags = kDyobjAuto | kDyobjDrawn;
  dyObj.radius = mesh->radius;
  dyObj.height = HighestVertex(*mesh);
  MatrixIdentity(dyObj.orientation);
  // All flags clear here; AUTO_INITIALIZED is set last, once the auto stands in the table.
  flags = 0;
  // Slow speed is 36, 38, 40 or 42, and fast speed 40, 42, 44 or 46.
  slowSpeed = 36 * kFixedOne + 2 * kFixedOne * (GameRand() % 4);
  fastSpeed = 40 * kFixedOne + 2 * kFixedOne * (GameRand() % 4);
  if (IsServiceModel(model)) {
    placeDelay = kServicePlaceDelay;
  } else {
    Repaint();
    placeDelay = kCivilianPlaceDelay;
  }
  gAutoTable[static_cast<size_t>(slot)] = this;
  flags |= AUTO_INITIALIZED;
  return true;
}

void Auto::Repaint() {
  // One of 13 ramps from 16 to 208. Both draws come before the PaintBase check, so a model that
  // keeps its colours still uses up random numbers.
  uint32_t c = 16 * static_cast<uint32_t>(GameRand() % 13) + 16;
  // Ramp 48 holds the greys of the tyres and windows: a car painted there is repainted.
  if (c == 48) c = 48 + 16 * static_cast<uint32_t>(GameRand() % 5) + 16;
  const uint32_t base = PaintBase(model);
  if (base == 0) return;
  Face* face = dyObj.body->faces;
  for (int32_t i = 0; i < dyObj.body->faceCount; ++i, face = face->next) {
    // Only paintable faces in the model's ramp change, and they keep their shade in the low four
    // bits: with base 128 and new ramp 64, colour 133 becomes 69.
    if (face->type == kPaintFaceType && (face->colour & ~15u) == base) SetFaceColour(face, c + (face->colour & 15u));
  }
}

bool Auto::IsProtected() const {
  return (flags & (kAutoBurning | kAutoJammed | kAutoMissionCar)) != 0 || IsServiceModel(model);
}

bool Auto::IsCriminalOrMissionCar() const { return model == kModelCriminalCar || (flags & kAutoMissionCar); }

GridLoc Auto::CellTile() const { return (flags & kAutoHighway) ? highwayTile : goal.gridLoc; }

void Auto::LinkToCell(GridLoc tile) {
  cell_info* target = CellOfTile(tile.x, tile.y);
  if (!TRAFFIC_CHECK(target, "pCell", "P3auto")) return;
  ::LinkToCell(target, dyObj);
  // The point 32.0 from the tile's centre against the heading: heading 0 moves it in -z, 1 in -x,
  // 2 in +z and 3 in +x.
  static constexpr int kBackX[4] = {0, -1, 0, 1};
  static constexpr int kBackZ[4] = {-1, 0, 1, 0};
  const int h = goal.heading & 3;
  edgeHeight = GroundHeightWithObjects(TileCentreX(tile.x) + kBackX[h] * kEdgeBack, TileCentreZ(tile.y) + kBackZ[h] * kEdgeBack);
}

void Auto::UnlinkFromCell(GridLoc tile) {
  cell_info* target = CellOfTile(tile.x, tile.y);
  if (!TRAFFIC_CHECK(target, "pCell", "P3auto")) return;
  TRAFFIC_CHECK(IsInCell(target, dyObj), "*dyptrptr", "P3auto");
  ::UnlinkFromCell(target, dyObj);
}

void Auto::Unplace() {
  flags &= ~(kAutoBurning | kAutoJamFlags);
  // A car placed again after its explosion is no burning object for the fire truck.
  dyObj.flags &= ~kDyobjBurning;
  if (!IsPlaced()) return;
  UnlinkFromCell(CellTile());
  flags &= ~AUTO_PLACED;
}

void Auto::Reset() {
  Unplace();
  flags = AUTO_INITIALIZED;
  // The goal's vertex lies in the city's arena, which a restart frees.
  goal = RoadGoal{};
}

bool Auto::OutOfRange() const {
  const GridLoc tile = CellTile();
  const ViewerInfo viewer = ViewerPosition();
  const int32_t dx = std::abs(tile.x - viewer.tile.x), dy = std::abs(tile.y - viewer.tile.y);
  // Tile distance is 2 × max + min: dx 3 and dy 1 give 7, and a view radius of 4 allows 4 + 2 + 2
  // = 8, so that auto stays.
  const int32_t distance = 2 * std::max(dx, dy) + std::min(dx, dy);
  const int32_t r = ViewRadius();
  return distance > r + r / 2 + 2;
}

void Auto::Tick() {
  if (!TRAFFIC_CHECK(flags & AUTO_INITIALIZED, "flags & AUTO_INITIALIZED", "P3auto")) return;
  timer += FrameStep;
  if (!IsPlaced()) {
    // A new auto starts at timer 30, so it tries at once. PickRandomGoal zeroes the timer, so each
    // retry waits out the delay.
    if (placeDelay < timer) PickRandomGoal();
    return;
  }
  if (!IsProtected() && OutOfRange()) {
    Unplace();
    return;
  }
  if (flags & kAutoStopped) {
    // A stop lasts until countdown runs out. It then ends once the way is clear for an ordinary
    // car, or once a mission car has no hails left.
    if (countdown > 0) {
      countdown -= FrameStep;
    } else if ((IsWayClear() && !(flags & kAutoPullingOut) && !IsProtected()) ||
               ((flags & kAutoMissionCar) && hailCount <= 0)) {
      EndStop();
      ComputeTargetSpeed();
    }
  }
  if (speed > 0) Drive();
  // Drive may take the auto off the road; then nothing is placed or reported.
  if (!IsPlaced()) return;
  PlaceBody();
  Moved();
}

void Auto::PlaceBody() {
  Placement placement;
  placement.position = dyObj.position;
  placement.orientation = dyObj.orientation;
  SetBodyMatrix(dyObj.body, placement, kNoScale);
}

void Auto::ComputeTargetSpeed() {
  speed = goal.highway ? fastSpeed : slowSpeed;
  // A mission car drives 1.75 times as fast: 36.0 becomes 63.0.
  if (flags & kAutoMissionCar) speed = FixMul(speed, kMissionCarSpeedFactor);
}

void Auto::PickRandomGoal() {
  timer = 0;
  const int32_t r = GameRand() % 16;
  const ViewerInfo viewer = ViewerPosition();
  const int64_t half = ViewRadius() / 2;
  const int64_t fx = viewer.viewX, fz = viewer.viewZ;
  int64_t ox = 0, oz = 0, cells = half;
  // Of 16 draws, one goes to each side across the view direction and one goes behind, all at half
  // the view radius; the other 13 go ahead, one cell farther.
  switch (r) {
    case 0: ox = fz, oz = -fx; break;
    case 1: ox = -fz, oz = fx; break;
    case 2: ox = -fx, oz = -fz; break;
    default: ox = fx, oz = fz, cells = half + 1; break;
  }
  // The unit vector times the cells, times 64.0 units a cell.
  const int64_t x = viewer.position.x + ox * cells * 64, z = viewer.position.z + oz * cells * 64;
  // Adding 8192.0 moves the world's edge to 0 and >> 22 divides by 64.0, so x = 0 lands in cell
  // 128. z is flipped, so cell y grows as z falls, and & 255 keeps the result in 0-255.
  const int cellX = static_cast<int>(((x + 8192LL * kFixedOne) >> 22) & 255);
  const int cellY = static_cast<int>(((8192LL * kFixedOne - z) >> 22) & 255);
  SeekGoal(static_cast<uint16_t>(cellX | cellY << 8));
}
