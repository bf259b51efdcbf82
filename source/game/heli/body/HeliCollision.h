#pragma once
#include <cstdint>

struct HeliRec;

// What a hit of the kind (a hit code of the dispatch) costs the helicopter: debris a quarter
// of the building damage D, missiles and other heavy hits 4 D, bullets and thrown things D,
// burning debris D / 8; a laser (16) destroys it. The no-damage cheat blocks all but the laser.
void HeliCollision(HeliRec& heli, int32_t kind);

// Routes the dispatch's hits on helicopters (by the body's owner index, the model) to
// HeliCollision.
void RegisterHeliHitHandler();
