#pragma once
#include <vector>

#include "enginefiles/BodyWriter.h"

// Beyond the flat threshold the engine fills a textured face in its colour alone. Sets that
// colour, for every textured face over a bitmap of "PEL3D.BMP", to the ramp colour nearest
// the mean of the texels the face shows (a tile, or the part of the bitmap its corners
// span), so a far wall is the shade its windows and wall make together, not its bare wall's.
void MatchFarColours(std::vector<BodyDescription>& bodies);
