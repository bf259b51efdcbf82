/*
 * Finds where a person can stand on a master object, such as a building's roof. StaticMaster
 * builds a temporary master from a cell's building. FindSpotNearMaster tries random offsets in two
 * square rings around the master's centre, and SurfaceHeight sets each try's height before the
 * collision check.
 */
#include "X/Objects/placement/MasterSpotSearch.h"

#include <cstdlib>

#include "X/Objects/placement/SpotSearch.h"
#include "X/Y/PeopleRandom.h"
#include "X/Y/XAssert.h"
#include "game/city/CellMap.h"
#include "game/city/CellRecords.h"
#include "game/fire/FireWalls.h"
#include "pel3d/bodies/BodyAccessors.h"
#include "pel3d/bodies/BodyHeightProbe.h"
#include "pel3d/math/Matrix.h"

namespace {

constexpr Fixedpoint kStandHeight = 3 * kFixedOne;
constexpr Fixedpoint kProbeRadius = 512;
constexpr int32_t kTriesPerRing = 8;

Fixedpoint Gap(Fixedpoint a, Fixedpoint b) { return static_cast<Fixedpoint>(std::llabs(int64_t{a} - b)); }

bool TryRing(const PersonRecord& person, const dyobj& master, int32_t ring, Vec3& spot) {
  // For draws 0..span-1 the offsets run from -(r-1) to r-1 whole units; ring 3 gives span 5 and
  // offsets -2..2.
  const uint16_t span = static_cast<uint16_t>(2 * ring - 1);
  for (int32_t attempt = 0; attempt < kTriesPerRing; ++attempt) {
    const Fixedpoint dx = (static_cast<int32_t>(Random(span)) - (ring - 1)) * kFixedOne;
    const Fixedpoint dz = (static_cast<int32_t>(Random(span)) - (ring - 1)) * kFixedOne;
    Vec3 point{master.position.x + dx, 0, master.position.z + dz};
    if (Gap(point.x, master.position.x) > master.radius || Gap(point.z, master.position.z) > master.radius) {
      X_ASSERT("just-found spot is outside of master's radius");
      continue;
    }
    point.y = SurfaceHeight(master, point);
    if (!NothingCollidesAt(person, point, &master)) continue;
    spot = point;
    return true;
  }
  return false;
}

}  // namespace

Fixedpoint SurfaceHeight(const dyobj& master, const Vec3& point) {
  // Without a body there is no surface to probe, so the master's own height is used.
  if (!master.body) return master.position.y + kStandHeight;
  const Vec3 local{point.x - master.position.x, 0, point.z - master.position.z};
  return master.position.y + ProbeBodyHeight(master.body, master.orientation, local, kProbeRadius) + kStandHeight;
}

bool FindSpotNearMaster(const PersonRecord& person, const dyobj& master, Vec3& spot) {
  // The master's radius is halved and taken in whole units: a radius of 40.0 gives 20, and then
  // rings 10 and 20.
  const int32_t radius = static_cast<int32_t>(master.radius / 2 / kFixedOne);
  if (radius < 1) return false;
  const int32_t rings[2] = {radius / 2, radius};
  for (int32_t ring : rings) {
    if (ring > radius) {
      X_ASSERT("whoops--this will cause problems, making radius too big");
      return false;
    }
    // Ring 0, which radius 1 gives first, is skipped and the full ring is still tried.
    if (ring >= 1 && TryRing(person, master, ring, spot)) return true;
  }
  return false;
}

bool StaticMaster(int32_t cellX, int32_t cellY, dyobj& master) {
  const cell_info* record = CellOfTile(cellX, cellY);
  if (!record) return false;
  // The roof people stand on is the building's own body (only a building burns), never one
  // of the flames the fire has set among the cell's static objects: a flame has no roof,
  // and a person put on it would stand at the building's foot, inside its walls.
  Body* building = BuildingBodyOf(*record);
  if (!building) return false;
  BodyInfo info;
  GetBodyInfo(building, info);
  // Reset first so no field of an earlier master survives; only body, radius, position and
  // orientation are filled in.
  master = dyobj{};
  master.body = building;
  master.radius = info.radius;
  master.position = {record->originX * kFixedOne, record->originY * kFixedOne, record->originZ * kFixedOne};
  MatrixIdentity(master.orientation);
  return true;
}
