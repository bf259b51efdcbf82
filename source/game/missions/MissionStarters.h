#pragma once
#include <cstdint>

#include "game/traffic/autos/AutoIncidents.h"
#include "pel3d/math/FixedPoint.h"

struct dyobj;

// What the mission types ask of the vehicles, the fire and the city to set up their
// incidents. The game's own calls are installed until a test puts fakes in their place; the
// people are reached through the people's services.
struct MissionStarters {
  int32_t (*burningCar)(int32_t missionId, IncidentTile& tile);
  int32_t (*trafficJam)(int32_t missionId, IncidentTile& tile);
  void (*endTrafficJam)(int32_t missionId);
  // How many of the cars that formed the jam still stand in it.
  int32_t (*jamFormersStuck)(int32_t missionId);
  int32_t (*planeCrash)(int32_t missionId);
  int32_t (*trainCrash)(int32_t missionId);
  int32_t (*trainRescue)(int32_t missionId, Fixedpoint time);
  dyobj* (*boatRescue)(int32_t missionId);
  // Sends a criminal car to the tile after a building of the kind (0-4); 1, or 0.
  int32_t (*criminalCar)(int32_t missionId, int32_t kind, int32_t tileX, int32_t tileY);
  // Sends the mission's criminal car away (the mission was given up).
  void (*endCriminalCar)(int32_t missionId);
  // Sets the building at the tile on fire for a rooftop rescue when it can burn, is not
  // burning and is at least 2 tiles wide; whether it caught.
  bool (*rooftopFire)(int32_t missionId, int32_t tileX, int32_t tileY);
  // Whether a vehicle can drive on the city's tile.
  bool (*roadTile)(int32_t tileX, int32_t tileY);
};

// The game's own starters.
const MissionStarters& GameMissionStarters();
// The installed starters: the game's own unless a test installed others (null restores them).
const MissionStarters& TheMissionStarters();
void InstallMissionStarters(const MissionStarters* starters);
