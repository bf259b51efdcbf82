#pragma once
#include <cstdint>

#include "game/missions/MissionTypes.h"

// The traffic's missions: a burning car, over once the car is doused or burned out, and a
// traffic jam, which waits until enough cars are stuck in it and is over once as many were
// freed.

bool StartBurningCarMission(MissionRec& mission, int32_t x, int32_t y);
MissionCheck CheckBurningCarMission(MissionRec& mission);

bool StartTrafficJamMission(MissionRec& mission, int32_t x, int32_t y);
// A jam that forms behind an auto blocked too long.
bool StartTrafficJamAtVehicle(MissionRec& mission, Auto& vehicle);
MissionCheck CheckTrafficJamMission(MissionRec& mission);
// A jam given up frees its cars.
void CancelTrafficJamMission(MissionRec& mission);

// Gives the two types their hooks.
void RegisterIncidentMissions();
