#pragma once
#include "Drovane/files/HotSpot.h"
#include "dataset/ShadedPainter.h"

// Draws the thing a hangar hot spot names inside its region, by its id: the books and the
// bookshelf, the car, the mug, the aeroplane, the Twin 212, the doors, the windows, the
// ceiling, the toolchest, the power cart, the drums of waste, the certificates, the hose,
// the note, the desk and the way out. By night the windows and lamps are lit.
void DrawHangarThing(ShadedPainter& painter, const HotSpot& region, bool day);
