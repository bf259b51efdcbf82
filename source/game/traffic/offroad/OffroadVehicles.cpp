#include "game/traffic/offroad/OffroadVehicles.h"

#include "game/traffic/offroad/Boat.h"
#include "game/traffic/offroad/BoatChunks.h"
#include "game/traffic/offroad/BoatTable.h"
#include "game/traffic/offroad/Aircraft.h"
#include "game/traffic/offroad/PlaneChunks.h"
#include "game/traffic/offroad/PlaneTable.h"
#include "game/traffic/offroad/TrainChunk.h"
#include "game/traffic/offroad/TrainTable.h"
#include "game/world/WorldLighting.h"
#include "pel3d/bodies/Lighting.h"

namespace {

// The boats' and planes' copies own their faces: the world's lighting reaches them only
// through this hook. The train's cars are the registered bodies themselves.
void RelightOffroadVehicles() {
  for (Boat* boat : gBoatTable) {
    if (boat && boat->dyObj.body) LightBodyFaces(boat->dyObj.body);
  }
  for (Aircraft* plane : gPlaneTable) {
    if (plane && plane->dyObj.body) LightBodyFaces(plane->dyObj.body);
  }
}

}  // namespace

void P3CreateOffroadVehicles() {
  // Without one of its bodies there is no train; the world runs on without it.
  P3TrainCreate(0);
  for (int32_t index = 0; index < kPlaneCount; ++index) P3PlaneCreate(index);
  for (int32_t index = 0; index < kBoatCount; ++index) P3BoatCreate(index);
  AddCopiedBodiesRelight(RelightOffroadVehicles);
  RegisterPlaneHitHandler();
}

void P3OffroadResetAll() {
  P3TrainResetAll();
  P3PlaneResetAll();
  P3BoatResetAll();
}

void P3OffroadDestroyAll() {
  RemoveCopiedBodiesRelight(RelightOffroadVehicles);
  P3TrainDestroyAll();
  P3PlaneDestroyAll();
  P3BoatDestroyAll();
}

void RegisterOffroadChunkOwners() {
  RegisterBoatChunks();
  RegisterPlaneChunks();
  RegisterTrainChunk();
}
