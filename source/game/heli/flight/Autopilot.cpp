#include "game/heli/flight/Autopilot.h"

#include <algorithm>
#include <cmath>

#include "game/city/CellMap.h"
#include "game/city/CellRecords.h"
#include "game/city/CitySites.h"
#include "game/heli/fleet/HeliModel.h"
#include "game/heli/fleet/HeliRec.h"
#include "game/heli/flight/AutopilotCourse.h"
#include "game/missions/MissionTable.h"
#include "game/missions/Missions.h"
#include "game/world/WorldFrameTime.h"

namespace {

constexpr Fixedpoint kCruiseAboveTop = 100 * kFixedOne;
// The flight model stops climbing 800.0 over the ground.
constexpr Fixedpoint kHighestCruise = 760 * kFixedOne;
constexpr Fixedpoint kDescentRange = 2 * kCellUnits * kFixedOne;  // two cells
constexpr Fixedpoint kOnCourse = 200 * kFixedOne;  // 20 degrees, in tenths
constexpr Fixedpoint kRestAfterLanding = 10 * kFixedOne;
constexpr Fixedpoint kHalfTurn = 1800 * kFixedOne;
// Below this height over the landing surface the descent only goes on slowly enough, and
// near enough the target, for the touchdown to take it.
constexpr Fixedpoint kFinalApproach = 24 * kFixedOne;
constexpr Fixedpoint kTouchdownSpeed = 4 * kFixedOne;
constexpr Fixedpoint kOverTarget = 12 * kFixedOne;

Fixedpoint gRestLeft = 0;

double ToDouble(Fixedpoint value) { return value / 65536.0; }
Fixedpoint ToFixed(double value) { return static_cast<Fixedpoint>(std::lround(value * 65536.0)); }

struct Course {
  Fixedpoint turn = 0;  // tenths of a degree to the target's bearing, -1800.0..1800.0
  Fixedpoint distance = 0;
};

// Where the autopilot comes down for a site, found again only when the site changes.
struct Landing {
  TileSite site;
  TileSite spot;
};

Landing gLanding;

// The landing spot at the current mission's place, else at the start site, as a point at
// its cell's centre.
Vec3 Target() {
  TileSite site = gCitySites.start;
  if (const MissionRec* mission = GetCurrentMission()) MissionLocation(mission->id, site.x, site.y);
  if (!(site == gLanding.site)) gLanding = {site, LandingSpotNear(site)};
  return CellCentre(gLanding.spot.x, gLanding.spot.y);
}

// The height to fly at from here to the target: the margin over the highest ground or roof
// on the way, within the flight model's ceiling over the ground below.
Fixedpoint CruiseHeight(const HeliRec& heli, const Vec3& from, const Vec3& to) {
  const Fixedpoint clear = HighestOnCourse(from, to) + kCruiseAboveTop;
  return std::min(clear, heli.groundHeight + kHighestCruise);
}

// Headings turn clockwise from +Z (north) toward +X (east).
Course CourseTo(const HeliRec& heli, const Vec3& from, const Vec3& to) {
  const double dx = ToDouble(WrappedWay(from.x, to.x)), dz = ToDouble(WrappedWay(from.z, to.z));
  const double bearing = std::atan2(dx, dz) * 1800.0 / 3.14159265358979323846;
  Fixedpoint turn = ToFixed(bearing) - heli.headingAngle;
  while (turn > kHalfTurn) turn -= 2 * kHalfTurn;
  while (turn < -kHalfTurn) turn += 2 * kHalfTurn;
  return {turn, ToFixed(std::hypot(dx, dz))};
}

// Turns toward the bearing, banking into the turn; the flight model holds the yaw to w6.
void Steer(HeliRec& heli, const HeliModel& model, const Course& course) {
  heli.yawRate = std::clamp<Fixedpoint>(course.turn / 2, -model.maxYaw, model.maxYaw);
  heli.bankRate = -heli.yawRate / 2;
  heli.slideRate = 0;
}

// Forward only once high enough to clear everything on the way; below that it climbs first.
void Cruise(HeliRec& heli, const HeliModel& model, const Course& course, Fixedpoint height, Fixedpoint cruise) {
  Steer(heli, model, course);
  const bool clear = height >= cruise;
  heli.forwardRate = clear && std::abs(course.turn) < kOnCourse ? model.maxForward : 0;
  heli.verticalCommand = clear ? 0 : 1;
  if (course.distance < kDescentRange) {
    heli.state = kHeliAutopilotDescent;
    gRestLeft = kRestAfterLanding;
  }
}

// Slows down as the landing spot nears, at the cruise height, and sinks only once over it:
// all the way down it has open ground, a road or a pad below.
void Descend(HeliRec& heli, const HeliModel& model, const Course& course, Fixedpoint height, Fixedpoint cruise) {
  Steer(heli, model, course);
  const bool onCourse = std::abs(course.turn) < kOnCourse;
  heli.forwardRate = onCourse ? std::min(model.maxForward, course.distance / 4) : 0;
  if (course.distance >= kOverTarget) {
    heli.verticalCommand = height < cruise ? 1 : 0;
    return;
  }
  const bool final = height - heli.topHeight < kFinalApproach;
  const bool ready = course.distance < kOverTarget && std::abs(heli.actualSpeed) < kTouchdownSpeed;
  if (final && !ready) {
    heli.verticalCommand = 0;
  } else if (final && heli.verticalSpeed < -kTouchdownSpeed) {
    heli.verticalCommand = 0;
  } else {
    heli.verticalCommand = -1;
  }
}

void Rest(HeliRec& heli) {
  heli.forwardRate = heli.slideRate = heli.bankRate = heli.yawRate = 0;
  heli.verticalCommand = 0;
  gRestLeft -= FrameStep;
  if (gRestLeft <= 0) heli.verticalCommand = 1;  // lifts off once the rotor is up to speed
}

}  // namespace

void AutopilotTick(HeliRec& heli) {
  const HeliModel* model = FindHeliModel(heli.model);
  const dyobj* body = HeliBody(heli);
  if (!model || !body || heli.state == kHeliCrashing || heli.state == kHeliWrecked) return;
  const Fixedpoint height = body->position.y;
  switch (heli.state) {
    case kHeliLanded:
      Rest(heli);
      return;
    case kHeliFlying:  // just lifted off
      heli.state = kHeliClimbingOff;
      [[fallthrough]];
    case kHeliClimbingOff:
      heli.forwardRate = heli.yawRate = heli.bankRate = heli.slideRate = 0;
      heli.verticalCommand = 1;
      if (height >= CruiseHeight(heli, body->position, Target())) heli.state = kHeliAutopilotCruise;
      return;
    case kHeliAutopilotCruise: {
      const Vec3 target = Target();
      Cruise(heli, *model, CourseTo(heli, body->position, target), height,
             CruiseHeight(heli, body->position, target));
      return;
    }
    case kHeliAutopilotDescent: {
      const Vec3 target = Target();
      Descend(heli, *model, CourseTo(heli, body->position, target), height,
              CruiseHeight(heli, body->position, target));
      return;
    }
    default:
      return;
  }
}

void AutopilotReset() {
  gRestLeft = 0;
  gLanding = {};
}
