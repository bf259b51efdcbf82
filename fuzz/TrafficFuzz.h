#pragma once
#include <array>
#include <string>
#include <vector>

#include "FuzzCity.h"
#include "game/camera/Camera.h"
#include "game/city/CellMap.h"
#include "game/effects/EffectPools.h"
#include "game/effects/Puffs.h"
#include "game/traffic/autos/AutoChunks.h"
#include "game/traffic/autos/AutoTable.h"
#include "game/traffic/autos/CriminalAuto.h"
#include "game/traffic/roads/LaneTables.h"
#include "game/traffic/roads/RoadGraph.h"
#include "game/traffic/services/ServiceVehicles.h"
#include "game/traffic/services/SirenSounds.h"
#include "game/traffic/services/StationList.h"
#include "game/world/DyobjArena.h"
#include "game/world/ViewDepth.h"
#include "game/world/WorldFrameTime.h"
#include "pel3d/bodies/BodyRegistry.h"
#include "support/TileRowCity.h"

// The harness of the traffic's saved-game targets: a hand-made city with a road ring (bends,
// junctions, a cross, a slope and a bridge), a highway with its ramps and a hospital, a
// police station and a fire station beside the ring, every auto of the table created over
// stand-in car bodies, the viewer above the ring.

inline const std::vector<std::string>& TrafficFuzzRows() {
  static const std::vector<std::string> rows{
      "36 30 30 41 30 30 37 . 73 73",  //
      "29 . . 32^2 . . 29 . 73 73",    //
      "29 . . 29 . . 29 . 98 98",      //
      "40 30 30 43 w30 30 42 . 98 98",  //
      "29 . . 29 . . 29 . 73 73",      //
      "35 30 30 39 30 30 38 . 73 73"};
  return rows;
}

// The three stations south and west of the ring, each reaching the ring's road.
inline void PlaceFuzzStations(CityArrays& city) {
  const struct {
    int x, y;
    uint8_t kind;
  } stations[] = {{40, 46, kHospital}, {43, 46, kPoliceStation}, {37, 40, kFireStation}};
  for (const auto& station : stations) {
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) city.auxPtr1[station.x + i][station.y + j] = station.kind;
    }
  }
}

// The world as every run finds it: the autos created and all unplaced.
inline const AutoRecords& StartTrafficFuzzWorld() {
  static FuzzStandInBodies cars({122, 125, 126, 298, 299, 300, 284, 285, 286, 287, 289, 290, 291}, 8 * kFixedOne);
  static const AutoRecords pristine = [] {
    static CityBodies bodies;
    const auto city = MakeTileRowCity(TrafficFuzzRows(), 40, 40);
    PlaceFuzzStations(*city);
    const std::string path = FuzzFolder() + "roads.mv2";
    FuzzCheck(CityFileWrite(path, *city) && CityStart(path) && P3BuildRoadGraph());
    P3CreateStationLists();
    P3BuildLaneTables();
    FuzzCheck(SetViewDepth(13));  // the autos are placed within reach of the small city
    FuzzCheck(CreateDyobjArena());
    PuffsInit();
    EffectsInit();
    const int32_t civilians = P3CreateCivilianAutos();
    const int32_t services = P3CreateServiceVehicles(civilians);
    FuzzCheck(civilians == kCivilianAutoSlots && services == kAutoSlots - 5 && P3CreateCriminalCars(services) == 5);
    SetViewerPose({(43 * 64 - 8192 + 32) * kFixedOne, 200 * kFixedOne, (8192 - 43 * 64 - 32) * kFixedOne}, 0, 0);
    return CollectAutoRecords();
  }();
  EffectsReset();
  PuffsReset();
  ApplyAutoRecords(pristine);
  return pristine;
}

// Whether every placed auto stands in the cell of its tile, once.
inline bool AutosLinkedOnce() {
  for (const Auto* car : gAutoTable) {
    if (!car || !car->IsPlaced()) continue;
    const GridLoc tile = car->CellTile();
    int count = 0;
    for (const DrawObject* object = CellOfTile(tile.x, tile.y)->firstObjects; object; object = object->nextFirst)
      count += object == &car->dyObj;
    if (count != 1) return false;
  }
  return true;
}

// World steps of the traffic: the sirens around the autos' ticks.
inline void RunTraffic(int steps) {
  FrameStep = SmoothFrameStep = kFixedOne / 30;
  for (int step = 0; step < steps; ++step) {
    P3SirenSoundReset();
    P3AutoTickAll();
    P3SirenSoundUpdate();
  }
}
