#pragma once
#include <cstdint>

class EmergencyVehicle;
class StationList;

// The vehicle a request in the state (its limit) takes: the first of the kind table at its
// station, else the first whose speed state is below 2, then below 3, ..., below limit - 1 (the
// states 1 to limit - 2);
// null when none is free enough.
EmergencyVehicle* P3ChooseDispatchVehicle(int32_t limit, EmergencyVehicle* const* table, int32_t count);

// Sends a vehicle of the kind table to the road tile nearest (x, y): one already on the
// road, the nearest with a route, when every vehicle is out; else one from the nearest
// station with none out that has a route. 1 when one was sent; 0, with "menu.wav" played
// and nothing changed, when there is no vehicle, no road near the tile or no route.
int32_t P3StationDispatch(StationList* list, int32_t x, int32_t y, int32_t kind, int32_t state,
                          EmergencyVehicle* const* table, int32_t count);
