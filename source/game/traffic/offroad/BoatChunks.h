#pragma once
#include "game/traffic/offroad/OffroadChunks.h"

// The boats in a saved game: three "BOAT" chunks of 227 bytes, each the image of one boat
// in index order.
const OffroadChunkKind& BoatChunkKind();
// Registers the boats as the owner of the "BOAT" chunks in the saved world's load and save.
void RegisterBoatChunks();
