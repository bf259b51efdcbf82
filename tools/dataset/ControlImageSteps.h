#pragma once
#include <functional>
#include <string>
#include <vector>

#include "dataset/DataSetStep.h"
#include "imagefiles/ControlImages.h"

// The toolkit's control bitmaps in bmp/: "button.bmp" (disabled, up, pressed, 80 x 28
// each), "check.bmp" and "radio.bmp" (off and on disabled, off, on, 20 x 20 each); the
// sound options' lower button "sndbtn.bmp" (80 x 25) and the graphics options' check box
// beside its label "rendchk.bmp" (59 x 28).
void AddControlImageSteps(std::vector<DataSetStep>& steps);

// Writes the image as a bitmap file in the game's palette; false with the failure in error.
bool WriteControlImage(const ControlImage& image, const std::string& outputPath, std::string& error);

// A step writing one image drawn in code by the function.
DataSetStep DrawnImageStep(const std::string& file, std::function<ControlImage()> draw);
