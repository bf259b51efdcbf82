#pragma once

struct HeliRec;

// Spins the rotors up in flight and down on the ground or in a crash, turns the two rotor
// parts with the body and shows the blurred disc at speed.
void HeliRotor(HeliRec& heli);

// Puts the two rotor parts on the body as their matrices stand, without turning them, and
// hides the tail rotor of a model that has none.
void PlaceHeliRotors(HeliRec& heli);
