#pragma once

struct HeliModel;
struct HeliRec;
struct dyobj;

// A helicopter slow and level enough over a landable surface touches down on it, repaired;
// a landed one with the climb commanded takes off once its rotor is fast enough.
void HeliTouchdown(HeliRec& heli, const HeliModel& model, dyobj& body);
