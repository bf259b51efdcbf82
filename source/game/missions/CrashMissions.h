#pragma once
#include <cstdint>

#include "game/missions/MissionTypes.h"

// A plane or the train crashes: the mission waits, delayed, until the wreck comes down.
// Where it starts a fire of its own the fire becomes a FIRE mission and this one leaves
// with a line that says so; otherwise victims lie near the wreck, and the mission is over
// once no fire carries its id and every victim was flown out or lost.

bool StartPlaneCrashMission(MissionRec& mission, int32_t x, int32_t y);
bool StartTrainCrashMission(MissionRec& mission, int32_t x, int32_t y);
MissionCheck CheckCrashMission(MissionRec& mission);

// Gives the two types their hooks.
void RegisterCrashMissions();

// The victims placed near a wreck.
constexpr int32_t kCrashVictims = 3;
