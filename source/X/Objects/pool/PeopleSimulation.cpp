/*
 * Drives all people once per game frame: the people clock decides whether this frame is a
 * simulation tick, and only ticks advance the phase counters that space out range checks,
 * passer-by budgeting and sound-channel updates. The viewer position is read once per tick and
 * shared by every person's range check.
 */
#include "X/Objects/pool/PeopleSimulation.h"

#include "X/Objects/person/PersonSoundChannels.h"
#include "X/Objects/placement/AmbientPlacement.h"
#include "X/Objects/placement/AmbientScan.h"
#include "X/Objects/placement/OutOfCameraRange.h"
#include "X/Objects/placement/PassersByBudget.h"
#include "X/Objects/placement/PeopleDetail.h"
#include "X/Objects/pool/PeopleClock.h"
#include "X/Objects/pool/PeoplePool.h"
#include "game/camera/Camera.h"
#include "game/world/WorldFrameTime.h"

PeoplePhases gPeoplePhases;

namespace {

constexpr int16_t kLastSoundPhase = 2;

void AdvancePhases() {
  // sleepCheck cycles through 0..levelA, so with level A at 3 the range checks and the top-up come
  // every fourth tick.
  if (++gPeoplePhases.sleepCheck > gPeopleDetail.levelA) gPeoplePhases.sleepCheck = 0;
  if (++gPeoplePhases.sound > kLastSoundPhase) gPeoplePhases.sound = 0;
}

void TickPerson(YObject& person, const ViewerInfo& viewer) {
  // Only ambient people are range-checked; this loop never puts any other person to sleep.
  const bool checked = gPeoplePhases.sleepCheck == 0 && person.Attr(kAttrAmbient);
  if (checked && OutOfCameraRange(person, viewer)) {
    person.sleepnow();
    return;
  }
  person.simanim();
}

}  // namespace

void SimulateAllPeople() {
  const bool tick = AdvancePeopleClock(gPeopleClock, FrameStep);
  AmbientScan();
  if (!tick) return;
  AdvancePhases();
  const ViewerInfo viewer = ViewerPosition();
  for (int32_t id = 0; id < kPoolSize; ++id) {
    YObject* person = PoolPerson(id);
    if (person && person->IsAwake()) TickPerson(*person, viewer);
  }
  if (gPeoplePhases.sleepCheck == 0) {
    SleepPassersByOverBudget(viewer);
    AmbientTopUp();
  }
  if (gPeoplePhases.sound == 0) UpdatePersonSoundChannels(viewer.tile.x, viewer.tile.y);
}
