#pragma once
#include <cstdint>

#include "game/missions/MissionTypes.h"

// The crimes: a criminal car drives to a building of the crime's kind near the tile tried
// (a BURGLAR to a home, a ROBBER to a shop, a MUGGER to the street, an ARSONIST to a building
// it sets on fire). The mission's place follows the car; it is over with an arrest.

bool StartCrimeMission(MissionRec& mission, int32_t x, int32_t y);
MissionCheck CheckCrimeMission(MissionRec& mission);
// A crime given up sends its getaway car away.
void CancelCrimeMission(MissionRec& mission);

// The criminal car's kind of target for a crime's type bits; -1 for no crime.
int32_t CriminalKindOfType(uint32_t typeBits);

// Gives the four types their hooks.
void RegisterCrimeMissions();
