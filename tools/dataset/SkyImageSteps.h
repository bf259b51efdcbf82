#pragma once
#include <vector>

#include "dataset/DataSetStep.h"
#include "imagefiles/ControlImages.h"

// The flight view's sky in bmp/: "sky.bmp" by day and "skydark.bmp" by night, 640 x 160,
// clouds over a gradient whose last rows are the sky colour the view is cleared to (58 by
// day, 49 by night). The clouds repeat every 640 columns, so the picture tiles sideways.
void AddSkyImageSteps(std::vector<DataSetStep>& steps);

// The sky pictures themselves.
ControlImage DaySkyImage();
ControlImage NightSkyImage();
