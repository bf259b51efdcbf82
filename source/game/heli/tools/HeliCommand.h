#pragma once
#include <cstdint>

// The dispatch commands of the flight: a fire truck, an ambulance, and a police car from
// either of the next two, each sent to the tile under the player's helicopter; the fifth
// dispatch does nothing.

// The emergency vehicles' dispatch: a kind (1 fire truck, 2 ambulance, 3 and 4 police), the
// speed state the vehicle drives in, and the destination tile.
using EmergencyDispatcher = void (*)(int32_t kind, int32_t state, int32_t x, int32_t y);

// Installs the dispatch the commands call (null: none, and the commands do nothing).
void InstallEmergencyDispatcher(EmergencyDispatcher dispatcher);
// Kinds 1 to 4 in states 4, 4, 3 and 4 for the dispatch commands in order from
// kCommandDispatchFireTruck, while the player flies a helicopter; without one (on foot) the
// dispatch's failure sound plays. Any other command, or none installed, does nothing.
void HeliCommand(int32_t command);
