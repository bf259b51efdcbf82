#pragma once

struct FireObject;

// Puts the live flame out: takes it off its cell, reports it, and when it was its cell's
// last frees the burning cell and reports the building: destroyed (and collapsed) when the
// flame burnt out, saved when water doused it.
void PutOutFire(FireObject& fire, bool doused);
