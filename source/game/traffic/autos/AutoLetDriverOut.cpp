// A driver getting out: the first point around the auto where the people can start a person.
#include "game/city/GroundHeight.h"
#include "game/traffic/autos/Auto.h"
#include "game/people/PeopleServices.h"
#include "pel3d/math/Trigonometry.h"

namespace {

constexpr Fixedpoint kFirstRing = 5 * kFixedOne;
constexpr Fixedpoint kRingsEnd = 64 * kFixedOne;
constexpr Fixedpoint kRingStep = 10 * kFixedOne;
constexpr Fixedpoint kAngleStep = 100 * kFixedOne;  // tenths of a degree
constexpr Fixedpoint kFullTurn = 3600 * kFixedOne;

}  // namespace

bool Auto::LetDriverOut(int32_t type, int32_t kind) {
  const GridLoc tile = CellTile();
  for (Fixedpoint r = dyObj.radius + kFirstRing; r < dyObj.radius + kRingsEnd; r += kRingStep) {
    for (Fixedpoint angle = 0; angle < kFullTurn; angle += kAngleStep) {
      Fixedpoint sine = 0, cosine = 0;
      SinCos(angle, sine, cosine);
      Vec3 point{dyObj.position.x + FixMul(r, sine), 0, dyObj.position.z + FixMul(r, cosine)};
      point.y = GroundHeightWithObjects(point.x, point.z);
      if (P3PersonStartMission(type, kind, tile.x, tile.y, missionId, &dyObj, &point) != -1) return true;
    }
  }
  return false;
}
