#pragma once
#include <cstdint>

// The ambulances, fire trucks and police cars: made at the world's start in their slots of
// the auto table, and sent by the helicopter's dispatch commands.

// Each kind for a slot, appended to its kind table; nonzero on success.
int32_t P3AmbulanceCreate(int32_t slot);
int32_t P3FireTruckCreate(int32_t slot);
int32_t P3PoliceCreate(int32_t slot);
// The world start's five police cars, five fire trucks and five ambulances from the slot on,
// each group starting where the one before stopped; the first slot after them.
int32_t P3CreateServiceVehicles(int32_t firstSlot);

// A dispatch of the kind over its own station list and kind table (1 sent, 0 not).
int32_t P3AmbulanceDispatch(int32_t kind, int32_t state, int32_t x, int32_t y);
int32_t P3FireTruckDispatch(int32_t kind, int32_t state, int32_t x, int32_t y);
int32_t P3PoliceDispatch(int32_t kind, int32_t state, int32_t x, int32_t y);
// Kind 1 a fire truck, 2 an ambulance, 3 and 4 a police car, to the tile; a tile outside the
// city sends nothing and sounds the failure as any dispatch that cannot be served, any other
// kind is reported.
void P3DispatchEmergencyVehicle(int32_t kind, int32_t state, int32_t x, int32_t y);
