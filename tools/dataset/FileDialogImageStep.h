#pragma once
#include <vector>

#include "dataset/DataSetStep.h"

// The file dialog's bitmaps in bmp/: the dialog "filedlg.bmp" (440 x 340) with sunk wells
// for its title and folder, its list and its name field, and the wide push button of its
// filter "filedlgb.bmp" (three frames of 290 x 28).
void AddFileDialogImageSteps(std::vector<DataSetStep>& steps);
