#pragma once
#include <cstdint>

#include "pel3d/math/Vec3.h"

struct HeliRec;

// The spotlight under the helicopter's nose. Its two aims (horizontal to the right, vertical
// ahead) stay within -500.0..500.0; the lit spot lies 0.64 of each aim along the helicopter's
// right and forward directions from the body.

constexpr Fixedpoint kSpotlightAimLimit = 500 * kFixedOne;

// "Spotlight Up" and "Down" move the vertical aim, "Left" and "Right" the horizontal one, by
// 250.0 a second each.
void HeliSpotlightMove(HeliRec& heli);
// Where the spot lies on the level of the body.
Vec3 SpotlightPoint(const HeliRec& heli);
// The cell (x, y) that the player's helicopter's spotlight lights, which the people compare
// with their own; (-1, -1) without a current helicopter.
void GetSpotlightAim(int32_t& x, int32_t& y);
// Places the spot on the top height at the spot point: shown, in its cell, for the player's
// helicopter by night while its rotor blurs; hidden otherwise.
void HeliSpotlight(HeliRec& heli);
