#pragma once
#include <vector>

#include "dataset/DataSetStep.h"

// The option windows' pictures in bmp/: "menu4.bmp" (510 x 410), the keyboard listing's
// panel with the sunk well of its two columns under their headings.
void AddOptionWindowImageSteps(std::vector<DataSetStep>& steps);
