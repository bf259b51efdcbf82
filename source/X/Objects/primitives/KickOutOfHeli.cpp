/*
 * Sets a riding person down: it looks the person up, takes it off its master, lifts it to standing
 * height over the ground below and restarts its tree, returning 1 only when all of that happened.
 */
#include "X/Objects/primitives/KickOutOfHeli.h"

#include "X/Objects/person/PersonGroundHeight.h"
#include "X/Objects/person/PersonMaster.h"
#include "X/Objects/pool/PeoplePool.h"
#include "X/Y/XAssert.h"

namespace {

constexpr Fixedpoint kStandingHeight = 3 * kFixedOne;

}  // namespace

int32_t KickOutOfHeli(int32_t personId) {
  // Only the avatar id or an id the pool holds is looked up; any other id counts as not found.
  YObject* person = personId == kAvatarId || PoolPerson(personId) ? FindPersonById(personId) : nullptr;
  if (!person) {
    X_ASSERT("couldn't get person to kick out of heli");
    return 0;
  }
  if (person->IsVisible()) X_ASSERT("person to kick out of heli is already visible!");
  if (!person->master) return 0;
  if (!SetMasterObject(*person, nullptr) || person->master) X_ASSERT("couldn't set master object to 0");
  // Still riding (refused): it stays where it sits rather than standing in mid-air.
  if (person->master) return 0;
  Vec3& at = person->object.position;
  at.y = P3PersonGroundHeight(at.x, at.z) + kStandingHeight;
  person->restartTree();
  return 1;
}
