#pragma once
#include "X/Objects/person/PersonRecord.h"

// What a person rides: the player's helicopter (seated in its cabin, unseen), its rescue
// harness, a boat, or the player's person that totes it.

// Makes the object (null: nothing) the person's master; false when refused: for anyone but
// the player's person, the helicopter with no free seat, or a harness that is not lowered or
// already ridden. A person leaving the helicopter leaves its cabin and is seen again; one
// leaving the harness frees it.
bool SetMasterObject(PersonRecord& person, dyobj* master);

// The rider's offset from its master as the master turns from the one orientation to the
// other: a rider keeps its place on a master that turns (a train through a curve, or turning
// about at a dead end) instead of ending up inside it or in the air beside it.
Vec3 TurnedWithMaster(const Vec3& offset, const Matrix& before, const Matrix& now);
