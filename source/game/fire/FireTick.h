#pragma once

// The fire's step of the world tick, once a frame: every live flame burns, climbs its wall
// a floor when its time on one runs out, spreads now and then, and goes out at the top;
// the sound follows the fire nearest the viewer.
void FireTick();

struct FireObject;
// Spreads from the fire to one of its cell's four neighbours, chosen at random, when that
// one can burn and does not.
void SpreadFire(const FireObject& fire);
