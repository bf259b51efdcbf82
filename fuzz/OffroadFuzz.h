#pragma once
#include <string>
#include <vector>

#include "Drovane/files/RecordFile.h"
#include "FuzzCity.h"
#include "game/camera/Camera.h"
#include "game/city/CellMap.h"
#include "game/effects/EffectPools.h"
#include "game/effects/Puffs.h"
#include "game/traffic/offroad/Aircraft.h"
#include "game/traffic/offroad/Boat.h"
#include "game/traffic/offroad/BoatChunks.h"
#include "game/traffic/offroad/BoatTable.h"
#include "game/traffic/offroad/OffroadVehicles.h"
#include "game/traffic/offroad/PlaneChunks.h"
#include "game/traffic/offroad/PlaneTable.h"
#include "game/traffic/offroad/Train.h"
#include "game/traffic/offroad/TrainChunk.h"
#include "game/traffic/offroad/TrainTable.h"
#include "game/world/DyobjArena.h"
#include "game/world/ViewDepth.h"
#include "game/world/WorldFrameTime.h"
#include "game/world/WorldGlobals.h"
#include "support/TileRowCity.h"

// The harness of the boats', planes' and train's saved-game targets: a hand-made city with a
// lake and a loop of rails with a dead-end line beside it, the vehicles made over stand-in
// bodies and placed, the viewer above the city.

inline const std::vector<std::string>& OffroadFuzzRows() {
  static const std::vector<std::string> rows{
      "w w w w w w w w . . 44",       //
      "w w w w w w w w . . 44",       //
      "w w w w w w w w . . 44",       //
      "w w w w w w w w . . .",        //
      "w w w w w w w w . . .",        //
      "51 45 45 52 . . . . . . .",    //
      "44 . . 44 . . . . . . .",      //
      "50 45 45 53 . . . . . . ."};
  return rows;
}

inline const OffroadChunkKind* const* OffroadFuzzKinds() {
  static const OffroadChunkKind* const kinds[] = {&BoatChunkKind(), &PlaneChunkKind(), &TrainChunkKind()};
  return kinds;
}

// The world as every run finds it: the vehicles made and placed as they were first.
inline void StartOffroadFuzzWorld() {
  static FuzzStandInBodies bodies({301, 302, 303, 332, 333, 355, 380}, 12 * kFixedOne);
  static const std::vector<OffroadRecords> pristine = [] {
    static CityBodies cityBodies;
    const auto city = MakeTileRowCity(OffroadFuzzRows(), 40, 40);
    const std::string path = FuzzFolder() + "offroad.mv2";
    FuzzCheck(CityFileWrite(path, *city) && CityStart(path));
    FuzzCheck(SetViewDepth(13));
    FuzzCheck(CreateDyobjArena());
    PuffsInit();
    EffectsInit();
    P3CreateOffroadVehicles();
    FuzzCheck(gTrainTable[0] && gPlaneTable[1] && gBoatTable[2]);
    gSecondPlaneSwitch = 1;
    SetViewerPose({(44 * 64 - 8192 + 32) * kFixedOne, 300 * kFixedOne, (8192 - 46 * 64 - 32) * kFixedOne}, 0, 0);
    FuzzCheck(gBoatTable[1]->PlaceNearTile(44, 42) == 1 && gBoatTable[0]->PlaceNearTile(42, 42) == 1);
    FuzzCheck(gTrainTable[0]->PlaceNearTile(41, 45) == 1);
    gPlaneTable[0]->RespawnUnseen();
    std::vector<OffroadRecords> records;
    for (int k = 0; k < 3; ++k) records.push_back(CollectOffroadRecords(*OffroadFuzzKinds()[k]));
    return records;
  }();
  EffectsReset();
  PuffsReset();
  for (int k = 0; k < 3; ++k) OffroadFuzzKinds()[k]->apply(pristine[static_cast<size_t>(k)]);
}

inline bool LinkedOnceAt(const dyobj& object, TileXY tile) {
  int count = 0;
  for (const DrawObject* o = CellOfTile(tile.x, tile.y)->firstObjects; o; o = o->nextFirst) count += o == &object;
  return count == 1;
}

// Whether every placed vehicle stands in the cells of its tiles, once.
inline bool OffroadLinkedOnce() {
  for (const Boat* boat : gBoatTable) {
    if (boat && boat->placed && !LinkedOnceAt(boat->dyObj, boat->tile)) return false;
  }
  for (const Aircraft* plane : gPlaneTable) {
    if (plane && plane->placed && !LinkedOnceAt(plane->dyObj, plane->tile)) return false;
  }
  const Train* train = gTrainTable[0];
  if (!train || !train->placed) return true;
  for (size_t i = 0; i < train->cars.size(); ++i) {
    if (!LinkedOnceAt(train->cars[i], train->tiles[i])) return false;
  }
  return true;
}

// World steps of the train, the planes and the boats.
inline void RunOffroad(int steps) {
  FrameStep = SmoothFrameStep = kFixedOne / 30;
  for (int step = 0; step < steps; ++step) {
    P3TrainTickAll();
    P3PlaneTickAll();
    P3BoatTickAll();
  }
}

// Loads the kind's chunks from the bytes of a record file: a refusal changes nothing; a load
// puts exactly the read records into the vehicles, which save them back byte for byte and
// run on a few steps, every one in its cells.
inline void FuzzOffroadChunks(int kindIndex, const uint8_t* data, size_t size) {
  StartOffroadFuzzWorld();
  const OffroadChunkKind& kind = *OffroadFuzzKinds()[kindIndex];
  const OffroadRecords before = CollectOffroadRecords(kind);
  const std::string path = WriteFuzzFile("offroad.sav", data, size);
  RecordFile file(path.c_str());
  if (file.OpenForRead() != 1) return;
  OffroadRecords records;
  std::string error;
  if (!ReadOffroadChunks(file, kind, records, error)) {
    FuzzCheck(CollectOffroadRecords(kind) == before);
    return;
  }
  kind.apply(records);
  FuzzCheck(CollectOffroadRecords(kind) == records);
  FuzzCheck(OffroadLinkedOnce());
  RunOffroad(10);
  FuzzCheck(OffroadLinkedOnce());
}
