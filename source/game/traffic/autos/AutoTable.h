#pragma once
#include <array>
#include <cstdint>

struct dyobj;
class Auto;

// The one table of every road vehicle: civilian autos in slots 0-49, then the police cars,
// fire trucks, ambulances and criminal cars, five each. Made at the world's start, kept until
// the dynamic-object arena goes. Beside it the four kind tables of the nearest-vehicle search.
constexpr int32_t kAutoSlots = 70;
constexpr int32_t kCivilianAutoSlots = 50;
constexpr int32_t kKindSlots = 5;
enum ServiceKind : int32_t { kKindAmbulance = 0, kKindPoliceCar = 1, kKindFireTruck = 2, kKindCriminalCar = 3 };

extern std::array<Auto*, kAutoSlots> gAutoTable;
extern std::array<std::array<Auto*, kKindSlots>, 4> gKindTables;
// The slot of the auto last picked for a mission; 32000 before the first pick.
extern int32_t gLastMissionAuto;

// A civilian auto for the slot; nonzero on success.
int32_t P3AutoCreate(int32_t slot);
// Makes and initialises a civilian auto in the slot; null (reported) when Init fails.
Auto* P3AutoNew(int32_t slot);
// The world start's civilian autos, slot 0 on until one fails; the count made.
int32_t P3CreateCivilianAutos();
// Takes every auto out of its cell and deletes it, its mesh copy leaving the body registry.
// The cells must still be there: the world's stop and restart unplace the autos first.
void P3AutoDestroyAll();

bool P3AutoIsPlacedByIndex(int32_t slot);
// The auto's dynamic object while it is placed, else null.
dyobj* P3AutoGetDyObj(int32_t slot);
// Gives a placed auto a pending target; 1, or 0 for an unplaced or missing auto.
int32_t P3AutoSetPendingTarget(int32_t slot, int32_t value);
// Makes a placed civilian auto the speeder of a mission (never slot 0, never the last one
// picked); 1 when one was picked.
int32_t P3AutoPickForMission();
// The dynamic object of the nearest placed vehicle of the kind that stands at the kerb, or
// null (also for a kind above 3).
dyobj* P3FindNearestServiceVehicle(int32_t kind, int32_t tileX, int32_t tileY);
// The octagonal distance of two packed tiles (x | y << 8).
int32_t P3TileDistance(uint16_t a, uint16_t b);

void P3AutoTickAll();
void P3AutoResetAll();
// 1 shows the headlights of every auto, anything else hides them.
void P3AutoSetHeadlights(int32_t on);
