#pragma once

struct HeliRec;

// Smoke of a crashing or damaged helicopter, and the damage warning sound.
void HeliCrash(HeliRec& heli);
// The crash's impact when its trajectory has come down: flashes, debris and the crash sound.
void HeliCrashImpact(HeliRec& heli);
