#pragma once
#include "imagefiles/ControlImages.h"

// The hangar's pictures, in the data set's palette.

// The hangar's push buttons: disabled, up and pressed, 140 x 40 each, in the day's teal or
// the night's blue.
ControlImage HangarButtonImage(bool day);
