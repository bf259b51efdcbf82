#pragma once
#include <cstdint>

#include "X/Objects/person/PersonRecord.h"

// A person's part in the missions: its kind, and what it reports to the mission system.

// Sets the kind of a sleeping person ("use changemissionType to change person's mission when
// he's awake" otherwise): visible, the kind, its root tree and kind flag, no start spot;
// kind 0 also clears the mission id, the riot value and attribute 19 and marks the person
// ambient (attributes 20, 21 = 1, 0), any other kind a mission person (0, 1); kind 6 (the
// one the player totes) shows face 10.
void SetMissionType(PersonRecord& person, int32_t kind);
// The same settings for a person of any state; the caller keeps the awake counts right.
void ApplyMissionKind(PersonRecord& person, int32_t kind);

// Reports the update of the person's mission to the mission system as a world event of the
// update code's kind (the table of codes 0-9); false (reported) for a sleeper, a person
// without a mission or a code without an event.
bool UpdateMission(PersonRecord& person, int32_t code, int32_t missionId);
