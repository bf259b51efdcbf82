#pragma once
#include <array>
#include <cstdint>

#include "pel3d/math/FixedPoint.h"

class Train;

// The one train, in a table of one. Empty when a body of the train is missing: the world
// then runs without a train.
constexpr int32_t kTrainCount = 1;
extern std::array<Train*, kTrainCount> gTrainTable;

// Makes the train, unplaced (it is placed once 30.0 s have passed); nonzero on success.
int32_t P3TrainCreate(int32_t index);
void P3TrainTickAll();
// Takes the train off the map, clears its flags and words and its tiles.
void P3TrainResetAll();
void P3TrainDestroyAll();

// The train crashes once near the viewer; 1, or 0 when a crash is pending or running.
int32_t P3StartTrainCrash(int32_t missionId);
// Strands people of the mission at the train (placed near a random tile when it is off the
// map) until the time runs out; 1 when the rescue started.
int32_t P3StartTrainRescue(int32_t missionId, Fixedpoint time);
