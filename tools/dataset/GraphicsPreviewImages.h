#pragma once
#include "imagefiles/ControlImages.h"

// The pictures of the graphics options' preview, drawn in the one palette: the sky strip
// (400 x 66, its clouds repeating every 200 columns so the scrolled strip wraps without a
// seam) or a plain grey one; the ground (200 x 60) and a building (60 x 72 on the
// transparent index), textured or flat, at full detail or in 2 x 2 blocks.
ControlImage PreviewSkyImage(bool clouds);
ControlImage PreviewGroundImage(bool high, bool textured);
ControlImage PreviewBuildingImage(bool high, bool textured);
