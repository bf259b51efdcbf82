#pragma once
#include <array>
#include <string>
#include <vector>

#include "FuzzCity.h"
#include "game/camera/Camera.h"
#include "game/city/CellMap.h"
#include "game/effects/EffectPools.h"
#include "game/effects/Puffs.h"
#include "game/traffic/AutoChunks.h"
#include "game/traffic/AutoTable.h"
#include "game/traffic/CriminalAuto.h"
#include "game/traffic/LaneTables.h"
#include "game/traffic/RoadGraph.h"
#include "game/traffic/SirenSounds.h"
#include "game/world/DyobjArena.h"
#include "game/world/ViewDepth.h"
#include "game/world/WorldFrameTime.h"
#include "pel3d/bodies/BodyRegistry.h"
#include "support/TileRowCity.h"

// The harness of the traffic's saved-game targets: a hand-made city with a road ring (bends,
// junctions, a cross, a slope and a bridge) and a highway with its ramps, every auto of the
// table created over stand-in car bodies, the viewer above the ring.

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

// The world as every run finds it: the autos created and all unplaced.
inline const AutoRecords& StartTrafficFuzzWorld() {
  static FuzzStandInBodies cars({122, 125, 126, 298, 299, 300, 286}, 8 * kFixedOne);
  static const AutoRecords pristine = [] {
    static CityBodies bodies;
    const auto city = MakeTileRowCity(TrafficFuzzRows(), 40, 40);
    const std::string path = FuzzFolder() + "roads.mv2";
    FuzzCheck(CityFileWrite(path, *city) && CityStart(path) && P3BuildRoadGraph());
    P3BuildLaneTables();
    FuzzCheck(SetViewDepth(13));  // the autos are placed within reach of the small city
    FuzzCheck(CreateDyobjArena());
    PuffsInit();
    EffectsInit();
    const int32_t civilians = P3CreateCivilianAutos();
    FuzzCheck(civilians == kCivilianAutoSlots && P3CreateCriminalCars(civilians) == 5);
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
