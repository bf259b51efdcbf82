#pragma once

struct HeliRec;

// Holds the rates within the model's limits (adding the player's buffet), turns the heading
// by the yaw rate and rebuilds the body's orientation from the heading, the forward rate
// (the nose lowers as it speeds ahead) and the bank; a crashing helicopter tumbles instead.
void HeliLimits(HeliRec& heli);
