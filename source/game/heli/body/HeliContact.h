#pragma once

struct HeliRec;

// Contact with the ground, the water and the buildings in flight: hit points lost, a splash,
// dust or a flash, a sound, and the rates kicked or thrown back from the roof.
void HeliContact(HeliRec& heli);
