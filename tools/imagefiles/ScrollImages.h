#pragma once
#include "imagefiles/ControlImages.h"
#include "imagefiles/ControlStrip.h"

// The colours of a scroll bar's strip: its raised cells, the track's face with the
// groove's dark and light edges, and the arrows and grips.
struct ScrollColours {
  StripColours raised;
  uint8_t track = 0;
  uint8_t grooveDark = 0;
  uint8_t grooveLight = 0;
  uint8_t arrow = 0;
};

// The scroll bar's strip: twelve cells of 16 x 16 side by side: left arrow, pressed,
// thumb, track tile, right arrow, pressed, then up arrow, pressed, thumb, track tile,
// down arrow, pressed. Without colours, the toolkit's silver.
ControlImage ScrollStripImage();
ControlImage ScrollStripImage(const ScrollColours& colours);
// A slider's thumb: 10 x 20 across, 20 x 10 upright.
ControlImage SliderThumbImage(bool vertical);
// A slider's track: an opaque panel with a sunken slot along its middle, 192 x 32 across,
// 32 x 192 upright. Opaque, so a redrawn track covers the thumb's old place.
ControlImage SliderTrackImage(bool vertical);
// The city settings' slider thumb: 26 x 12, its grip across an upright track.
ControlImage CitySliderThumbImage();
