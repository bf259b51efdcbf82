#pragma once
#include <vector>

#include "dataset/DataSetStep.h"

// The flight instruments' pictures in bmp/: the dashboard "dash6.bmp" with its lamps
// "damage.bmp" and "fuelcolr.bmp", points cells "managge.bmp", altitude digits
// "altnumbr.bmp" and spotlight pictures "bootsqur.bmp" and "boot.bmp"; the compass and
// radio panel "dash4.bmp" and its strip "compass1.bmp".
void AddCockpitImageSteps(std::vector<DataSetStep>& steps);
