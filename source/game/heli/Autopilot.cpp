#include "game/heli/Autopilot.h"

#include <algorithm>
#include <cmath>

#include "game/city/CellMap.h"
#include "game/city/CellRecords.h"
#include "game/city/CitySites.h"
#include "game/heli/HeliModel.h"
#include "game/heli/HeliRec.h"
#include "game/missions/MissionTable.h"
#include "game/missions/Missions.h"
#include "game/world/WorldFrameTime.h"

namespace {

constexpr Fixedpoint kCruiseAboveTop = 100 * kFixedOne;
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

// The current mission's place, else the start site, as a point at its cell's centre.
Vec3 Target() {
  int32_t x = gCitySites.start.x, y = gCitySites.start.y;
  if (const MissionRec* mission = GetCurrentMission()) MissionLocation(mission->id, x, y);
  return CellCentre(x, y);
}

// Headings turn clockwise from +Z (north) toward +X (east).
Course CourseTo(const HeliRec& heli, const Vec3& from, const Vec3& to) {
  const double dx = ToDouble(to.x - from.x), dz = ToDouble(to.z - from.z);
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

void Cruise(HeliRec& heli, const HeliModel& model, const Course& course, Fixedpoint height) {
  Steer(heli, model, course);
  heli.forwardRate = std::abs(course.turn) < kOnCourse ? model.maxForward : 0;
  heli.verticalCommand = height < heli.topHeight + kCruiseAboveTop ? 1 : 0;
  if (course.distance < kDescentRange) {
    heli.state = kHeliAutopilotDescent;
    gRestLeft = kRestAfterLanding;
  }
}

// Slows down as the target nears and only sinks the last stretch once over it and slow.
void Descend(HeliRec& heli, const HeliModel& model, const Course& course, Fixedpoint height) {
  Steer(heli, model, course);
  const bool onCourse = std::abs(course.turn) < kOnCourse;
  heli.forwardRate = onCourse ? std::min(model.maxForward, course.distance / 4) : 0;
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
      if (height >= heli.topHeight + kCruiseAboveTop) heli.state = kHeliAutopilotCruise;
      return;
    case kHeliAutopilotCruise:
      Cruise(heli, *model, CourseTo(heli, body->position, Target()), height);
      return;
    case kHeliAutopilotDescent:
      Descend(heli, *model, CourseTo(heli, body->position, Target()), height);
      return;
    default:
      return;
  }
}

void AutopilotReset() { gRestLeft = 0; }
