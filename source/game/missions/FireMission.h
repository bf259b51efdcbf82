#pragma once
#include <cstdint>

#include "game/missions/MissionTypes.h"

// The FIRE mission: a building set alight at the tile tried, ended with its bonus once its
// last flame is out.

// Accepts a tile where the building catches at least one flame; the tile is the place.
bool StartFireMission(MissionRec& mission, int32_t x, int32_t y);
// Done once flames were lit for it and none of its fires lives.
MissionCheck CheckFireMission(MissionRec& mission);
// Whether a live flame carries the mission's id.
bool FireBurnsForMission(int32_t missionId);
// Gives the FIRE type its hooks.
void RegisterFireMission();
