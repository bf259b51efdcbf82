#pragma once
#include <array>
#include <cstdint>

#include "pel3d/math/FixedPoint.h"

struct dyobj;
class Boat;

// The three boats, in index order: boat 0 the rescue boat, boats 1 and 2 the wanderers. A
// slot whose boat could not be made stays empty.
constexpr int32_t kBoatCount = 3;
extern std::array<Boat*, kBoatCount> gBoatTable;

// Makes the boat of the index (the rescue boat for 0), unplaced; nonzero on success.
int32_t P3BoatCreate(int32_t index);
void P3BoatTickAll();
// Unplaces every boat, its flags and timers 0 and its tiles none.
void P3BoatResetAll();
// Unplaces and deletes every boat, its mesh copy leaving the body registry.
void P3BoatDestroyAll();

// Starts the boat-rescue mission: the rescue boat, with people aboard, sinks after 300.0 s.
// Its object, or null when it is out already, finds no open water or takes nobody aboard.
dyobj* P3StartBoatRescue(int32_t missionId);
dyobj* BoatRescue(int32_t missionId, Fixedpoint sinkTime);
