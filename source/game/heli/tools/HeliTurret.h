#pragma once

struct HeliRec;

// The weapons' rate of fire: a missile at most every 0.5 s, a gun bullet every 0.1 s; the
// water cannon and the tear gas may go every tick (the effects hold tear gas back with their
// own launch lock). An action that comes too soon is dropped for this tick.
void HeliTurret(HeliRec& heli);
