#pragma once

struct HeliRec;
struct dyobj;

// The rope under the player's helicopter: the hook at the body, a line of points down to the
// rope's end, and the water bucket or the rescue harness hanging there while it is out.

// Makes the rope's line (a polyline body of "Heli Ropestuff" points, hidden) in the
// dynamic-object arena; false when the arena cannot hold it.
bool CreateRopeLine();
// Forgets the line, before the arena that holds it goes.
void ForgetRopeLine();
// The line's object, or null before the world start made it.
dyobj* RopeLine();

// One tick of the rope: the winch steps its counter; for the player's helicopter the hook,
// the line, the end and the tool on it are placed under the body and shown while the rope
// is out, each in the cell under it.
void HeliRope(HeliRec& heli);
// Winds the rope up at once and stows both tools (the player leaves the helicopter).
void StowHeliTools(HeliRec& heli);
