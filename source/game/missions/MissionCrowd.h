#pragma once
#include <cstdint>

#include "pel3d/math/FixedPoint.h"

struct MissionRec;

// The people a mission places itself, how it counts them and how long it waits for them.

// The people's mission kinds the missions start: stranded on a burning roof, rioting, a
// passenger to take somewhere, a victim to fly to the hospital.
constexpr int32_t kKindOnRoof = 2;
constexpr int32_t kKindRioter = 3;
constexpr int32_t kKindPassenger = 4;
constexpr int32_t kKindVictim = 6;

// Starts one person of the kind for the mission at the tile; whether the tile took one.
bool StartMissionPersonAt(int32_t kind, int32_t missionId, int32_t tileX, int32_t tileY);
// Starts up to `wanted` people of the kind for the mission at the tile and, once it takes no
// more, at the tiles of the two rings around it; the number started.
// With `rings`, out to that many rings instead.
int32_t StartMissionPeopleNear(int32_t kind, int32_t missionId, int32_t tileX, int32_t tileY, int32_t wanted,
                               int32_t rings = 2);
// Tells the mission how many people it placed (kPeoplePlaced, without an award).
void ReportMissionPeople(const MissionRec& mission, int32_t count);
// The people the mission placed itself (kPeoplePlaced's counter).
int32_t MissionPeople(const MissionRec& mission);
// A mission called off lets its people go: bound to a mission that is gone, those in the street
// would wait for good and those aboard the helicopter keep their seats; rioters walk on as
// passers-by.
void ReleaseMissionCrowd(MissionRec& mission);
// Whether the people accounted for reach the people to account for, of whom there are some.
bool ReachesPeople(int32_t accounted, int32_t people);

// Whether the mission ran out of time: still delayed 600 s after its start, or running
// longer than `limit` (its clock starts again when it becomes active). No limit: 0.
bool MissionTimedOut(const MissionRec& mission, Fixedpoint limit);
