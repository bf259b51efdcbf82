#include "X/Objects/person/PersonMaster.h"

#include "X/Y/XAssert.h"
#include "game/heli/fleet/HeliRec.h"
#include "game/world/WorldGlobals.h"
#include "pel3d/math/FixedPoint.h"

namespace {

// The person's seat record: its face, state 1, the people's third word and its id.
constexpr int32_t kSeatState = 1;
constexpr int32_t kSeatWord = 512;

HeliRec* PlayerHeli() { return gCurrentHeli; }

// Whether the matrix holds a rotation: its first axis about a unit long.
bool IsTurn(const Matrix& m) {
  const Fixedpoint square = FixMul(m[0], m[0]) + FixMul(m[4], m[4]) + FixMul(m[8], m[8]);
  return square > kFixedOne / 2;
}

bool IsPlayerHeli(const dyobj* object) { return object && PlayerHeli() && object == HeliBody(*PlayerHeli()); }

void LeaveMaster(PersonRecord& person) {
  HeliRec* heli = PlayerHeli();
  if (IsPlayerHeli(person.master)) {
    // A cabin that a load or a wreck emptied no longer holds the seat.
    if (!heli->cabin.RemovePassenger(person.id)) X_REFUSE("couldn't remove this passenger from heli");
    person.SetAttr(kAttrVisible, 1);
  } else if (IsPlayerHarness(person.master) && heli->occupiedWord == person.id) {
    heli->harnessOccupied = 0;
    heli->occupiedWord = 0;
  }
}

bool Board(PersonRecord& person, dyobj* master) {
  HeliRec* heli = PlayerHeli();
  if (IsPlayerHeli(master)) {
    if (heli->cabin.FreeSeats() <= 0) return false;
    if (!heli->cabin.AddPassenger(person.face, kSeatState, kSeatWord, person.id)) return false;
    person.SetAttr(kAttrVisible, 0);
  } else if (IsPlayerHarness(master)) {
    if (!heli->harnessLowered || heli->harnessOccupied) return false;
    heli->harnessOccupied = 1;
    heli->occupiedWord = person.id;
  }
  return true;
}

}  // namespace

bool SetMasterObject(PersonRecord& person, dyobj* master) {
  if (!person.IsAvatar()) {
    if (master && master != person.master && (IsPlayerHeli(master) || IsPlayerHarness(master))) {
      HeliRec* heli = PlayerHeli();
      const bool full = IsPlayerHeli(master) && heli->cabin.FreeSeats() <= 0;
      const bool harnessTaken = IsPlayerHarness(master) && (!heli->harnessLowered || heli->harnessOccupied);
      if (full || harnessTaken) return false;
    }
    if (person.master && person.master != master) LeaveMaster(person);
    if (master && master != person.master && !Board(person, master)) return false;
  }
  person.master = master;
  if (master) person.lastMasterPosition = master->position;
  return true;
}

Vec3 TurnedWithMaster(const Vec3& offset, const Matrix& before, const Matrix& now) {
  // An orientation never set (all zero) turns nothing: the rider keeps its offset.
  if (!IsTurn(before) || !IsTurn(now)) return offset;
  // Into the master's own axes by the transposed orientation it had, out again by the one
  // it has now.
  Vec3 own{};
  for (int axis = 0; axis < 3; ++axis) {
    own[axis] = FixMul(before[axis], offset.x) + FixMul(before[4 + axis], offset.y) + FixMul(before[8 + axis], offset.z);
  }
  Vec3 turned{};
  for (int row = 0; row < 3; ++row) {
    turned[row] = FixMul(now[4 * row], own.x) + FixMul(now[4 * row + 1], own.y) + FixMul(now[4 * row + 2], own.z);
  }
  return turned;
}
