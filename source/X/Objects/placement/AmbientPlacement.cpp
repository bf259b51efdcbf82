/*
 * Places passers-by and tops them up, each gated by a random draw whose odds follow
 * gPlacementScore, so a run of failed spiral searches makes further searches rarer.
 */
#include "X/Objects/placement/AmbientPlacement.h"

#include <algorithm>

#include "Drovane/base/GameRandom.h"
#include "X/Objects/missions/MissionKinds.h"
#include "X/Objects/missions/PeopleMissions.h"
#include "X/Objects/placement/AwakeCounts.h"
#include "X/Objects/placement/PeopleDetail.h"
#include "X/Objects/placement/PlacementSpiral.h"
#include "X/Objects/placement/SpotSearch.h"
#include "X/Objects/pool/FigureParms.h"
#include "X/Y/PeopleRandom.h"
#include "X/Y/XAssert.h"

int16_t gPlacementScore = kBestPlacementScore;

namespace {

constexpr int16_t kFoundRaise = 6;
constexpr int32_t kScoreRange = 13;
constexpr int32_t kPassingDraws = 3;
constexpr int32_t kTopUpTries = 30;

bool AmbientFull() { return gAwakeCounts.ambient >= gFigureParms.maxAmbientPeople; }

}  // namespace

bool PlacementDrawPasses() {
  // At score 12 the draw bound is 1, and at score 0 it is 13. The larger the bound, the rarer a
  // draw below 3.
  return Random(static_cast<uint16_t>(kScoreRange - gPlacementScore)) < kPassingDraws;
}

bool PlaceAmbientPerson(PersonRecord& person) {
  if (AmbientFull() || !PlacementDrawPasses()) return false;
  const ViewerInfo viewer = ViewerPosition();
  // The start cell is offset by a draw under the detail level, floored at 1 so the modulo never
  // divides by zero.
  const CellStep start = PlacementStartCell(viewer, GameRand() % std::max<int16_t>(gPeopleDetail.levelB, 1));
  for (const CellStep& step : PlacementSpiral()) {
    Vec3 spot;
    if (!CellTakesPerson(person, start.x + step.x, start.y + step.y, spot)) continue;
    SetCellToLocation(person, spot, 255, 255);
    gPlacementScore = static_cast<int16_t>(std::min<int32_t>(gPlacementScore + kFoundRaise, kBestPlacementScore));
    return true;
  }
  gPlacementScore = static_cast<int16_t>(std::max(gPlacementScore - 1, 0));
  return false;
}

void AmbientTopUp() {
  if (!PlacementDrawPasses()) return;
  for (int32_t tries = 0; tries < kTopUpTries && !AmbientFull(); ++tries) {
    const int16_t before = gAwakeCounts.ambient;
    if (StartPersonMission(-1, kAmbientKind, -1, -1, -1, nullptr, nullptr) < 0) continue;
    // Each successful start should raise the ambient count by exactly one; a miss is only
    // reported, and the loop goes on.
    if (gAwakeCounts.ambient != before + 1) X_ASSERT("ambient start didn't count one more ambient person");
  }
}
