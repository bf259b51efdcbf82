#include "X/Objects/person/PersonMakesWay.h"

#include "X/Objects/missions/MissionKinds.h"
#include "X/Objects/person/PersonMove.h"
#include "X/Objects/person/PersonRecord.h"

namespace {

constexpr int32_t kRiotKind = 3;

// Only those who stand about with nothing tied to the spot they stand on make way.
bool MakesWay(const PersonRecord& person) {
  if (!person.IsAwake() || person.IsAvatar() || person.master) return false;
  const int32_t kind = person.Attr(kAttrMissionKind);
  return kind == kAmbientKind || kind == kRiotKind;
}

}  // namespace

bool StepAsideForVehicle(PersonRecord& person, const Vec3& offset) {
  if (!MakesWay(person)) return false;
  return PersonMove(person, offset, kMoveFree, nullptr).result == kMoveDone;
}
