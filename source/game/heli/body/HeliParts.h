#pragma once
#include <cstdint>

struct HeliRec;

// The helicopters' 3D parts: per model thirteen bodies of "PEL3D2", one per part slot of
// the record, each drawn through a private mesh copy carried by a dynamic object.

constexpr int32_t kHeliFirstPartBody = 400;

constexpr int32_t HeliPartBodyId(int32_t model, int32_t slot) { return kHeliFirstPartBody + 13 * model + slot; }

// The world start's helicopters: nine records, slot i holding model i, each set up as a
// full, undamaged helicopter at rest with its parts made in slot order. The tenth record
// is emptied; then the rope's line. False when a part could not be made (a body missing from
// the set, the registry or the arena full); the record then keeps the parts made before it.
bool CreateHeliRecords();

// Sets the record up as model's helicopter with full tanks and hit points, an empty cabin
// and the parts in the dynamic-object arena (owner index = the record's slot). False, with
// a debug line, when a part could not be made.
bool CreateHeliParts(HeliRec& heli, int32_t model);

// Takes every record's parts out of the body registry and forgets them, the parked table and
// the rope's line.
// Runs before the dynamic-object arena that holds their copies is destroyed, so no registry
// entry is left pointing into freed memory.
void FreeHeliParts();

// Shows the parts a helicopter at rest shows and hides those of the tools and equipment.
void ShowHeliPartsAtRest(HeliRec& heli);

// Shows or hides one part (a slot without a part is left alone).
void ShowHeliPart(HeliRec& heli, int32_t slot, bool shown);
