// The stop-and-go machine at the kerb: cruise -> pull over -> stopped -> pull out -> cruise.
#include "game/city/CellMap.h"
#include "game/city/CityArrays.h"
#include "game/city/CityStart.h"
#include "game/traffic/autos/Auto.h"
#include "game/traffic/autos/AutoTable.h"
#include "game/traffic/roads/RoadTiles.h"
#include "game/traffic/roads/SpiralSearch.h"
#include "pel3d/math/VectorMath.h"
#include "pel3d/math/Wrap32.h"

namespace {

// How far sideways a car pulling over moves before it counts as stopped, and the offset a car
// pulling out starts from.
constexpr Fixedpoint kKerbOffset = 13 * kFixedOne;
constexpr Fixedpoint kKerbStop = 4 * kFixedOne;
// The countdown a protected auto gets in place of kKerbStop when it is asked to make way.
constexpr Fixedpoint kProtectedStop = 32000 * kFixedOne;
// How far ahead along its direction a car looks for a junction tile before it may pull over.
constexpr Fixedpoint kJunctionProbe = 32 * kFixedOne;
// The speeder's driver: the person type and mission kind it gets out as.
constexpr int32_t kSpeederPersonType = 14;
constexpr int32_t kSpeederPersonKind = 7;
constexpr Fixedpoint kExitTime = 120 * kFixedOne;

uint32_t TileIdAt(int x, int y) { return gCityArrays ? CityTileId(*gCityArrays, x, y) : 0; }

// The other autos of a cell's dynamic list.
template <class Visit>
void ForOtherAutos(const cell_info* cell, const Auto& self, Visit&& visit) {
  if (!cell) return;
  for (DrawObject* object = cell->firstObjects; object; object = object->nextFirst) {
    const dyobj& other = *static_cast<dyobj*>(object);
    // Skips objects that are not autos, the auto's own object, and owner indexes past the table.
    if (!(other.flags & kDyobjAuto) || &other == &self.dyObj || other.ownerIndex >= kAutoSlots) continue;
    if (Auto* vehicle = gAutoTable[other.ownerIndex]) visit(*vehicle);
  }
}

}  // namespace

// The first call starts a pull-over, since no kerb mode is set yet. Only once the car stands
// stopped can a later call let a mission car's driver out, and it clears the pending target so the
// driver gets out once.
void Auto::UpdateMode(int32_t) {
  countdown = IsProtected() ? kProtectedStop : kKerbStop;
  if (!(flags & kAutoKerbModes)) {
    flags |= kAutoPullingOver;
    sideOffset = 0;
  }
  const bool hasTarget = pendingTarget != 0 && (flags & kAutoMissionCar) && (flags & kAutoStopped);
  if (hasTarget && LetDriverOut(kSpeederPersonType, kSpeederPersonKind)) {
    pendingTarget = 0;
    exitTime = kExitTime;
  }
}

// The offset is absolute: SetPositionOnLane rebuilds the lane position each frame and this adds
// the whole offset across it. The delta is half the lane travel, so a car passes 13 units sideways
// after about 26 along its lane.
void Auto::KerbMove(Fixedpoint delta) {
  if (flags & kAutoPullingOver) {
    sideOffset += delta;
    if (sideOffset > kKerbOffset) {
      flags = (flags & ~kAutoPullingOver) | kAutoStopped;
      sideOffset = kKerbOffset;
      countdown = kKerbStop;
    }
  } else if (flags & kAutoPullingOut) {
    sideOffset -= delta;
    // Below 1 raw unit the pull-out is over and every kerb mode is cleared.
    if (sideOffset < 1) {
      flags &= ~kAutoKerbModes;
      sideOffset = 0;
    }
  }
  // (z, 0, -x) is the direction turned a quarter turn in the ground plane.
  Vec3 across{direction.z, 0, -direction.x};
  VecNormalize(across);
  dyObj.position.x = wrap32::Add(dyObj.position.x, FixMul(across.x, sideOffset));
  dyObj.position.z = wrap32::Add(dyObj.position.z, FixMul(across.z, sideOffset));
}

void Auto::EndStop() {
  if (!(flags & kAutoStopped)) return;
  flags = (flags & ~kAutoStopped) | kAutoPullingOut;
  sideOffset = kKerbOffset;
}

// False when another auto in this cell has the same heading and is not stopped.
bool Auto::IsWayClear() const {
  bool clear = true;
  const GridLoc tile = CellTile();
  ForOtherAutos(CellOfTile(tile.x, tile.y), *this, [&](const Auto& other) {
    if (other.goal.heading == goal.heading && !(other.flags & kAutoStopped)) clear = false;
  });
  return clear;
}

bool Auto::CanPullOver() const {
  const GridLoc tile = goal.gridLoc;
  // Any wait at all, a junction under it, or a flag against it rules out pulling over.
  if (IsJunctionId(TileIdAt(tile.x, tile.y)) || (flags & kAutoCannotPullOver) || waitTime >= 1) return false;
  const Fixedpoint x = dyObj.position.x + FixMul(direction.x, kJunctionProbe);
  const Fixedpoint z = dyObj.position.z + FixMul(direction.z, kJunctionProbe);
  if (IsJunctionId(TileIdAt(CellXOfPoint(x), CellYOfPoint(z)))) return false;
  bool free = true;
  ForOtherAutos(CellOfTile(tile.x, tile.y), *this, [&](const Auto& other) {
    if (other.flags & (kAutoKerbModes | kAutoInJunction)) free = false;
  });
  return free;
}

// Asks the autos in the goal tile's cell, then in the spiral around it, to pull over. A police car
// also stops a criminal car whether or not that car could yield.
void Auto::MakeWay() {
  uint16_t tile = PackTile(goal.gridLoc.x, goal.gridLoc.y);
  const auto clearCell = [&](uint16_t at) {
    ForOtherAutos(CellOfTile(TileX(at), TileY(at)), *this, [&](Auto& other) {
      const bool yields = other.CanPullOver() && !other.IsProtected();
      const bool caught = model == kModelPoliceCar && other.model == kModelCriminalCar;
      if (yields || caught) other.UpdateMode(model);
    });
  };
  clearCell(tile);
  SpiralSearch spiral;
  spiral.Start(1);
  while (spiral.Next(tile)) clearCell(tile);
}
