#pragma once
#include <cstdint>

#include "platform/window/WindowMessages.h"

// Where a career city's clip is drawn: the screen's full width, the clip's proportions kept,
// centred from top to bottom, with the top and bottom rows rounded down to even rows. False
// for a clip without a width or a height, which cannot be scaled.
bool CareerVideoRect(int32_t videoWidth, int32_t videoHeight, int32_t screenWidth, int32_t screenHeight,
                     platform::Rect& rect);
