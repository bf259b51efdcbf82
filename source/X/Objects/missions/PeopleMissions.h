#pragma once
#include <cstdint>

#include "X/Objects/pool/YObject.h"

// People on missions: starting a sleeping person on a mission kind with its root tree,
// taking it off again, and taking a mission's people out of the world.

// P3PersonStartMission: the first sleeping pool person started by StartMissionPerson; its id,
// or -1 when no person is free or the start fails (the person then stays asleep, ambient).
int32_t StartPersonMission(int32_t bodyType, int32_t kind, int32_t cellX, int32_t cellY, int32_t missionId,
                           dyobj* onTopOf, const Vec3* place);

// YObject::startmission (body type or -1, kind 0-13, cell or -1, -1, mission id, what the
// person starts on or beside, a place or null): the kind, mission id and body, the place by
// kind, then awake on the kind's root tree. A vehicle passed as `onTopOf` becomes the
// person's starting car (attribute 24 = its slot); a boat or an engine is ridden. False,
// reported, for an awake person, a bad cell or the parameters a kind refuses; false quietly
// when no place was found.
bool StartMissionPerson(YObject& person, int32_t bodyType, int32_t kind, int32_t cellX, int32_t cellY,
                        int32_t missionId, dyobj* onTopOf, const Vec3* place);

// YObject::stopmission: an awake mission person becomes an ambient one on the ambient root.
void StopMission(YObject& person);

// killmissionpeople: the mission's capsized-boat people still riding something other than
// the player's helicopter or its harness are taken off, put to sleep and reported lost.
void KillMissionPeople(int32_t missionId);

// The people of a canceled mission are let go and report to it no more: one riding something
// (the helicopter's cabin, its harness, the player's arms) starts the set-down tree, which
// gets it off where its master is low or at the helicopter's next landing, then takes it off
// the mission; the others become ambient at once. Their seats are free again.
void ReleaseMissionPeople(int32_t missionId);
// The crew a vehicle let out (its auto slot), still on foot, stop their mission and walk on
// as ambient people, forgetting the vehicle: it has left without them, and their tree would
// walk back to it for good.
void ReleaseCrew(int32_t vehicleSlot);
