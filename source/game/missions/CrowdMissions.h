#pragma once
#include <cstdint>

#include "game/missions/MissionTypes.h"

// Missions of people in the streets: victims to fly to the hospital (MEDEVAC), passengers
// to fly somewhere else (TRANSPORT) and a crowd rioting (RIOT). Each starts when the tile
// tried takes its first person; the rest stand near it.

bool StartMedevacMission(MissionRec& mission, int32_t x, int32_t y);
MissionCheck CheckMedevacMission(MissionRec& mission);

// The destination is a road tile at least 20 tiles away; the mission's place moves there
// once its passengers are aboard, where they get off.
bool StartTransportMission(MissionRec& mission, int32_t x, int32_t y);
MissionCheck CheckTransportMission(MissionRec& mission);

// One riot at a time: the rioters join the first riot of the table. Its place follows its
// people; it is won once its rioters have left or none is awake, and canceled after ten
// minutes.
bool StartRiotMission(MissionRec& mission, int32_t x, int32_t y);
MissionCheck CheckRiotMission(MissionRec& mission);

// Gives the three types their hooks.
void RegisterCrowdMissions();

constexpr int32_t kRioters = 6;
// How far a transport's destination lies at the least, in tiles.
constexpr int32_t kTransportDistance = 20;
