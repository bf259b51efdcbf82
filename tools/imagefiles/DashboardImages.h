#pragma once
#include "imagefiles/ControlImages.h"

// The dashboard's pictures, drawn to the dashboard's layout (screens/cockpit/DashboardLayout.h).
// The panel "dash6.bmp": a dark face with the fuel, altitude and airspeed dials whose
// scales follow the needles' sweeps, the money window, the points bar's well, the lamp
// sockets, the altitude digit's window and the spotlight's box with its four arrows.
ControlImage DashboardPanelImage();
// "damage.bmp": green, amber and red lamps, 15 x 14 each, round on the transparent index.
ControlImage DamageLampsImage();
// "fuelcolr.bmp": the fuel lamp off, amber and red, 12 x 7 each, one under the other.
ControlImage FuelLampImage();
// "managge.bmp": a full, a partial and an empty points cell, 5 x 13 each.
ControlImage PointsCellsImage();
// "altnumbr.bmp": digits 0 to 9 at a 9-pixel pitch and 0 again, 8 wide.
ControlImage AltitudeDigitsImage();
// "bootsqur.bmp": the grid the spotlight's mark moves over, 51 x 64, centred on the
// grid window's centre when the aim is at rest.
ControlImage SpotlightGridImage();
// "boot.bmp": the spotlight's mark, an oval on the transparent index, 27 x 11; its ink
// keeps two columns clear on each side so that it stays inside the box it is erased with.
ControlImage SpotlightMarkImage();
