#pragma once
#include "imagefiles/ControlImages.h"

// "pb1_20.bmp": the cockpit pop-up menu's tiles, a 3 x 3 grid of 20 x 20 tiles cut from one
// dark rounded panel with a light rim, its corners on the transparent index.
ControlImage MenuTilesImage();
