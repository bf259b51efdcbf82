#pragma once
#include <array>
#include <cstdint>

struct dyobj;
class Aircraft;

// The two planes, in index order: the airliner (model 302) of the plane-crash mission, and
// the second plane (model 380). A slot whose plane could not be made stays empty.
constexpr int32_t kPlaneCount = 2;
extern std::array<Aircraft*, kPlaneCount> gPlaneTable;

// Makes a plane for the index, unplaced: the airliner while the table holds none, else the
// second plane; nonzero on success.
int32_t P3PlaneCreate(int32_t index);
void P3PlaneTickAll();
// Unplaces every plane: flags, speed and timers 0, tiles none.
void P3PlaneResetAll();
void P3PlaneDestroyAll();

// Sends the first airliner that is not on its way down into its dive for the mission; 1, or
// 0 when there is none.
int32_t P3StartPlaneCrash(int32_t missionId);
// The planes' handler of the world's hit dispatch: the hit goes to the plane whose object
// it is.
int32_t P3PlaneMessage(int32_t code, int32_t data, dyobj& target, dyobj* sender, int32_t missionId, int32_t flag);
void RegisterPlaneHitHandler();
