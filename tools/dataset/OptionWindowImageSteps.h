#pragma once
#include <vector>

#include "dataset/DataSetStep.h"

// The option windows' pictures in bmp/: "menu4.bmp" (510 x 410), the keyboard listing's
// panel with the sunk well of its two columns under their headings; "cityset.bmp" (590 x
// 420), the city settings with a well under each of its eight sliders, and their thumb
// "slidcity.bmp" (26 x 12); "sound.bmp" (460 x 395), the sound options, with the station
// slider's dial "radiotv.bmp" (46 x 188) and needle "station.bmp" (46 x 10); "render.bmp"
// (540 x 390), the graphics options, with the fog slider's thumb "rendscrl.bmp" and the
// preview's pictures (see GraphicsPreviewImages.h).
void AddOptionWindowImageSteps(std::vector<DataSetStep>& steps);
