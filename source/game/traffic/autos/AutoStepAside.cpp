// A person standing in an auto's lane is asked to step over to the pavement on the kerb side.
#include <algorithm>

#include "game/people/PeopleServices.h"
#include "game/traffic/autos/Auto.h"
#include "game/world/WorldFrameTime.h"

namespace {

// From the lane's line to the pavement beyond the asphalt's edge.
constexpr Fixedpoint kLaneToPavement = 20 * kFixedOne;
// How far a person steps aside in a second.
constexpr Fixedpoint kStepAsideSpeed = 16 * kFixedOne;

}  // namespace

void Auto::AskToStepAside(dyobj& person) const {
  // The kerb lies to the right of the way the auto drives.
  const Fixedpoint kerbX = direction.z, kerbZ = -direction.x;
  const Fixedpoint across = FixMul(person.position.x - dyObj.position.x, kerbX) +
                            FixMul(person.position.z - dyObj.position.z, kerbZ);
  const Fixedpoint shortfall = kLaneToPavement - across;
  if (shortfall <= 0) return;
  const Fixedpoint stride = std::min(shortfall, FixMul(kStepAsideSpeed, FrameStep));
  P3PersonStepAside(person, {FixMul(kerbX, stride), 0, FixMul(kerbZ, stride)});
}
