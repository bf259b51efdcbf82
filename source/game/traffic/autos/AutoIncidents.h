#pragma once
#include <cstdint>

struct dyobj;

// What the mission system asks of the traffic: a car set burning, a jam, and the end of a
// jam; and the messages the helicopter's tools send to an auto through the hit dispatch.

struct IncidentTile {
  int32_t x = 0;
  int32_t y = 0;
};

// Sets burning for the mission the first placed auto (slot order) off the highways that can
// burn and is not stalled in a jam, and gives its tile; 1, or 0 (nothing changed) when no
// auto can be set burning.
int32_t P3StartBurningCar(int32_t missionId, IncidentTile& tile);
// The same with the first placed auto that can be jammed.
int32_t P3StartTrafficJam(int32_t missionId, IncidentTile& tile);
// Frees every placed auto jammed for the mission.
void P3EndTrafficJam(int32_t missionId);
// How many of the cars that formed the mission's jam still stand jammed in it.
int32_t P3JamFormersStuck(int32_t missionId);

// Hands a message to the auto the target object belongs to (its owner index is the slot); 0.
int32_t P3AutoMessage(int32_t code, int32_t data, dyobj& target, dyobj* sender, int32_t missionId, int32_t flag);
// Makes P3AutoMessage the hit dispatch's handler of the autos.
void RegisterAutoHitHandler();
