/*
 * Splits the awake counts by each person's ambient attribute. That attribute must therefore not
 * change between CountAwake and CountAsleep, or the other count moves.
 */
#include "X/Objects/placement/AwakeCounts.h"

#include "X/Y/XAssert.h"

AwakeCounts gAwakeCounts;

namespace {

// The pool's 100 people and the player's person, who is counted too.
constexpr int32_t kMostAwake = 101;

int16_t& CountOf(const PersonRecord& person) {
  return person.Attr(kAttrAmbient) ? gAwakeCounts.ambient : gAwakeCounts.mission;
}

}  // namespace

void CountAwake(const PersonRecord& person) {
  // This is only reported; the count still rises.
  if (gAwakeCounts.mission + gAwakeCounts.ambient >= kMostAwake) X_ASSERT("how'd you wake up past the vod?");
  ++CountOf(person);
}

void CountAsleep(const PersonRecord& person) {
  int16_t& count = CountOf(person);
  if (count <= 0) {
    X_ASSERT("how did that happen???");
    return;
  }
  --count;
}
