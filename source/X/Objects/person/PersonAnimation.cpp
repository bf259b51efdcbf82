/*
 * Chooses a person's animation and sound from the speed class and the result of its last move.
 * Animate changes the animation only while the hands-free attribute is 1, and replaces the key for
 * the dog body. Sound plays only while sounds are on. SetPersonAnimation keeps the current frame
 * when the animation does not change. AdvanceAnimationFrame wraps the frame at the animation's
 * length.
 */
#include "X/Objects/person/PersonAnimation.h"

#include "X/Body/BodyLists.h"
#include "X/Objects/person/BodyTypes.h"
#include "X/Objects/person/PersonDirections.h"
#include "X/Objects/person/PersonMove.h"
#include "X/Objects/person/PersonSound.h"
#include "X/Y/PeopleRandom.h"

namespace {

// Speed class from which the run animation is used instead of the walk animation.
constexpr int32_t kRunClass = 7;
constexpr int32_t kGrunt = 8;
constexpr int32_t kWhoa = 9;
constexpr int32_t kAahNice = 12;
constexpr int32_t kHoHum = 3;
constexpr int32_t kGreetings[] = {10, 1, 4, 11, 2, 18, 6, 7};

bool IsDog(const PersonRecord& person) { return person.Attr(kAttrBodyType) == kRunnerBodyType; }

void Animate(PersonRecord& person, uint32_t key, bool moving) {
  if (person.Attr(kAttrHandsFree) != 1) return;
  // The "2DOG" body ignores the key asked for and uses its run or stand animation, chosen by
  // `moving`.
  if (IsDog(person)) key = moving ? FourCharCode("DgRn") : FourCharCode("DgSt");
  SetPersonAnimation(person, key);
}

void Sound(PersonRecord& person, int32_t code) {
  if (person.Attr(kAttrSoundsOn) == 1) PersonPlaySound(person, code, false);
}

void Greet(PersonRecord& person, const DrawObject* met) {
  if (met) {
    const Vec3& at = met->position;
    const Vec3& from = person.object.position;
    // The facing is turned toward the person met, by the 8-way direction between them.
    person.SetAttr(kAttrFacing, FacingToward(P3Direction8(at.x - from.x, at.z - from.z)));
  }
  // Random(5) gives 0..4: 0 and 1 choose "2Gab", 3 chooses "BowP", 2 and 4 choose "HipH".
  const uint16_t pose = Random(5);
  Animate(person, pose <= 1 ? FourCharCode("2Gab") : pose == 3 ? FourCharCode("BowP") : FourCharCode("HipH"), false);
  const uint16_t word = Random(9);
  // A word 0..7 picks a greeting; 8 picks kHoHum, so the greeting index never passes the table's
  // eight entries.
  Sound(person, word < 8 ? kGreetings[word] : kHoHum);
}

}  // namespace

bool SetPersonAnimation(PersonRecord& person, uint32_t key) {
  bPrivAnim* animation = GetPrivAnim(person.body, key);
  if (!animation) return false;
  // The frame is reset only on a real change, so a repeated key does not restart the animation.
  if (animation != person.animation) {
    person.animation = animation;
    person.SetAttr(kAttrAnimFrame, 0);
  }
  return true;
}

void PersonAnimationStep(PersonRecord& person, int32_t speedClass, int32_t moveResult, const DrawObject* met) {
  switch (moveResult) {
    case kMoveDone:
    case 8:
      if (speedClass == 0) {
        Animate(person, FourCharCode("NoMo"), false);
        // A person who stops while the footsteps sound is set plays code -1 in place of footsteps.
        if (person.Attr(kAttrSoundCode) == kFootsteps) Sound(person, -1);
      } else {
        Animate(person, speedClass >= kRunClass ? FourCharCode("1Run") : FourCharCode("1Wal"), true);
        Sound(person, kFootsteps);
      }
      break;
    case kMoveClimbUp:
      Animate(person, FourCharCode("FaCl"), false);
      Sound(person, kGrunt);
      break;
    case kMoveClimbDown:
    case kMoveOffMaster:
      Animate(person, FourCharCode("Whoa"), false);
      Sound(person, kWhoa);
      break;
    case kMoveMetPerson:
      Greet(person, met);
      break;
    case kMoveStill:
      if (speedClass == 0) Animate(person, FourCharCode("NoMo"), false);
      break;
    case kMoveReachedStackObject:
    case kMoveNotWalkable:
      Animate(person, FourCharCode("NoMo"), false);
      Sound(person, kAahNice);
      break;
    default:
      break;
  }
}

void AdvanceAnimationFrame(PersonRecord& person) {
  const int32_t frames = person.animation ? person.animation->FrameCount() : 0;
  const int32_t next = person.Attr(kAttrAnimFrame) + 1;
  // With no animation the frame count is 0, so the frame stays at 0.
  person.SetAttr(kAttrAnimFrame, next >= frames ? 0 : next);
}
