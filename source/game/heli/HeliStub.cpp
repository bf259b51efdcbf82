#include "game/heli/HeliStub.h"

#include "pel3d/draw/RasterRoutines.h"

void HeliStub(const DrawBlock&) {}

void BindHeliStub() { BindRasterRoutine(RasterId::kHeliStub, HeliStub); }
