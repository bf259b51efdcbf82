#include "X/Objects/missions/PersonMission.h"

#include <optional>

#include "X/Objects/missions/MissionKinds.h"
#include "X/Y/XAssert.h"
#include "game/missions/MissionServices.h"
#include "game/missions/WorldEvent.h"

namespace {

constexpr int16_t kTotedFace = 10;

// The kind a finished mission person reports, by its mission kind; none for a kind that
// cannot finish.
std::optional<WorldEventKind> FinishKind(int32_t missionKind) {
  switch (missionKind) {
    case 1:
    case 2:
      return WorldEventKind::kPersonRescued;
    case 3:
      return WorldEventKind::kRioterGaveUp;
    case 4:
      return WorldEventKind::kPersonTransported;
    default:
      X_ASSERT("unknown what to do to finish this mission");
      return std::nullopt;
  }
}

// The event of an update code, with the place and amount the codes ask for; amount -1 when the
// code has none.
WorldEvent EventOfUpdate(const PersonRecord& person, int32_t code, int32_t missionId) {
  WorldEvent event;
  event.missionId = missionId;
  event.amount = 1;
  const auto atPerson = [&](WorldEventKind kind) {
    event.kind = kind;
    event.x = person.cellX;
    event.y = person.cellY;
    event.amount = 0;
  };
  switch (code) {
    case 0:
    case 8:
      event.kind = WorldEventKind::kPersonPickedUp;
      break;
    case 1: {
      const std::optional<WorldEventKind> kind = FinishKind(person.Attr(kAttrMissionKind));
      if (!kind) event.amount = -1;
      event.kind = kind.value_or(WorldEventKind::kPlace);
      break;
    }
    case 2:
      atPerson(WorldEventKind::kThirdPlace);
      break;
    case 4:
      event.kind = WorldEventKind::kCriminalArrested;
      break;
    case 5:
      event.kind = WorldEventKind::kRioterGaveUp;
      break;
    case 6:
      atPerson(WorldEventKind::kPlace);
      break;
    case 7:
      event.kind = WorldEventKind::kPersonMedevaced;
      break;
    case 9:
      event.kind = WorldEventKind::kPersonNoted;
      break;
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
  person.SetAttr(kAttrVisible, 1);
  person.SetAttr(kAttrKindFlag, KindFlagOfKind(kind));
  person.SetAttr(kAttrMissionKind, kind);
  person.SetAttr(kAttrRootTree, RootTreeOfKind(kind));
  person.SetAttr(kAttrStartSpot, -1);
  const bool ambient = kind == kAmbientKind;
  if (ambient) {
    person.missionId = -1;
    person.SetAttr(kAttrRiot, 0);
    person.SetAttr(kAttrRoadOnly, 0);
  }
  person.SetAttr(kAttrAmbient, ambient ? 1 : 0);
  person.SetAttr(kAttrMission, ambient ? 0 : 1);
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
