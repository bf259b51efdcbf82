#pragma once
#include "game/traffic/offroad/OffroadChunks.h"

// The planes in a saved game: two "PLAN" chunks of 188 bytes, each the image of one plane in
// index order.
const OffroadChunkKind& PlaneChunkKind();
// Registers the planes as the owner of the "PLAN" chunks in the saved world's load and save.
void RegisterPlaneChunks();
