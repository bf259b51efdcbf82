#pragma once
#include "imagefiles/ControlImages.h"

// The passenger drawer's pictures, drawn to its layout (screens/cockpit/PassengerSeatLayout.h).
// "seatwin2.bmp": the drawer's face with four rows of five seat wells and the open and
// close arrows at its top right.
ControlImage SeatPanelImage();
// "people1.bmp": on the transparent index, the empty seat in column 0 and the figures of
// kinds 0 to 10 in columns 1 to 11, each dressed in its own colours; rows the states:
// seated, seated waving, and held in the air.
ControlImage PeopleFiguresImage();
