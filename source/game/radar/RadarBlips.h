#pragma once
#include <array>
#include <cstdint>

#include "game/radar/RadarFrame.h"
#include "game/world/ViewerCell.h"

// The service vehicles shown on the radar map: 20 slots, each held by the vehicle (its index
// in the traffic table) that the dispatch sent out, until it is home again.

constexpr int32_t kMapBlipSlots = 20;

enum MapBlipKind : int32_t {
  kBlipOther = -1,
  kBlipFireTruck = 0,
  kBlipPoliceCar = 1,
  kBlipAmbulance = 2,
};

struct MapBlip {
  int32_t owner = -1;  // the vehicle's index; -1 for a free slot
  int32_t kind = kBlipOther;
  MapCell tile;  // where the vehicle is
  MapCell destination;  // where it was sent
  bool InUse() const { return owner >= 0; }
};

using MapBlipTable = std::array<MapBlip, kMapBlipSlots>;

const MapBlipTable& MapBlips();
// Every slot free.
void ClearMapBlips();
// Takes the first free slot for the vehicle; ignored when all are in use or the owner is
// negative.
void AddMapBlip(int32_t owner, int32_t kind, int32_t x, int32_t y, int32_t destX, int32_t destY);
// Frees the slots the vehicle holds.
void RemoveMapBlip(int32_t owner);
// Moves the vehicle's blip to the tile it drives on now.
void MoveMapBlip(int32_t owner, int32_t x, int32_t y);

// The palette index a blip of the kind is drawn in (any unknown kind as kBlipOther).
uint8_t MapBlipColour(int32_t kind);
// Half the side of the box a click must fall in: 5 x 5 pixels around the blip's middle.
constexpr int32_t kBlipHitReach = 2;
// The owner of the last blip in table order whose box, as the frame lays it out, holds the
// pixel; -1 when none does.
int32_t HitMapBlip(const RadarFrame& frame, int32_t x, int32_t y);
