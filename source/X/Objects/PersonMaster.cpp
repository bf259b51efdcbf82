/*
 * Moves a person between masters and keeps the player's helicopter in step. A person riding the
 * helicopter body takes a cabin seat and is hidden, and one on the harness marks it occupied with
 * the person's id. SetMasterObject checks that the new master can take the person before leaving
 * the old one, so a refusal there leaves the person where it was. The player's own person skips
 * all seat bookkeeping.
 */
#include "X/Objects/PersonMaster.h"

#include "X/Y/XAssert.h"
#include "game/heli/HeliRec.h"
#include "game/world/WorldGlobals.h"

namespace {

// The person's seat record: its face, state 1, the people's third word and its id.
constexpr int32_t kSeatState = 1;
constexpr int32_t kSeatWord = 512;

HeliRec* PlayerHeli() { return gCurrentHeli; }

bool IsPlayerHeli(const dyobj* object) { return object && PlayerHeli() && object == HeliBody(*PlayerHeli()); }
bool IsHarness(const dyobj* object) { return object && PlayerHeli() && object == PlayerHeli()->harness; }

void LeaveMaster(PersonRecord& person) {
  HeliRec* heli = PlayerHeli();
  if (IsPlayerHeli(person.master)) {
    // A cabin that a load or a wreck emptied no longer holds the seat.
    if (!heli->cabin.RemovePassenger(person.id)) X_REFUSE("couldn't remove this passenger from heli");
    person.SetAttr(kAttrVisible, 1);
  } else if (IsHarness(person.master) && heli->occupiedWord == person.id) {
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
  } else if (IsHarness(master)) {
    if (!heli->harnessLowered || heli->harnessOccupied) return false;
    heli->harnessOccupied = 1;
    heli->occupiedWord = person.id;
  }
  // Any master other than the helicopter body or its harness takes the person without checks.
  return true;
}

}  // namespace

bool SetMasterObject(PersonRecord& person, dyobj* master) {
  if (!person.IsAvatar()) {
    if (master && master != person.master && (IsPlayerHeli(master) || IsHarness(master))) {
      HeliRec* heli = PlayerHeli();
      const bool full = IsPlayerHeli(master) && heli->cabin.FreeSeats() <= 0;
      const bool harnessTaken = IsHarness(master) && (!heli->harnessLowered || heli->harnessOccupied);
      if (full || harnessTaken) return false;
    }
    // Choosing the same master again neither leaves nor boards; only the remembered position is
    // refreshed.
    if (person.master && person.master != master) LeaveMaster(person);
    if (master && master != person.master && !Board(person, master)) return false;
  }
  person.master = master;
  if (master) person.lastMasterPosition = master->position;
  return true;
}
