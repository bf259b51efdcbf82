#pragma once
#include "Drovane/base/Arena.h"
#include "pel3d/draw/TerrainGrid.h"

// The terrain grid as it is before its first lay-out, with no arena yet, for the life of the
// object. The grid in use is set aside and put back afterwards; the arena the test's own
// lay-out created is destroyed.
class GridBeforeFirstLayOut {
public:
  GridBeforeFirstLayOut() : mSaved(gGrid) { gGrid = TerrainGrid{}; }
  ~GridBeforeFirstLayOut() {
    if (gGrid.arena >= 0) ArenaDestroy(gGrid.arena);
    gGrid = mSaved;
  }
  GridBeforeFirstLayOut(const GridBeforeFirstLayOut&) = delete;
  GridBeforeFirstLayOut& operator=(const GridBeforeFirstLayOut&) = delete;

private:
  TerrainGrid mSaved;
};
