#pragma once
#include <cstdint>

// The city's tiles ring by ring outward from one, each ring in a fixed order: the centre,
// then the square of tiles one away, two away, and so on. Tiles off the city are passed over.
class TileRings {
public:
  TileRings(int32_t centreX, int32_t centreY) : mCentreX(centreX), mCentreY(centreY) {}
  // The next tile of the walk; false once every ring that may touch the city is walked.
  bool Next(int32_t& x, int32_t& y);

private:
  bool TileOfRing(int32_t& x, int32_t& y) const;

  int32_t mCentreX;
  int32_t mCentreY;
  int32_t mRing = 0;
  int32_t mIndex = 0;
};
