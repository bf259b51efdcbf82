/*
 * Runs every live flame once a frame. Each flame's burn timer falls by the smoothed frame step.
 * While time remains, the flame regains strength, puffs smoke and may spread to a neighbour. When
 * the time runs out, it climbs a floor on the same wall, or goes out through PutOutFire when no
 * floors are left or there is no building. The sound is aimed at the fire nearest the viewer's
 * cell.
 */
#include "game/fire/FireTick.h"

#include <algorithm>

#include "Drovane/base/GameRandom.h"
#include "game/city/CellMap.h"
#include "game/fire/FireEvents.h"
#include "game/fire/FireIgnition.h"
#include "game/fire/FireOut.h"
#include "game/fire/FireParms.h"
#include "game/fire/FireSound.h"
#include "game/fire/FireTable.h"
#include "game/fire/FireWalls.h"
#include "game/effects/Puffs.h"
#include "game/world/ViewerCell.h"
#include "game/world/WorldFrameTime.h"
#include "pel3d/math/VectorMath.h"

namespace {

constexpr int32_t kFarAway = 32000;
constexpr int32_t kNeighbours[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
constexpr int32_t kSmokePuff = 1;
constexpr Fixedpoint kSmokeInterval = kFixedOne / 2;

// While its time on a floor lasts, the flame gathers strength back and gives off smoke.
void BurnStep(FireObject& fire) {
  const int32_t full = FireStartStrength();
  // Strength grows back by one frame step each frame, capped at the starting strength, so water
  // that does not finish a flame is undone over time.
  if (fire.strength < full) fire.strength = std::min(full, fire.strength + FrameStep);
  fire.smokeTimer -= FrameStep;
  if (fire.smokeTimer > 0) return;
  fire.smokeTimer = kSmokeInterval;
  // The puff rises from the flame's top: its world height plus the body's height.
  AddPuff(fire.cellX, fire.cellY, {fire.world.x, fire.world.y + fire.topHeight, fire.world.z}, kSmokePuff);
}

void SpreadClock(FireObject& fire) {
  fire.spreadClock += FrameStep;
  if (fire.spreadClock <= FireSpreadLimit()) return;
  fire.spreadClock = 0;
  // Once the interval passes, the clock restarts and a spread happens on one roll in
  // FireSpreadOdds.
  if (GameRand() % FireSpreadOdds() == 0) SpreadFire(fire);
}

// Up one floor on its own side of the wall, burning anew; no wall there: no more floors.
void Climb(FireObject& fire) {
  const uint32_t side = fire.flags & kFireSides;
  // A Z-side flame keeps its x along the wall, and an X-side flame keeps its z.
  const Fixedpoint along = (side & (kFireSideMinusZ | kFireSidePlusZ)) ? fire.relative.x : fire.relative.z;
  Vec3 next;
  if (!FindWallPlace(fire.building, side, along, fire.relative.y + fire.stepHeight, next)) {
    // With no face one step up the floors end, so the next frame puts the flame out.
    fire.floorsLeft = 0;
    return;
  }
  --fire.floorsLeft;
  fire.strength = FireStartStrength();
  fire.burnTimer = FireBurnTime();
  PlaceFlame(fire, next);
}

void StepFire(FireObject& fire) {
  fire.burnTimer -= SmoothFrameStep;
  // Once the timer is below one fixed-point unit, the floor's time is over.
  if (fire.burnTimer >= 1) {
    BurnStep(fire);
    SpreadClock(fire);
  } else if (fire.floorsLeft > 0 && fire.building) {
    Climb(fire);
  } else {
    PutOutFire(fire, false);
  }
}

}  // namespace

void SpreadFire(const FireObject& fire) {
  // One random neighbour is tried per call; a neighbour that is burning or cannot burn is not
  // swapped for another.
  const int32_t* step = kNeighbours[GameRand() % 4];
  const int32_t x = fire.cellX + step[0], y = fire.cellY + step[1];
  if (!IsFlammableTile(x, y) || BuildingBurningFlag(x, y)) return;
  const cell_info* cell = CellOfTile(x, y);
  if (!cell || !cell->staticObjects) return;
  if (IgniteBuilding(nullptr, x, y, fire.missionId, 0) > 0)
    ReportFireEvent(WorldEventKind::kFireSpread, fire.missionId, x, y);
}

void FireTick() {
  if (FireCount() <= 0) {
    UpdateFireSound(false, kFarAway, {});
    return;
  }
  const Vec3 listener{ViewerCell.x, ViewerCell.y, 0};
  int32_t nearest = kFarAway;
  Vec3 place;
  for (FireObject& fire : FireTable) {
    if (!(fire.flags & kFireLive)) continue;
    // Distance is measured before StepFire, which may put this flame out; the flame still counts
    // for the sound this frame.
    const int32_t distance = CellDistance2D({fire.cellX, fire.cellY, 0}, listener);
    if (distance < nearest) {
      nearest = distance;
      place = fire.world;
    }
    StepFire(fire);
  }
  UpdateFireSound(FireCount() > 0, nearest, place);
}
