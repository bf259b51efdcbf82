/*
 * Owns the hundred pool people as heap objects in a fixed array, made and freed together, and
 * looks people up by id or by their embedded engine object. Ids 0..99 index the array directly,
 * and the player's id goes to the avatar instead. A lookup by object walks the shared person list
 * and then cross-checks the match against the object's owner index.
 */
#include "X/Objects/pool/PeoplePool.h"

#include <array>
#include <memory>

#include "X/Objects/pool/YAvatar.h"
#include "X/Y/XAssert.h"

namespace {

std::array<std::unique_ptr<YObject>, kPoolSize> gPool;
bool gAllocated = false;

// The person whose embedded object it is, awake ones first; null when none.
YObject* SearchByObject(const dyobj* object) {
  YObject* asleep = nullptr;
  for (PersonRecord* p = FirstPerson(); p; p = p->nextPerson) {
    if (&p->object != object) continue;
    if (p->IsAwake()) return static_cast<YObject*>(p);
    // When only sleeping people match, the last one seen in the list is kept.
    asleep = static_cast<YObject*>(p);
  }
  return asleep;
}

}  // namespace

void AllocatePeoplePool(TreeSource* source) {
  // Freeing first lets a second allocation replace the whole pool; the old people's destructors
  // unlink them and take them off the person list.
  FreePeoplePool();
  for (int32_t id = 0; id < kPoolSize; ++id) {
    gPool[static_cast<std::size_t>(id)] = std::make_unique<YObject>(0, source, Vec3{}, static_cast<uint16_t>(id));
    // Each person is made with type 0 at the origin and then put to sleep, so its attributes start
    // from the sleeping state.
    gPool[static_cast<std::size_t>(id)]->gotosleep();
  }
  gAllocated = true;
}

void FreePeoplePool() {
  for (std::unique_ptr<YObject>& person : gPool) person.reset();
  gAllocated = false;
}

bool PeoplePoolAllocated() { return gAllocated; }

YObject* PoolPerson(int32_t id) {
  if (id < 0 || id >= kPoolSize) return nullptr;
  return gPool[static_cast<std::size_t>(id)].get();
}

YObject* FindPersonById(int32_t id) {
  if (id == kAvatarId) return TheAvatar();
  if (id < 0 || id >= kPoolSize) {
    X_ASSERT("can't find person with that id");
    return nullptr;
  }
  YObject* person = PoolPerson(id);
  if (!person) X_ASSERT("I thought all people were allocated");
  return person;
}

YObject* FindPersonByDyobj(const dyobj* object) {
  YObject* found = object ? SearchByObject(object) : nullptr;
  if (!found) {
    X_ASSERT("couldn't get person with that dyobj");
    return nullptr;
  }
  YObject* named = FindPersonById(object->ownerIndex);
  if (named != found) X_ASSERT("obj found by old method not found by user1 of dyn");
  return named;
}
