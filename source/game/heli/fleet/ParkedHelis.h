#pragma once
#include <cstdint>

struct HeliRec;
struct dyobj;

// The helicopters standing landed in the city that the player does not fly: the owned ones
// on their pads and the one the player stepped out of. Up to nine.
constexpr int32_t kParkedHeliCapacity = 9;

// Lands the helicopter on the cell: at the centre of its record, 1.2 above the cell's top,
// facing the middle of the city (HeadingToCityMiddle), level and still, linked into the cell and kept in the table. Placing a model-2 helicopter
// (the air base's) tells the planes to fly a second plane. False when the helicopter has no
// body yet or the cell is not part of the world.
bool HeliPlace(HeliRec& heli, int32_t cellX, int32_t cellY);
// Adds the helicopter to the table as it stands (the player stepped out of it).
void ParkHeliWhereItStands(HeliRec& heli);
// The parked helicopter whose body is the object, or null.
HeliRec* FindParkedHeli(const dyobj* object);
bool IsHeliParked(const HeliRec& heli);
int32_t ParkedHeliCount();
// Takes the helicopter out of the table; it stays where it stands (the player boards it).
void UnparkHeli(HeliRec& heli);
// Takes it out of the table and out of its cell (it is sold).
void RemoveParkedHeli(HeliRec& heli);
// Empties the table (a restart; the city's cells are gone with it).
void ClearParkedHelis();
// One world step of every parked helicopter that the world step has not ticked already.
void TickParkedHelis();
