#pragma once
#include <cstdint>

#include "game/missions/MissionTypes.h"

// People stranded and waiting for the helicopter: aboard a train that stopped on its way, on
// a sinking boat, or on the roof of a burning building. Each is over once every one of them
// was rescued or lost.

bool StartTrainRescueMission(MissionRec& mission, int32_t x, int32_t y);
bool StartBoatRescueMission(MissionRec& mission, int32_t x, int32_t y);
// The train's and the boat's people are counted by the vehicle (kPeopleStranded).
MissionCheck CheckVehicleRescueMission(MissionRec& mission);

// A building at least 2 tiles wide catches fire with 2 to 4 people on its roof.
bool StartRooftopRescueMission(MissionRec& mission, int32_t x, int32_t y);
MissionCheck CheckRooftopRescueMission(MissionRec& mission);

// Gives the three types their hooks.
void RegisterRescueMissions();
