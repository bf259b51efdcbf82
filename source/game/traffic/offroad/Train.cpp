/*
 * Runs the three-car train. Init finds the car bodies and, given a start tile, links the engine
 * and lays out the cars. Tick advances the timer, respawns an unplaced train after placeDelay,
 * updates, places the car bodies and keeps the looped sound going. Update chooses in turn among
 * the rescue timeout, taking the train off out of view, crashing, turning on the spot, stopping
 * for an obstacle and moving. The engine moves along direction, and each later car hangs behind
 * the one ahead. tiles holds the tile each car is linked in, and tiles[4] is the second cell
 * LookAhead searches.
 */
#include "game/traffic/offroad/Train.h"

#include <algorithm>
#include <cstdlib>

#include "Drovane/base/GameRandom.h"
#include "game/city/CellMap.h"
#include "game/heli/fleet/HeliRec.h"
#include "game/missions/MissionServices.h"
#include "game/traffic/TrafficAssert.h"
#include "game/traffic/offroad/OffroadSounds.h"
#include "game/traffic/offroad/TrainRails.h"
#include "game/traffic/offroad/TrainTable.h"
#include "game/world/WorldFrameTime.h"
#include "pel3d/bodies/Body.h"
#include "pel3d/bodies/BodyEdits.h"
#include "pel3d/bodies/BodyRegistry.h"
#include "pel3d/math/Matrix.h"
#include "pel3d/math/VectorMath.h"
#include "pel3d/math/Wrap32.h"

namespace {

constexpr const char* kFile = "P3train";
constexpr Fixedpoint kPlaceDelay = 30 * kFixedOne;
constexpr Fixedpoint kCrashRun = 2 * kFixedOne;
constexpr int32_t kCrashReach = 21;
constexpr int32_t kTurnDegrees = 10;
constexpr int32_t kHalfTurn = 180;
constexpr Fixedpoint kClearance = 5 * kFixedOne;
constexpr int32_t kSoundTrain = 25;
constexpr const char* kMissingBody[3] = {"object1", "object2", "object3"};

// The difference is taken in 64 bits so values far apart cannot overflow.
bool Near(Fixedpoint a, Fixedpoint b, Fixedpoint reach) { return std::abs(int64_t{a} - b) <= reach; }

// Takes entries 2, 6 and 10, which form the third column when the matrix is stored in rows of
// four.
Vec3 ThirdColumn(const Matrix& m) { return {m[2], m[6], m[10]}; }

}  // namespace

Train::Train() { tiles.fill({}); }

Train::~Train() {
  // Only a placed train is linked into cells, so only a placed train is unlinked.
  if (initialized && placed) TakeOff();
}

bool Train::Init(int32_t tileX, int32_t tileY, int32_t index) {
  std::array<Body*, 3> bodies{};
  bool complete = true;
  for (size_t i = 0; i < cars.size(); ++i) {
    cars[i].body = nullptr;
    bodies[i] = FindBody(bodyIds[i]);
    // The check comes before the && so it runs for every car, and each missing body is reported
    // rather than only the first.
    complete = TRAFFIC_CHECK(bodies[i], kMissingBody[i], kFile) && complete;
  }
  // Only index 0 can be a train. With any body missing, no car gets a body.
  if (!complete || index != 0) return false;
  for (size_t i = 0; i < cars.size(); ++i) {
    dyobj& car = cars[i];
    car.body = bodies[i];
    car.ownerIndex = static_cast<uint16_t>(index);
    car.flags = kTrainObjectType;
    MatrixIdentity(car.orientation);
    car.radius = bodies[0]->radius;
    car.height = GetBodyVodY(bodies[i]);
    car.nextFirst = car.nextSecond = nullptr;
  }
  pieceFlag = 0;
  clearedWord = 0;
  timer = 0;
  tiles.fill({tileX, tileY});
  // The wanted speed is 86, 88, 90 or 92 whole units, chosen at random.
  wantedSpeed = 86 * kFixedOne + 2 * kFixedOne * (GameRand() % 4);
  placeDelay = kPlaceDelay;
  placed = 0;
  // With a tile of (-1, -1) the train starts unplaced and waits for Tick to respawn it.
  if (tileX != -1 && tileY != -1) {
    LinkToCell(CellOfTile(tileX, tileY), cars[0]);
    ChooseStartWay(RailTileId(EngineTile()));
    SetEngineStart();
    AimAtNextTile();
    LayOutCars();
    ComputeSpeed();
    placed = 1;
  }
  gTrainTable[static_cast<size_t>(index)] = this;
  initialized = 1;
  return true;
}

void Train::Tick() {
  if (!TRAFFIC_CHECK(initialized, "IsTrainInitialized()", kFile)) return;
  timer += FrameStep;
  if (!placed && !crashed && timer > placeDelay) RespawnUnseen();
  if (placed) {
    Update();
    for (const dyobj& car : cars) {
      // Update may have taken the train off, and then no car is placed.
      if (placed) PlaceObjectBody(car);
    }
  }
  Sound();
}

void Train::Update() {
  if (rescueActive && !crashed) {
    rescueTimer -= FrameStep;
    // Nobody came: the stranded train counts as crashed.
    if (rescueTimer < 0) crashed = 1, crashTimer = kCrashRun, turnCounter = 0;
  }
  // Only a train that is neither crashed nor on a rescue is taken off when out of view.
  if (OutOfView(EngineTile()) && !crashed && !rescueActive) {
    TakeOff();
    return;
  }
  // A requested crash waits until the engine scores under 21 by ViewerTileDistance.
  if (crashPending && ViewerTileDistance(EngineTile()) < kCrashReach) {
    crashPending = 0;
    crashed = 1, crashTimer = kCrashRun, turnCounter = 0;
  }
  if (crashed) {
    CrashSequence();
    return;
  }
  if (reversing) {
    // Starting from 0, turnCounter grows by 10 each frame: 18 frames of Turn reach 180, and the
    // 19th ends the reversal at 190.
    turnCounter += kTurnDegrees;
    if (turnCounter <= kHalfTurn) {
      Turn();
      return;
    }
    reversing = 0;
    directionWord = afterReversing;
    if (ChooseWay(AllowedDirections())) AimAtNextTile();
  }
  // Any obstacle code stops the train for this frame with its speed 0, without moving.
  if (LookAhead() != 0) {
    speed = 0;
    return;
  }
  Move();
  ComputeSpeed();
}

void Train::Turn() {
  // The angle is given in tenths of a degree: 10 degrees times 10.
  MatrixRotateY(kTurnDegrees * 10 * kFixedOne, cars[0].orientation);
  direction = ThirdColumn(cars[0].orientation);
  FollowEngine();
}

void Train::Move() {
  // The step never passes the end of the tile: with 3 left and a frame step of 5, the engine moves
  // 3 and reaches the tile.
  const Fixedpoint step = std::min(FixMul(speed, FrameStep), distanceLeft);
  distanceLeft -= step;
  cars[0].position.x = WrapToWorld(wrap32::Add(cars[0].position.x, FixMul(direction.x, step)));
  // Only X and Z are wrapped to the world; Y just adds.
  cars[0].position.y = wrap32::Add(cars[0].position.y, FixMul(direction.y, step));
  cars[0].position.z = WrapToWorld(wrap32::Add(cars[0].position.z, FixMul(direction.z, step)));
  FollowEngine();
  if (distanceLeft <= 0) ReachNextTile();
}

void Train::ReachNextTile() {
  const TileXY from = EngineTile(), to = NextTile();
  UnlinkFromCell(CellOfTile(from.x, from.y), cars[0]);
  LinkToCell(CellOfTile(to.x, to.y), cars[0]);
  EngineTile() = to;
  pieceFlag = 0;
  const uint32_t id = RailTileId(to);
  // Rail ids 54 to 58 set onJunction, and any other id clears it.
  onJunction = id >= 54 && id <= 58 ? 1 : 0;
  // The train came in the way it moved: its word is that one way, whatever two-way word the
  // curve behind it left.
  if (to.x != from.x || to.y != from.y) {
    directionWord = to.x > from.x ? kRailEast : to.x < from.x ? kRailWest : to.y > from.y ? kRailSouth : kRailNorth;
  }
  if (rescueActive) ReportEvent({WorldEventKind::kPlace, missionId, to.x, to.y, 0, 0});
  // When no way can be chosen, the engine keeps its old aim and the cars are not moved again this
  // frame.
  if (!ChooseWay(AllowedDirections())) return;
  AimAtNextTile();
  FollowEngine();
}

void Train::FollowEngine() {
  // Cars follow in order, each from the new position of the one ahead, so the engine has to move
  // first.
  for (size_t i = 1; i < cars.size(); ++i) {
    const dyobj& ahead = cars[i - 1];
    const Vec3 aheadDirection = i == 1 ? direction : ThirdColumn(ahead.orientation);
    const Vec3 hitch{ahead.position.x - FixMul(aheadDirection.x, ahead.radius), ahead.position.y - FixMul(aheadDirection.y, ahead.radius),
                     ahead.position.z - FixMul(aheadDirection.z, ahead.radius)};
    dyobj& car = cars[i];
    // X and Z go through WrappedWay, while Y is a plain difference.
    Vec3 way{WrappedWay(car.position.x, hitch.x), hitch.y - car.position.y, WrappedWay(car.position.z, hitch.z)};
    VecNormalize(way);
    car.position = WrapPointToWorld(
        {hitch.x - FixMul(way.x, car.radius), hitch.y - FixMul(way.y, car.radius), hitch.z - FixMul(way.z, car.radius)});
    MatrixLookAlong(car.orientation, way);
    KeepCarInItsCell(i);
  }
}

void Train::KeepCarInItsCell(size_t car) {
  const TileXY now = TileOfPoint(cars[car].position);
  TileXY& saved = tiles[car];
  if (now == saved) return;
  UnlinkFromCell(CellOfTile(saved.x, saved.y), cars[car]);
  LinkToCell(CellOfTile(now.x, now.y), cars[car]);
  saved = now;
}

bool Train::IsOwnCar(const dyobj& object) const {
  return std::any_of(cars.begin(), cars.end(), [&](const dyobj& car) { return &car == &object; });
}

int32_t Train::ObstacleIn(const cell_info& cell, const Vec3& point) const {
  for (const DrawObject* object = cell.firstObjects; object; object = object->nextFirst) {
    const dyobj& other = *static_cast<const dyobj*>(object);
    // The rescue harness carries the not-hit mark so that shots pass through it, yet it hangs
    // there to be taken hold of: a train stops short of it as it does of the one who takes it.
    if (IsOwnCar(other) || ((other.flags & kDyobjNotHit) && !IsPlayerHarness(&other))) continue;
    // Another object blocks when it lies within its radius plus 5 of the point ahead on all three
    // axes.
    const Fixedpoint reach = other.radius + kClearance;
    if (Near(other.position.x, point.x, reach) && Near(other.position.y, point.y, reach) &&
        Near(other.position.z, point.z, reach))
      return (other.flags & kDyobjPerson) ? 3 : 1;
  }
  return 0;
}

int32_t Train::LookAhead() const {
  const dyobj& engine = cars[0];
  const Vec3 point{engine.position.x + FixMul(direction.x, engine.radius), engine.position.y + FixMul(direction.y, engine.radius),
                   engine.position.z + FixMul(direction.z, engine.radius)};
  const cell_info* here = CellOfTile(tiles[0].x, tiles[0].y);
  // A missing cell returns 4, which stops the train just as an obstacle does.
  if (!here) return 4;
  if (const int32_t found = ObstacleIn(*here, point)) return found;
  const cell_info* ahead = CellOfTile(tiles[4].x, tiles[4].y);
  if (!ahead) return 4;
  // When the cell ahead is the engine's own, it has already been searched.
  return ahead == here ? 0 : ObstacleIn(*ahead, point);
}

void Train::Sound() {
  const Fixedpoint d = DistanceFromCamera(cars[0].position);
  // The sound is on only while the train is placed, moving and within reach.
  LoopedSoundAt(kSoundTrain, cars[0].position, d, placed && speed > 0 && d < kVehicleSoundReach);
}

void Train::TakeOff() {
  if (placed) {
    for (size_t i = 0; i < cars.size(); ++i) UnlinkFromCell(CellOfTile(tiles[i].x, tiles[i].y), cars[i]);
  }
  placed = 0;
}

void Train::Reset() {
  TakeOff();
  // The flags, speed and timer are cleared, while wantedSpeed and placeDelay keep their values.
  pieceFlag = onJunction = reversing = spareFlag = crashPending = crashed = rescueActive = 0;
  clearedWord = directionWord = 0;
  speed = timer = 0;
  // TakeOff has already unlinked the cars from the old tiles, so it must come before the tiles are
  // cleared to (-1, -1).
  tiles.fill({});
}
