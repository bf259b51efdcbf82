// What lies in the way of an auto: the junction ahead and the things in its lane box.
#include <cstdlib>

#include "game/city/CellMap.h"
#include "game/city/CityArrays.h"
#include "game/city/CityStart.h"
#include "game/traffic/autos/Auto.h"
#include "game/traffic/autos/AutoTable.h"
#include "game/traffic/roads/LevelCrossing.h"
#include "game/traffic/roads/RoadTiles.h"

namespace {

constexpr Fixedpoint kMargin = 5 * kFixedOne;
constexpr Fixedpoint kAheadReach = 8;  // times the direction: 8.0 units beyond the probe point
constexpr Fixedpoint kSameWay = 13107;  // 0.2

bool IsJunctionTile(int cellX, int cellY) {
  const uint32_t id = gCityArrays ? CityTileId(*gCityArrays, cellX, cellY) : 0;
  return IsJunctionId(id);
}

// The code of a thing in the way that is not an auto.
int32_t ThingCode(uint32_t type) {
  if (type & kDyobjPerson) return kPersonAhead;
  if (type & kDyobjHelicopter) return kHelicopterAhead;
  if (type & kDyobjDebris) return kDebrisAhead;
  return kThingAhead;
}

Auto* AutoOf(const dyobj& object) {
  return object.ownerIndex < kAutoSlots ? gAutoTable[object.ownerIndex] : nullptr;
}

bool WithinBox(const dyobj& other, const Vec3& p) {
  const Fixedpoint reach = other.radius + kMargin;
  return std::abs(other.position.x - p.x) < reach && std::abs(other.position.y - p.y) < reach &&
         std::abs(other.position.z - p.z) < reach;
}

Fixedpoint Dot(const Vec3& a, const Vec3& b) { return FixMul(a.x, b.x) + FixMul(a.y, b.y) + FixMul(a.z, b.z); }

// Whether an auto going the way of the direction stands in its lane in the cell, waiting,
// jammed or burning: a queue there would hold a car that followed it onto a level crossing.
// One at the kerb is passed, and its wait time, which it stops counting while it stands
// there, says nothing.
dyobj* QueueIn(const cell_info* cell, const dyobj& self, const Vec3& direction) {
  for (DrawObject* object = cell ? cell->firstObjects : nullptr; object; object = object->nextFirst) {
    dyobj& other = *static_cast<dyobj*>(object);
    if (&other == &self || !(other.flags & kDyobjAuto)) continue;
    const Auto* vehicle = AutoOf(other);
    if (!vehicle || (vehicle->flags & (kAutoPullingOver | kAutoStopped))) continue;
    const bool standing = vehicle->waitTime > 0 || (vehicle->flags & (kAutoJammed | kAutoBurning));
    if (standing && Dot(vehicle->direction, direction) >= kSameWay) return &other;
  }
  return nullptr;
}

// The cell one tile on from (x, y) the way the direction mostly points.
cell_info* CellBeyond(int x, int y, const Vec3& direction) {
  if (std::abs(direction.x) >= std::abs(direction.z)) return CellOfTile(x + (direction.x > 0 ? 1 : -1), y);
  // World Z grows northward, toward smaller tile y.
  return CellOfTile(x, y + (direction.z > 0 ? -1 : 1));
}

}  // namespace

int32_t Auto::LookAhead(Fixedpoint, dyobj*& blocker) {
  blocker = nullptr;
  const int tileX = CellXOfPoint(dyObj.position.x), tileY = CellYOfPoint(dyObj.position.z);
  // A bridge: nothing on it is looked for.
  if (gCityArrays && CityWaterField(*gCityArrays, tileX, tileY) != 0) return kWayClear;
  const Fixedpoint reach = dyObj.radius + kMargin;
  const Vec3 p{dyObj.position.x + FixMul(direction.x, reach), dyObj.position.y + FixMul(direction.y, reach),
               dyObj.position.z + FixMul(direction.z, reach)};
  const int aheadX = CellXOfPoint(p.x + direction.x * kAheadReach), aheadY = CellYOfPoint(p.z + direction.z * kAheadReach);
  if (IsJunctionTile(tileX, tileY)) {
    flags |= kAutoInJunction;
  } else {
    flags &= ~(kAutoInJunction | kAutoRightOfWay);
  }
  if (IsEmergencyModel(model)) flags |= kAutoRightOfWay;
  cell_info* here = OMAP[tileX][tileY];
  cell_info* ahead = OMAP[aheadX][aheadY];
  const bool aheadElsewhere = aheadX != tileX || aheadY != tileY;
  // Before a level crossing: the train goes first, and nobody drives on where a queue would
  // leave the car standing on the rails.
  // The queue's car is the blocker: a crossing a queue holds may stay closed for good.
  if (aheadElsewhere && IsLevelCrossingTile(aheadX, aheadY)) {
    if (TrainNearCrossing(aheadX, aheadY)) return kCrossingClosed;
    dyobj* queued = QueueIn(ahead, dyObj, direction);
    if (!queued) queued = QueueIn(CellBeyond(aheadX, aheadY, direction), dyObj, direction);
    if (queued) {
      blocker = queued;
      return kCrossingClosed;
    }
  }
  // On a crossing the car clears it: the train waits for it, not it for the train.
  const bool onCrossing = IsLevelCrossingTile(tileX, tileY);
  if (!(flags & kAutoRightOfWay) && aheadElsewhere && ahead && IsJunctionTile(aheadX, aheadY)) {
    for (DrawObject* object = ahead->firstObjects; object; object = object->nextFirst) {
      dyobj& other = *static_cast<dyobj*>(object);
      if (&other == &dyObj || (other.flags & kDyobjNotHit)) continue;
      blocker = &other;
      if (!(other.flags & kDyobjAuto)) return ThingCode(other.flags);
      const Auto* vehicle = AutoOf(other);
      const uint32_t otherFlags = vehicle ? vehicle->flags : 0;
      // A car that stays in the junction (at the kerb, or jammed) is queued behind rather
      // than waited out: the cars coming up to a jam there join it instead of turning back.
      if (!(flags & kAutoInJunction) || (otherFlags & kAutoRightOfWay)) {
        return (otherFlags & (kAutoPullingOver | kAutoStopped | kAutoJammed)) ? kAutoAhead : kJunctionTaken;
      }
      flags |= kAutoRightOfWay;
      blocker = nullptr;
    }
  }
  for (cell_info* cell : {here, aheadElsewhere ? ahead : nullptr}) {
    if (!cell) continue;
    for (DrawObject* object = cell->firstObjects; object; object = object->nextFirst) {
      dyobj& other = *static_cast<dyobj*>(object);
      if (&other == &dyObj || (other.flags & kDyobjNotHit) || !WithinBox(other, p)) continue;
      if (onCrossing && (other.flags & kDyobjTrainCar)) continue;
      if (!(other.flags & kDyobjAuto)) {
        blocker = &other;
        return ThingCode(other.flags);
      }
      const Auto* vehicle = AutoOf(other);
      if (!vehicle || (vehicle->flags & (kAutoPullingOver | kAutoStopped))) continue;
      if (Dot(vehicle->direction, direction) >= kSameWay) {
        blocker = &other;
        return kAutoAhead;
      }
    }
  }
  return kWayClear;
}
