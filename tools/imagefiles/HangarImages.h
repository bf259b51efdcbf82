#pragma once
#include <vector>

#include "Drovane/files/HotSpot.h"
#include "imagefiles/ControlImages.h"

// The hangar's pictures, in the data set's palette.

// The panorama, 985 x 480: the hangar's floor, back wall, offices and ceiling, with each
// hot spot's object drawn inside its region's outline, by day (the doors open on a blue
// sky) or by night (a dark sky, dim floor and lit office windows).
ControlImage HangarPanoramaImage(const std::vector<HotSpot>& regions, bool day);
// The hangar's push buttons: disabled, up and pressed, 140 x 40 each, in the day's teal or
// the night's blue.
ControlImage HangarButtonImage(bool day);
