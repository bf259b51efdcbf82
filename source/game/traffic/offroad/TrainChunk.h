#pragma once
#include "game/traffic/offroad/OffroadChunks.h"

// The train in a saved game: one "TRAN" chunk of 473 bytes, the image of the train.
const OffroadChunkKind& TrainChunkKind();
// Registers the train as the owner of the "TRAN" chunk in the saved world's load and save.
void RegisterTrainChunk();
