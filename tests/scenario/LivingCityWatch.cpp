/*
 * Three watchers sample the city after each world step and keep state across calls.
 * StandstillWatch times how long each counted auto slot stays at one position. CrewWatch times
 * each awake person whose starting car is a service vehicle away from its scene. FreezeWatch times
 * runs of steps in which no placed auto and no awake person moves. Observe takes that step's
 * fixed-point length, and the queries report finished runs together with the ones still going.
 */
#include "scenario/LivingCityWatch.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "game/city/CityArrays.h"
#include "game/city/CityStart.h"
#include "game/traffic/autos/Auto.h"
#include "game/traffic/services/EmergencyVehicle.h"
#include "X/Objects/pool/PeoplePool.h"
#include "X/Objects/pool/YObject.h"

namespace living_city_watch {

// Shorter standstills are a car's ordinary waits (a junction, a car ahead) and are not kept.
constexpr Fixedpoint kKeptFrom = 10 * kFixedOne;
// No auto stands here: the next position seen starts afresh.
constexpr Vec3 kNowhere{-1, -1, -1};
// A car this many tiles from a jammed one, or nearer, stands in its jam's queue (a service
// vehicle or a getaway car, which never joins a jam, waits there as long as the jam lasts).
constexpr int kJamReach = 2;

// Chebyshev distance in tiles: with a jam at 10,10, a car at 12,9 is near (gaps 2 and 1) and one
// at 13,10 is not. An empty list is never near.
bool NearAJam(const Auto& car, const std::vector<GridLoc>& jams) {
  const GridLoc at = car.CellTile();
  for (const GridLoc& jam : jams) {
    if (std::abs(jam.x - at.x) <= kJamReach && std::abs(jam.y - at.y) <= kJamReach) return true;
  }
  return false;
}

}  // namespace living_city_watch

// Scans the whole pool on each call; each awake person whose starting-car attribute names the slot
// adds 1, since the bool converts to 0 or 1.
int32_t CrewOut(int32_t slot) {
  int32_t out = 0;
  for (int32_t id = 0; id < kPoolSize; ++id) {
    const YObject* person = PoolPerson(id);
    out += person && person->IsAwake() && person->Attr(kAttrStartingCar) == slot;
  }
  return out;
}

// An auto that is not an emergency vehicle counts once it is placed and unflagged. A service
// vehicle at its scene counts only when no awake person names its slot.
bool StandstillCounts(const Auto& car) {
  if (!car.IsPlaced() || (car.flags & (kAutoKerbModes | kAutoBurning | kAutoJammed))) return false;
  const auto* service = dynamic_cast<const EmergencyVehicle*>(&car);
  return !service || service->speedState != kStateAtScene || CrewOut(car.dyObj.ownerIndex) == 0;
}

void CrewWatch::Observe(Fixedpoint frameStep, double second) {
  for (int32_t id = 0; id < kPoolSize; ++id) {
    LeftOut& watch = mPeople[static_cast<size_t>(id)];
    const YObject* person = PoolPerson(id);
    const int32_t slot = person && person->IsAwake() ? person->Attr(kAttrStartingCar) : -1;
    const auto* vehicle = slot >= kFirstServiceSlot && slot <= kLastServiceSlot
                              ? dynamic_cast<const EmergencyVehicle*>(gAutoTable[static_cast<size_t>(slot)])
                              : nullptr;
    const bool leftBehind = vehicle && (vehicle->speedState != kStateAtScene || watch.slot == slot);
    // A run closes when the person stops being left behind or now names another slot. The closed
    // run goes to mEnded before the entry is reset, so one person can yield several runs.
    if (!leftBehind || watch.slot != slot) {
      if (watch.slot >= 0) mEnded.push_back(watch);
      watch = {};
    }
    if (!leftBehind) continue;
    // Once left behind, the member stays left behind until it is aboard again, whatever
    // scene its vehicle reaches next.
    if (watch.slot < 0) watch = {slot, id, second, 0};
    watch.seconds += frameStep;
  }
}

std::vector<std::string> CrewWatch::LeftOutLongerThan(Fixedpoint limit) const {
  std::vector<std::string> found;
  auto describe = [&found, limit](const LeftOut& left) {
    // Empty entries (slot -1) are skipped, and the limit is exclusive. The seconds are 16.16 fixed
    // point, so 98304 prints as 1.5 s.
    if (left.slot < 0 || left.seconds <= limit) return;
    char text[160];
    std::snprintf(text, sizeof text, "person %d of slot %d was left out %.1f s from %.0f s on", left.person, left.slot,
                  left.seconds / 65536.0, left.since);
    found.push_back(text);
  };
  for (const LeftOut& left : mEnded) describe(left);
  for (const LeftOut& left : mPeople) describe(left);
  return found;
}

void FreezeWatch::Observe(Fixedpoint frameStep, double second) {
  std::vector<Vec3> now;
  for (const Auto* car : gAutoTable) {
    if (car && car->IsPlaced()) now.push_back(car->dyObj.position);
  }
  for (int32_t id = 0; id < kPoolSize; ++id) {
    const YObject* person = PoolPerson(id);
    if (person && person->IsAwake()) now.push_back(person->object.position);
  }
  // Positions are compared in table and pool order. A change in how many autos are placed or
  // people are awake counts as movement, while two empty lists count as still.
  const bool still = now.size() == mLast.size() && std::equal(now.begin(), now.end(), mLast.begin(), [](const Vec3& a, const Vec3& b) {
                       return a.x == b.x && a.y == b.y && a.z == b.z;
                     });
  mLast = std::move(now);
  if (!still) {
    // The ending run replaces the longest only if it is strictly longer, so among equal runs the
    // earliest keeps its start second.
    if (mCurrent > mLongest) {
      mLongest = mCurrent;
      mLongestSince = mCurrentSince;
    }
    mCurrent = 0;
    return;
  }
  if (mCurrent == 0) mCurrentSince = second;
  mCurrent += frameStep;
}

void StandstillWatch::Observe(Fixedpoint frameStep) {
  std::vector<GridLoc> jams;
  for (const Auto* car : gAutoTable) {
    if (car && car->IsPlaced() && (car->flags & kAutoJammed)) jams.push_back(car->CellTile());
  }
  for (int32_t slot = 0; slot < kAutoSlots; ++slot) {
    SlotWatch& watch = mSlots[static_cast<size_t>(slot)];
    const Auto* car = gAutoTable[static_cast<size_t>(slot)];
    // Last is reset to kNowhere so that the car's next counted position only sets last and does
    // not extend a standstill begun before the gap.
    if (!car || !StandstillCounts(*car) || living_city_watch::NearAJam(*car, jams)) {
      End(watch);
      watch.last = living_city_watch::kNowhere;
      continue;
    }
    const Vec3 at = car->dyObj.position;
    // The first step at a new position only records it, so timing starts with the second step seen
    // there.
    if (at.x != watch.last.x || at.y != watch.last.y || at.z != watch.last.z) {
      End(watch);
      watch.last = at;
      continue;
    }
    if (!watch.standing) {
      const GridLoc tile = car->CellTile();
      watch.standing = true;
      watch.current = {slot, car->model, tile.x, tile.y, gCityArrays ? CityTileId(*gCityArrays, tile.x, tile.y) : 0, 0};
    }
    watch.current.seconds += frameStep;
  }
}

void StandstillWatch::End(SlotWatch& watch) {
  // Runs under kKeptFrom are dropped here, so LongerThan with a lower limit finds short runs only
  // while they are still open.
  if (watch.standing && watch.current.seconds >= living_city_watch::kKeptFrom) mEnded.push_back(watch.current);
  watch.standing = false;
}

std::vector<StandstillWatch::Standstill> StandstillWatch::LongerThan(Fixedpoint limit) const {
  std::vector<Standstill> found;
  for (const Standstill& standstill : mEnded) {
    if (standstill.seconds > limit) found.push_back(standstill);
  }
  for (const SlotWatch& watch : mSlots) {
    if (watch.standing && watch.current.seconds > limit) found.push_back(watch.current);
  }
  return found;
}

StandstillWatch::Standstill StandstillWatch::Longest() const {
  Standstill longest;
  // Ties keep the first one found, with ended runs ahead of open ones. With none, the default
  // record (slot -1, zero seconds) is returned.
  for (const Standstill& standstill : LongerThan(0)) {
    if (standstill.seconds > longest.seconds) longest = standstill;
  }
  return longest;
}

std::string StandstillWatch::Describe(const Standstill& standstill) {
  char text[160];
  std::snprintf(text, sizeof text, "slot %d (model %d) stood %.1f s on tile %d,%d (id %u)", standstill.slot,
                standstill.model, standstill.seconds / 65536.0, standstill.tileX, standstill.tileY, standstill.tileId);
  return text;
}
