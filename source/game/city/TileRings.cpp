/*
 * Walks square rings outward from a centre tile and yields only the tiles inside the city.
 */
#include "game/city/TileRings.h"

#include "game/city/CityArrays.h"

namespace {

// A ring this far out lies wholly off the city wherever its centre is.
constexpr int32_t kLastRing = 2 * kCitySize;

}  // namespace

bool TileRings::TileOfRing(int32_t& x, int32_t& y) const {
  const int32_t r = mRing;
  if (r == 0) {
    x = mCentreX, y = mCentreY;
    return mIndex == 0;
  }
  const int32_t side = 2 * r;
  if (mIndex >= 4 * side) return false;
  // Ring r has four edges of 2r tiles each, starting at the north-west corner. For r = 1 the walk
  // goes (-1,-1), (0,-1), (1,-1), (1,0), (1,1), (0,1), (-1,1), (-1,0) from the centre.
  const int32_t edge = mIndex / side, along = mIndex % side;
  const int32_t dx[4] = {-r + along, r, r - along, -r};
  const int32_t dy[4] = {-r, -r + along, r, r - along};
  x = mCentreX + dx[edge];
  y = mCentreY + dy[edge];
  return true;
}

bool TileRings::Next(int32_t& x, int32_t& y) {
  while (mRing <= kLastRing) {
    if (!TileOfRing(x, y)) {
      ++mRing;
      mIndex = 0;
      continue;
    }
    // The index advances before the bounds check, so a tile off the city is passed over and the
    // walk moves on.
    ++mIndex;
    if (x >= 0 && x < kCitySize && y >= 0 && y < kCitySize) return true;
  }
  return false;
}
