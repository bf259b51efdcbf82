#include "X/Objects/person/PersonMakesWay.h"

#include "X/Objects/missions/MissionKinds.h"
#include "X/Objects/person/PersonMove.h"
#include "X/Objects/person/PersonRecord.h"

namespace {

constexpr int32_t kRiotKind = 3;
constexpr int32_t kMedevacKind = 4;

// Those who stand about with nothing tied to the spot they stand on make way, and so do those
// who wait in the road for the helicopter: the step to the kerb keeps them on their tile, and
// two of them in the lanes on either side of a service vehicle would hold it there until
// their mission ended.
bool MakesWay(const PersonRecord& person) {
  if (!person.IsAwake() || person.IsAvatar() || person.master) return false;
  const int32_t kind = person.Attr(kAttrMissionKind);
  return kind == kAmbientKind || kind == kRiotKind || kind == kMedevacKind || kind == kTransportKind;
}

}  // namespace

bool StepAsideForVehicle(PersonRecord& person, const Vec3& offset) {
  if (!MakesWay(person)) return false;
  return PersonMove(person, offset, kMoveFree, nullptr).result == kMoveDone;
}
