#pragma once
#include "imagefiles/ControlImages.h"

// The compass and radio panel's pictures, drawn to its layout (screens/cockpit/CompassLayout.h).
// The panel "dash4.bmp": the station scale and the volume scale with their marker tracks
// in the track colour, and the framed window the compass strip shows through.
ControlImage CompassPanelImage();
// "compass1.bmp": 160 x 16 at 3 degrees a pixel; the mark of heading d stands at column
// (d / 3 + 20) mod 120 and again 120 columns on, so the centre of a 40-column window
// starting at column c reads heading 3c. Ticks every 15 degrees, N, E, S and W over theirs.
ControlImage CompassStripImage();
