#pragma once
#include <cstdint>

#include "X/Objects/pool/YObject.h"

class TreeSource;
struct dyobj;

// The city's 100 people (ids 0 to 99), made asleep when the people start and kept until they
// end; waking and sleeping never allocate.
constexpr int32_t kPoolSize = 100;

// Makes the 100 people, asleep, reading their trees from the source (P3PersonAllocatePool).
void AllocatePeoplePool(TreeSource* source);
void FreePeoplePool();
bool PeoplePoolAllocated();

// The pool person of the id; null outside 0..99 or before the pool is made.
YObject* PoolPerson(int32_t id);
// The pool person or the player's person of the id: "can't find person with that id" for any
// other id, "I thought all people were allocated" for an empty slot (null either way).
YObject* FindPersonById(int32_t id);
// The person whose embedded object it is, searching awake people first (YObject::FindByDyobj):
// "couldn't get person with that dyobj" when none, "obj found by old method not found by user1
// of dyn" when the object's owner id names another; returns the person the owner id names.
YObject* FindPersonByDyobj(const dyobj* object);
