#pragma once
#include "imagefiles/ControlImages.h"

// The radar panel's pictures, drawn to its layout (screens/cockpit/MapPanelLayout.h).
// "dash5.bmp": the face with the frame round the radar map's place, six button sockets
// and the mission name's box.
ControlImage RadarPanelImage();
// "mapbttn.bmp": the six button faces (zoom out, zoom in, previous and next mission, the
// two toggles), up on the left half and pressed or on 32 pixels to the right.
ControlImage MapButtonsImage();
