#pragma once
#include <algorithm>
#include <cstdint>

#include "pel3d/bodies/ScreenVertex.h"
#include "pel3d/math/ExactQuotient.h"
#include "pel3d/math/Wrap32.h"
#include "pel3d/raster/ChainPoint.h"

// u and v along one edge, perspective-correct on every row. With s the screen-space
// fraction of the way from the upper vertex a to the lower vertex b, the fraction of the
// way in the face's own space is t = P / Q, P = s a.z and Q = b.z + s (a.z - b.z); P and Q
// are linear in the row, so they are stepped by addition and cost one division per row.
class CorrectedEdge {
public:
  // Starts the edge from a to b, which covers rows rows (at least 1) from a's row on: the
  // chain takes a's own u and v.
  void SetUp(const ScreenVertex& a, const ScreenVertex& b, int32_t rows, ChainPoint& at);
  // Moves to the top of the next row and sets the chain's u and v there. Inline: it runs
  // on every row of both chains.
  void Step(ChainPoint& at) {
    mP = wrap32::Add(mP, mPStep);
    mQ = wrap32::Add(mQ, mQStep);
    // Q lies between the two depths for positive depths; a face with a depth of 0 or less
    // (never handed over by the face processing) keeps its coordinates.
    if (mQ <= 0) return;
    // t stays within the edge, so u and v stay between the edge's own, inside the bitmap.
    const int64_t t = std::clamp<int64_t>(ExactQuotient(int64_t{mP} << 16, mQ), 0, kWholeEdge);
    at.u = wrap32::Low(mUBase + ((int64_t{mUExtent} * t) >> 16));
    at.v = wrap32::Low(mVBase + ((int64_t{mVExtent} * t) >> 16));
  }

private:
  static constexpr int64_t kWholeEdge = 65536;  // t = 1.0

  int32_t mUBase = 0;
  int32_t mVBase = 0;
  int32_t mUExtent = 0;
  int32_t mVExtent = 0;
  int32_t mP = 0;
  int32_t mQ = 0;
  int32_t mPStep = 0;
  int32_t mQStep = 0;
};
