#pragma once
#include <vector>

#include "dataset/DataSetStep.h"

// The catalog's pictures in bmp/: the helicopter pages' paper "catalog.bmp" and the
// upgrades page's "cataloge.bmp" (640 x 480), a side view of each page's model
// ("cat_twin.bmp" to "cat_rang.bmp", 440 x 226), the tab strips with the page's own tab
// raised ("cat_twiT.bmp" to "cat_ranT.bmp" and "cat_equT.bmp", 470 x 40), the buttons
// "cat_btn.bmp" (disabled, up, pressed, 80 x 28 each), a coffee stain "stain.bmp" and a
// paper clip "clip.bmp" on the transparent index; and the check-up's panel "checkup.bmp"
// (460 x 430).
void AddCatalogImageSteps(std::vector<DataSetStep>& steps);
