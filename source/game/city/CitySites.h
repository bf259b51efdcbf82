#pragma once
#include <vector>

#include "pel3d/math/FixedPoint.h"

struct CityArrays;

// A city tile; -1, -1 for none.
struct TileSite {
  int x = -1;
  int y = -1;
  bool operator==(const TileSite&) const = default;
};

// The places the city start finds, scanning x-major: where the player starts, the pad of
// the model-2 helicopter, the helipads and the middle of what is built.
struct CitySites {
  TileSite start;  // the first hangar apron, else the first helipad, else (64, 64)
  TileSite airBasePad;  // the first 119 tile, or none
  std::vector<TileSite> helipads;
  TileSite middle;  // the mean tile of the roads and buildings, or none in an empty city
};

extern CitySites gCitySites;

CitySites FindCitySites(const CityArrays& city);
// The first helipad whose cell holds no helicopter, else the start site.
TileSite FindFreeHelipad();
// The heading (16.16 tenths of a degree, clockwise from north) from the tile toward the
// middle of the city: a parked helicopter faces it, so that what the player sees first is
// the city. 0 (north) on the middle itself or in a city without one.
Fixedpoint HeadingToCityMiddle(TileSite from);
