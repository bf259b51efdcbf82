#pragma once
#include <cstdint>

#include "X/Objects/person/PersonRecord.h"

// Moving a person by an offset: what stops it, what it meets, and the step that the walking
// primitives take in the facing direction.

enum MoveResult : int32_t {
  kMoveDone = 0,
  kMoveClimbUp = 1,  // the ground ahead rises more than the person climbs
  kMoveClimbDown = 2,
  kMoveClassRefused = 3,  // a class-bound person met a place it may not enter
  kMoveMetObject = 4,
  kMoveMetPerson = 5,
  kMoveOffMaster = 6,  // a rider would leave its master's footprint
  kMoveStill = 7,  // no offset at all
  kMoveReachedStackObject = 10,
  kMoveNotWalkable = 11,  // outside the city or into water
  kMoveOffRoad = 12,  // a road-only person would leave the road
};

// How a move goes: riding along with a master, or kept to the classes of the body type.
enum MoveMode : uint32_t {
  kMoveFree = 0,
  kMoveFollowMaster = 0x1,
  kMoveClassBound = 0x2,
  // Walking to an object: a blocked step turns to the free heading nearest the first, an
  // eighth to the right, an eighth to the left, two to the right and so on, so a wall
  // between the person and the object is walked along toward it, not away from it.
  kMoveNearestHeading = 0x4,
};

struct MoveOutcome {
  int32_t result = kMoveDone;
  DrawObject* met = nullptr;  // the object met, the stack object reached or the blocking one
  bool classChanged = false;
  int32_t newClass = 0;
};

// Moves the person by (dx, dy, dz); dy counts only when following a master (otherwise the
// person stands 3.0 above what is under it). The stack object is the one the person walks to.
MoveOutcome PersonMove(PersonRecord& person, const Vec3& offset, uint32_t mode, const DrawObject* stackObject);

// Whether a person may stand in the cell: inside the city and not on water.
bool IsWalkableCell(int32_t cellX, int32_t cellY);

// One step of pace attribute 18 in the facing direction; when blocked, a person with
// attribute 21 set turns an eighth and tries again, nine tries at most (with
// kMoveNearestHeading to either side of the first heading by turns). Results 0, 7, 8 and
// 10 end the tries.
MoveOutcome PersonStep(PersonRecord& person, uint32_t mode, const DrawObject* stackObject);
