#pragma once
#include <cstdint>

#include "game/city/CellMap.h"
#include "game/city/CityArrays.h"
#include "game/heli/fleet/HeliRec.h"
#include "game/missions/MissionTable.h"
#include "game/radar/RadarBlips.h"

// A few blocks of a city for the radar: a river, two streets crossing, a railway with its
// crossing, houses, apartments, an office, a burning tower, a factory and trees; three
// missions (the first selected, the third waiting for its incident) and one blip of each
// kind; the helicopter over the crossing heading north-east.
namespace radar_city {

constexpr MapCell kCrossing{40, 36};

inline void Block(CityArrays& city, int x, int y, int size, uint8_t id) {
  for (int i = x; i < x + size; ++i) {
    for (int j = y; j < y + size; ++j) city.auxPtr1[i][j] = id;
  }
}

inline void LayOut(CityArrays& city) {
  for (int x = 0; x < kCitySize; ++x) {
    for (int y = 0; y < kCitySize; ++y) city.AltMap[x][y] = 1;
  }
  for (int x = 46; x <= 48; ++x) {
    for (int y = 0; y < kCitySize; ++y) city.AltMap[x][y] = 2 << 10;
  }
  for (int y = 20; y <= 50; ++y) Block(city, 40, y, 1, 29);
  for (int x = 30; x <= 45; ++x) Block(city, x, 36, 1, 30);
  Block(city, 40, 36, 1, 43);
  for (int x = 30; x <= 45; ++x) Block(city, x, 28, 1, 45);
  Block(city, 40, 28, 1, 64);
  Block(city, 38, 40, 1, 112);
  Block(city, 38, 42, 1, 114);
  Block(city, 36, 38, 2, 120);
  Block(city, 41, 38, 2, 158);
  Block(city, 41, 32, 3, 188);
  Block(city, 32, 32, 3, 203);
  Block(city, 36, 42, 1, 6);
  Block(city, 37, 43, 1, 8);
}

// After the city's start: its tower burns.
inline void SetTowerBurning() {
  if (cell_info* tower = CellOfTile(42, 33)) tower->flags |= kCellBurning;
}

inline void AddMission(int slot, int id, int x, int y, int32_t state) {
  MissionRec& mission = GetMissionTable().slots[slot];
  mission.flags = kMissionInUse;
  mission.id = id;
  mission.placeX = x;
  mission.placeY = y;
  mission.state = state;
}

inline void AddMissions() {
  AddMission(2, 7, 44, 40, kMissionRunning);
  AddMission(5, 8, 35, 25, kMissionRunning);
  AddMission(9, 9, 30, 45, kMissionDelayed);
  GetMissionTable().currentId = 7;
}

inline void AddBlips() {
  AddMapBlip(51, kBlipFireTruck, 40, 30, 42, 33);
  AddMapBlip(52, kBlipPoliceCar, 33, 36, 44, 40);
  AddMapBlip(53, kBlipAmbulance, 40, 45, 44, 40);
  AddMapBlip(12, kBlipOther, 44, 36, 40, 20);
}

inline HeliRec Helicopter() {
  HeliRec heli;
  heli.cellX = kCrossing.x;
  heli.cellY = kCrossing.y;
  heli.heading = {46341, 0, 46341};  // north-east
  return heli;
}

}  // namespace radar_city
