/*
 * Keeps up to kTrainCount trains in gTrainTable and passes ticks, resets, teardown and mission
 * starts on to them. Only slot 0 takes missions.
 */
#include "game/traffic/offroad/TrainTable.h"

#include <memory>

#include "game/traffic/offroad/Train.h"

std::array<Train*, kTrainCount> gTrainTable{};

int32_t P3TrainCreate(int32_t index) {
  if (index < 0 || index >= kTrainCount) return 0;
  auto train = std::make_unique<Train>();
  // A failed Init frees the new train through the unique_ptr.
  if (!train->Init(-1, -1, index)) return 0;
  train.release();  // the table holds it
  return 1;
}

void P3TrainTickAll() {
  for (Train* train : gTrainTable) {
    if (train) train->Tick();
  }
}

void P3TrainResetAll() {
  for (Train* train : gTrainTable) {
    if (train) train->Reset();
  }
}

void P3TrainDestroyAll() {
  for (Train*& train : gTrainTable) {
    delete train;  // off the map first
    train = nullptr;
  }
}

int32_t P3StartTrainCrash(int32_t missionId) {
  // Missions always go to the train in slot 0; with none there, they fail.
  Train* train = gTrainTable[0];
  return train && train->StartCrash(missionId) ? 1 : 0;
}

int32_t P3StartTrainRescue(int32_t missionId, Fixedpoint time) {
  Train* train = gTrainTable[0];
  return train && train->StartRescue(missionId, time) ? 1 : 0;
}
