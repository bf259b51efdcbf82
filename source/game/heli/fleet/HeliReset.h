#pragma once
#include <cstdint>

struct HeliRec;

// The helicopters at the start of every game: each record back to a full, undamaged
// helicopter at rest (its parts kept and shown as at rest), the current helicopter the
// Trainer 300 that every new game owns, no autopilot, and the player's control with the
// current one unless the game starts on foot.
void HeliWorldReset();

// The record as model's full, undamaged helicopter at rest, landed, with an empty cabin; its
// parts and harness are kept. A model outside the table leaves the record as it is.
void ResetHeliRecord(HeliRec& heli, int32_t model);
