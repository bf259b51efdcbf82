#pragma once
#include <vector>

#include "dataset/DataSetStep.h"

// The flight instruments' pictures in bmp/: the dashboard "dash6.bmp" with its lamps
// "damage.bmp" and "fuelcolr.bmp", points cells "managge.bmp", altitude digits
// "altnumbr.bmp" and spotlight pictures "bootsqur.bmp" and "boot.bmp"; the compass and
// radio panel "dash4.bmp" and its strip "compass1.bmp"; the passenger drawer "seatwin2.bmp"
// and its figures "people1.bmp"; the radar panel "dash5.bmp" and its buttons "mapbttn.bmp";
// the equipment panels "flap0.bmp" to "flap3.bmp", their faces "flapbtn0.bmp" to
// "flapbtn2.bmp" and water cells "watergge.bmp"; the pop-up menu's tiles "pb1_20.bmp".
void AddCockpitImageSteps(std::vector<DataSetStep>& steps);
