#pragma once
#include <cstdint>

// The dispatch commands of the flight: 21 a fire truck, 22 an ambulance, 23 and 24 a police
// car, each sent to the tile under the player's helicopter; 25 does nothing.

// The emergency vehicles' dispatch: a kind (1 fire truck, 2 ambulance, 3 and 4 police), the
// speed state the vehicle drives in, and the destination tile.
using EmergencyDispatcher = void (*)(int32_t kind, int32_t state, int32_t x, int32_t y);

// Installs the dispatch the commands call (null: none, and the commands do nothing).
void InstallEmergencyDispatcher(EmergencyDispatcher dispatcher);
// Kinds 1 to 4 in states 4, 4, 3 and 4 for commands 21 to 24, while the player flies a
// helicopter; without one (on foot) the dispatch's failure sound plays. Any other command,
// or none installed, does nothing.
void HeliCommand(int32_t command);
