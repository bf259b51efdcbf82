/*
 * Gives a person a mission kind by setting its attributes from the kind tables. It also turns the
 * update codes sent by a person's behaviour tree into world events that are reported. Kind changes
 * are accepted only for sleeping persons, and updates only for awake ones with a real mission id.
 * Anything else is refused with a report and nothing changes.
 */
#include "X/Objects/PersonMission.h"

#include "X/Objects/MissionKinds.h"
#include "X/Y/XAssert.h"
#include "game/missions/MissionServices.h"
#include "game/missions/WorldEvent.h"

namespace {

constexpr int16_t kTotedFace = 10;

// Maps mission kinds 1 to 4 to the event kind that finishes each one; kinds 1 and 2 finish alike,
// and any other kind gives -1.
int32_t FinishKind(int32_t missionKind) {
  switch (missionKind) {
    case 1:
    case 2:
      return 16;
    case 3:
      return 21;
    case 4:
      return 17;
    default:
      X_ASSERT("unknown what to do to finish this mission");
      return -1;
  }
}

// The event of an update code, with the place and amount the codes ask for; kind -1 when the
// code has none.
WorldEvent EventOfUpdate(const PersonRecord& person, int32_t code, int32_t missionId) {
  WorldEvent event;
  event.missionId = missionId;
  // An amount of -1 marks a refused code, and UpdateMission then reports nothing.
  event.amount = 1;
  // Events about the person itself are placed at its cell with amount 0.
  const auto atPerson = [&](uint32_t kind) {
    event.kind = kind;
    event.x = person.cellX;
    event.y = person.cellY;
    event.amount = 0;
  };
  switch (code) {
    case 0:
    case 8:
      event.kind = 19;
      break;
    // A kind with no finishing event turns the whole update into a refusal.
    case 1: {
      const int32_t kind = FinishKind(person.Attr(kAttrMissionKind));
      if (kind < 0) event.amount = -1;
      event.kind = static_cast<uint32_t>(kind < 0 ? 0 : kind);
      break;
    }
    case 2:
      atPerson(30);
      break;
    case 4:
      event.kind = 20;
      break;
    case 5:
      event.kind = 21;
      break;
    case 6:
      atPerson(0);
      break;
    case 7:
      event.kind = 18;
      break;
    case 9:
      event.kind = 37;
      break;
    // Code 3 and any code outside 0 to 9 land here.
    default:
      X_ASSERT("bad update parameter in tree");
      event.amount = -1;
  }
  return event;
}

}  // namespace

void SetMissionType(PersonRecord& person, int32_t kind) {
  if (person.IsAwake()) {
    X_ASSERT("use changemissionType to change person's mission when he's awake");
    return;
  }
  ApplyMissionKind(person, kind);
}

void ApplyMissionKind(PersonRecord& person, int32_t kind) {
  // Every kind starts visible with no start spot; the root tree and kind flag come from the kind
  // table, which falls back to ambient values for an unknown kind.
  person.SetAttr(kAttrVisible, 1);
  person.SetAttr(kAttrKindFlag, KindFlagOfKind(kind));
  person.SetAttr(kAttrMissionKind, kind);
  person.SetAttr(kAttrRootTree, RootTreeOfKind(kind));
  person.SetAttr(kAttrStartSpot, -1);
  const bool ambient = kind == kAmbientKind;
  // The ambient and mission flags are always opposite; an ambient person also loses its mission id
  // and its riot and road-only flags.
  if (ambient) {
    person.missionId = -1;
    person.SetAttr(kAttrRiot, 0);
    person.SetAttr(kAttrRoadOnly, 0);
  }
  person.SetAttr(kAttrAmbient, ambient ? 1 : 0);
  person.SetAttr(kAttrMission, ambient ? 0 : 1);
  // Transport persons take the toted face.
  if (kind == kTransportKind) person.face = kTotedFace;
}

// A mission may end, and its person fall asleep, while a tree is still on its way to the
// report: the report is refused.
bool UpdateMission(PersonRecord& person, int32_t code, int32_t missionId) {
  if (!person.IsAwake()) {
    X_REFUSE("whoops--no mission in update mission");
    return false;
  }
  if (missionId == MID_NOMISSION) {
    X_REFUSE("id is no mission in update mission");
    return false;
  }
  const WorldEvent event = EventOfUpdate(person, code, missionId);
  if (event.amount < 0) return false;
  ReportEvent(event);
  return true;
}
