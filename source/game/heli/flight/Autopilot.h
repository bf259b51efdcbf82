#pragma once
struct HeliRec;

// While the autopilot switch is on, the player's helicopter flies itself in place of the
// player's input: it climbs above the roofs, turns toward the current mission's place (else
// the start site), cruises there, comes down to land, and rests before the next target.
void AutopilotTick(HeliRec& heli);

// A restart (or a load) takes off at once toward the target of that moment.
void AutopilotReset();
