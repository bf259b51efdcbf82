#pragma once
#include <cstdint>

// Level crossings: road pieces the train runs over. The train has right of way there: a car
// waits before a crossing while the train is on it or coming near, and never stops on one.

// Whether the tile id is a road piece that is also a rail piece of the train.
bool IsLevelCrossingId(uint32_t id);
// Whether the tile (x, y) is a level crossing.
bool IsLevelCrossingTile(int x, int y);
// Whether a car of the train stands within the reach of the crossing tile (x, y) (in tiles,
// either way), so that no car may drive onto it now.
bool TrainNearCrossing(int x, int y);
