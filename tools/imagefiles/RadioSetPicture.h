#pragma once
#include "imagefiles/ControlImages.h"

// A wooden table radio, 280 x 170, over the transparent index: a handle, an aerial, a
// round speaker grille, a tuning window with its red needle and two knobs. The sound
// options show it beside the radio's controls.
constexpr int32_t kRadioSetWidth = 280;
constexpr int32_t kRadioSetHeight = 170;
ControlImage RadioSetPicture();
