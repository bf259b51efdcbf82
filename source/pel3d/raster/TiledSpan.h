#pragma once
#include <cstdint>

#include "pel3d/files/Bitmap.h"

// The texel walk of the tiled fills. The position is one packed index, row x 256 + column,
// with u's and v's fractions beside it; the wrap mask folds the index into the tile before
// every fetch, so u and v may run without bound. Row and column share one addition: a
// column below 0 borrows from the row, one past 255 carries into it.
//
// The index and u's fraction share one word, the index in its upper 16 bits (all a wrap
// mask keeps), so that u's carry reaches the column with the same addition; v's fraction
// sits in the upper 16 bits of a word of its own, whose carry out moves the index a row on.
struct TiledWalk {
  uint32_t position = 0;  // index << 16 | u's fraction
  uint32_t vFraction = 0;  // v's fraction << 16
  uint32_t positionStep = 0;  // (whole rows x 256 + whole columns + column bias) << 16 | u's fraction step
  uint32_t vFractionStep = 0;  // v's fraction step << 16
};

// The walk from (u, v) by (du, dv) per pixel, all 16.16 texels. The column bias is added to
// every step: a whole tile width keeps a leftward step of up to one tile from borrowing.
inline TiledWalk StartTiledWalk(int32_t u, int32_t v, int32_t du, int32_t dv, uint32_t columnBias = 0) {
  const uint32_t index = (static_cast<uint32_t>(v >> 16) << 8) + (static_cast<uint32_t>(u >> 16) & 0xFF);
  const uint32_t step = (static_cast<uint32_t>(dv >> 16) << 8) + static_cast<uint32_t>(du >> 16) + columnBias;
  TiledWalk walk;
  walk.position = (index << 16) | (static_cast<uint32_t>(u) & 0xFFFF);
  walk.vFraction = static_cast<uint32_t>(v) << 16;
  walk.positionStep = (step << 16) | (static_cast<uint32_t>(du) & 0xFFFF);
  walk.vFractionStep = static_cast<uint32_t>(dv) << 16;
  return walk;
}

// A tile record the fills can read: a texel pointer and one of the three wrap masks, so a
// masked index never leaves the tile's 256 x 256 texture.
bool UsableTile(const TileRecord* tile);

// The column bias of a tile: its width.
inline uint32_t TileColumnBias(const TileRecord& tile) { return (tile.wrapMask & 0xFF) + 1; }

// Writes a texel unchanged.
struct CopyTexel {
  void operator()(uint8_t& pixel, uint8_t texel) const { pixel = texel; }
};

// A walk in registers: each pixel's texel index, then the step to the next. v's fraction
// runs one pixel ahead, so each pixel's whole step, its row carry included, is ready before
// the position needs it: the position then waits on one addition and the mask per pixel.
// The step is chosen, not summed, which costs fewer instructions.
class TiledCursor {
public:
  TiledCursor(const TiledWalk& walk, const TileRecord& tile)
      : mKeep((tile.wrapMask << 16) | 0xFFFF),
        mPositionStep(walk.positionStep),
        mRowCarryStep(walk.positionStep + 0x1000000),
        mVFractionStep(walk.vFractionStep),
        mPosition(walk.position),
        mVFraction(walk.vFraction + walk.vFractionStep),
        mStep(NextStep()) {}

  uint32_t Index() {
    mPosition &= mKeep;
    return mPosition >> 16;
  }
  void Advance() {
    mPosition += mStep;
    mVFraction += mVFractionStep;
    mStep = NextStep();
  }
  // Leaves the walk where the cursor stands.
  void StoreIn(TiledWalk& walk) const {
    walk.position = mPosition;
    walk.vFraction = mVFraction - mVFractionStep;
  }

private:
  // The step with the row that v's fraction carries into, when it carries.
  uint32_t NextStep() const { return mVFraction < mVFractionStep ? mRowCarryStep : mPositionStep; }

  // Copies, which the pixel writes (bytes that may alias anything) cannot change.
  uint32_t mKeep;
  uint32_t mPositionStep;
  uint32_t mRowCarryStep;
  uint32_t mVFractionStep;
  uint32_t mPosition;
  uint32_t mVFraction;
  uint32_t mStep;
};

// Calls write(pixel, texel) for the count pixels from out on, leaving the walk after them.
template <class Write>
inline void WalkTiledSpan(TiledWalk& walk, const TileRecord& tile, uint8_t* out, int32_t count, Write& write) {
  const uint8_t* texels = tile.texels;
  TiledCursor cursor(walk, tile);
#pragma GCC unroll 4
  for (int32_t i = 0; i < count; ++i) {
    write(out[i], texels[cursor.Index()]);
    cursor.Advance();
  }
  cursor.StoreIn(walk);
}
