#pragma once
#include <cstdint>

struct HeliRec;

// The player between the helicopter and the ground: the helicopters' start at each world
// reset, boarding a parked helicopter, and stepping out of a landed one.

// Where the world reset stands the helicopters, once their records are reset: the player's
// (the Trainer 300 every new game owns) on the start site, the air base's helicopter on its
// pad and the other owned ones on free helipads; the autopilot flies the player's while its
// switch is on. On a restart the parked table is emptied first.
void ParkHelicoptersAtStart(int32_t restart);
// After the camera's reset: on foot the player's helicopter waits parked, else the player
// holds its controls.
void HandPlayerControls();

// The player boards the helicopter: it leaves the parked table and becomes the player's,
// with its wreck parts shown and the chase view, and runs one tick.
void HeliBoard(HeliRec& heli);

// The player's command to step out: while the player's helicopter is landed its next
// controls step gives up control; in the air nothing happens.
void RequestLeaveHeli();
// Taken once by the controls step: true when the player asked to step out.
bool TakeLeaveRequest();
// The player has stepped out of the helicopter: it is parked where it stands, and the
// camera turns to the player's person, 8.0 to its right.
void PlayerLeftHeli(HeliRec& heli);
