#pragma once
#include <cstdint>

#include "game/city/CellRecords.h"
#include "pel3d/math/Vec3.h"

struct Body;

// Every fire of the world: a fixed table of flames, each drawn as a static object of the
// cell it burns on, and a table of the burning cells with their number of flames.

constexpr int32_t kFireObjectCount = 140;
constexpr int32_t kBurningCellCount = 140;

// Flags of a fire object: bit 0 live, then the side of the building the flame sits on.
constexpr uint32_t kFireLive = 0x1;
constexpr uint32_t kFireSideMinusZ = 0x2;
constexpr uint32_t kFireSidePlusZ = 0x4;
constexpr uint32_t kFireSideMinusX = 0x8;
constexpr uint32_t kFireSidePlusX = 0x10;
constexpr uint32_t kFireSides = kFireSideMinusZ | kFireSidePlusZ | kFireSideMinusX | kFireSidePlusX;

// A burning cell and how many flames burn on it; free while the cell is null.
struct BurningCell {
  cell_info* cell = nullptr;
  int32_t count = 0;
};

struct FireObject {
  uint32_t flags = 0;
  Fixedpoint burnTimer = 0;  // seconds left on this floor
  int32_t strength = 0;  // water takes it down; 0 puts the flame out
  Fixedpoint stepHeight = 0;  // how far the flame climbs per floor
  Vec3 relative;  // from the cell's centre (its height for y)
  int32_t floorsLeft = 0;
  StaticObjectNode* node = nullptr;  // links the flame into its cell's static list
  Fixedpoint scale = 0;
  Fixedpoint topHeight = 0;  // of the flame body above its foot
  Vec3 world;  // the cell's centre + relative
  Fixedpoint smokeTimer = 0;  // a puff rises each time it runs out
  Fixedpoint spreadClock = 0;
  int32_t cellX = 0;
  int32_t cellY = 0;
  Body* building = nullptr;  // the body whose face carries the flame, or none
  BurningCell* burningCell = nullptr;
  int32_t missionId = -1;
  Body* flame = nullptr;  // this fire's own copy of the flame body
};

extern FireObject FireTable[kFireObjectCount];
extern BurningCell BurningCells[kBurningCellCount];

// Makes the fire objects (flame copies and nodes from the dynamic-object arena) and clears
// both tables. False, with a debug line, when the flame body or the arena is missing.
bool FireInit();
// Every fire object free, no burning cell, no live fire; the flames stay made.
void FireReset();
// Takes the flame copies out of the body registry and forgets the fire objects: before the
// dynamic-object arena that holds them goes.
void FireRelease();
// Whether FireInit made the fire objects.
bool FireReady();

// The first free burning-cell entry, or null.
BurningCell* FindFreeBurningCell();
// The number of live fire objects.
int32_t FireCount();
// Raises or lowers it: the fire code's own, as flames start and go out.
void CountFire(int32_t delta);
// Whether the cell (x, y) burns.
bool BuildingBurningFlag(int32_t x, int32_t y);

// Moves the fire's flame body to the place relative to its cell's centre, and its world
// position with it.
void PlaceFlame(FireObject& fire, const Vec3& relative);
// The index of a burning-cell entry in its table, or -1 for none.
int32_t BurningCellIndex(const BurningCell* entry);
