#include "game/world/WorldTick.h"

#include "game/heli/MissionTick.h"
#include "game/world/FireTick.h"
#include "game/world/ViewGrid.h"
#include "game/world/WorldFrameTime.h"

void WorldTick() {
  AdvanceWorldClock();
  MissionTick();
  FireTick();
  // The visible cells: the grid follows the viewer before the frame draws it.
  CenterViewGrid();
}
