#pragma once
#include <cstdint>

// Sets fire round a crash: the tile, then the square spiral of radius 4 around it; every
// flammable building met catches fire (no mission) while fire objects are free. The
// number of flames lit.
int32_t IgniteCrashSite(int32_t tileX, int32_t tileY);
