#pragma once
#include "X/Objects/PersonRecord.h"

// What a person rides: the player's helicopter (seated in its cabin, unseen), its rescue
// harness, a boat, or the player's person that totes it.

// Makes the object (null: nothing) the person's master; false when refused: for anyone but
// the player's person, the helicopter with no free seat, or a harness that is not lowered or
// already ridden. A person leaving the helicopter leaves its cabin and is seen again; one
// leaving the harness frees it.
bool SetMasterObject(PersonRecord& person, dyobj* master);
