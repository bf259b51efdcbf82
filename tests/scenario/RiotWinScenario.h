#pragma once
// The player's way to break up a riot with tear gas, shared by the scenarios that end one.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "Drovane/toolkit/CommandReceiver.h"
#include "Drovane/toolkit/SliderWindow.h"
#include "X/Objects/pool/PeoplePool.h"
#include "game/career/GameState.h"
#include "game/city/CellMap.h"
#include "game/city/CitySites.h"
#include "game/effects/EffectPools.h"
#include "game/heli/fleet/HeliEquipment.h"
#include "game/missions/MissionTypes.h"
#include "game/missions/Missions.h"
#include "game/world/WorldGlobals.h"
#include "scenario/MissionPlays.h"
#include "screens/hangar/CheckupWindow.h"
#include "shell/app/GameAppWindows.h"

namespace riot_win_scenario {

// How far from where a grenade rests its gas reaches people, less a margin for the pilot's
// misjudging where it comes down.
constexpr double kGasReach = 40.0;
// The height the pilot holds over the crowd while it fires.
constexpr Fixedpoint kOverTheCrowd = 80 * kFixedOne;

class RiotWinScenario : public virtual MissionPlays {
protected:
  // Where the mission's rioters still in the street stand.
  static std::vector<Vec3> Rioters(int32_t missionId) {
    std::vector<Vec3> rioters;
    for (int32_t id = 0; id < kPoolSize; ++id) {
      const YObject* person = PoolPerson(id);
      if (person && person->IsAwake() && person->missionId == missionId) rioters.push_back(person->object.position);
    }
    return rioters;
  }
  static double Apart(const Vec3& a, const Vec3& b) {
    return std::hypot(Units(WrappedWay(a.x, b.x)), Units(WrappedWay(a.z, b.z)));
  }
  // Where one grenade gasses the most of the crowd, as the pilot picks it from above: the
  // middle of the rioters around the one with the most others near; how many stand there.
  static int32_t CrowdAim(const std::vector<Vec3>& rioters, Vec3& aim) {
    int32_t best = 0;
    for (const Vec3& rioter : rioters) {
      int64_t x = 0, y = 0, z = 0;
      int32_t count = 0;
      for (const Vec3& other : rioters) {
        if (Apart(rioter, other) > kGasReach) continue;
        x += WrappedWay(rioter.x, other.x), y += other.y, z += WrappedWay(rioter.z, other.z);
        ++count;
      }
      if (count <= best) continue;
      best = count;
      aim = {static_cast<Fixedpoint>(rioter.x + x / count), static_cast<Fixedpoint>(y / count),
             static_cast<Fixedpoint>(rioter.z + z / count)};
    }
    return best;
  }
  // The keys of one step's keeping a grenade's range off the point and facing it. Far from
  // that range it flies to the stand-off point and there turns to face the point; near it,
  // it keeps the nose on the point and only moves along it: after each grenade the crowd
  // runs, and flying round to a stand-off point just behind and turning back to the crowd
  // would take two slow half turns of the Trainer for a few units of way.
  void HoldOffFacing(const Vec3& point) {
    constexpr double kNearTheRange = 80.0;
    const Vec3 at = HeliPosition();
    const double range = GrenadeRange(Units(at.y - point.y));
    const double tx = Units(WrappedWay(at.x, point.x)), tz = Units(WrappedWay(at.z, point.z));
    const double away = std::hypot(tx, tz);
    const double error = HeadingError(tx, tz);
    if (std::abs(away - range) < kNearTheRange) {
      KeepTheRangeFacing(error, away - range);
      return;
    }
    // The stand-off point on the way from the point to the helicopter.
    const double back = away > 1.0 ? (away - range) / away : 0.0;
    const bool there = SteerToward(at.x + static_cast<Fixedpoint>(tx * back * kUnit),
                                   at.z + static_cast<Fixedpoint>(tz * back * kUnit), 8 * kFixedOne);
    // There, it turns on the spot to face the point.
    if (there && std::abs(error) > kFacingRadians) Hold(error > 0 ? kCommandRotateLeft : kCommandRotateRight);
  }
  // The angle from the nose to the way (tx, tz) over the ground; > 0: the way lies left.
  double HeadingError(double tx, double tz) {
    const double hx = Units(Heli().heading.x), hz = Units(Heli().heading.z);
    return std::atan2(hx * tz - hz * tx, hx * tx + hz * tz);
  }
  // Turns to face the point while moving along the nose toward the range, `beyond` units
  // off it (> 0: too far), slower as it comes near.
  void KeepTheRangeFacing(double error, double beyond) {
    constexpr double kSpeedPerUnitOff = 0.4;  // units a second, for each unit off the range
    constexpr double kSpeedSlack = 3.0;
    const HeliRec& heli = Heli();
    const double ahead = (Units(heli.stepX) * Units(heli.heading.x) + Units(heli.stepZ) * Units(heli.heading.z)) / kStepSeconds;
    const double wanted = beyond * kSpeedPerUnitOff;
    for (int32_t command : {kCommandRotateLeft, kCommandRotateRight, kCommandMoveForward, kCommandMoveBackward}) Release(command);
    if (std::abs(error) > kFacingRadians) Hold(error > 0 ? kCommandRotateLeft : kCommandRotateRight);
    if (ahead > wanted + kSpeedSlack) Hold(kCommandMoveBackward);
    if (ahead < wanted - kSpeedSlack) Hold(kCommandMoveForward);
  }
  static constexpr double kFacingRadians = 0.04;
  // How far ahead a grenade launched level comes down from the height (see GrenadeFall).
  static double GrenadeRange(double height) {
    double ahead = 0.0, down = 0.0;
    GrenadeFall(0.0, [&](double forward, double drop) {
      ahead = forward, down = drop;
      return down >= height;
    });
    return ahead;
  }
  // A grenade's flight as the pilot judges it: launched at 100 a second along the nose
  // (`climb` the nose's rise over its length), it slows by a hundredth each world step and
  // falls 40 a second faster each second; `landed` is told how far it went along the nose's
  // heading and how far down, each step, until it says the grenade is down.
  template <typename Landed>
  static void GrenadeFall(double climb, Landed landed) {
    constexpr double kSpeed = 100.0, kDrag = 655.0 / 65536.0, kGravity = 40.0;
    constexpr int32_t kLongest = 1000;
    const double length = std::hypot(1.0, climb);
    double across = kSpeed / length, up = kSpeed * climb / length, ahead = 0.0, down = 0.0;
    for (int32_t step = 0; step < kLongest; ++step) {
      across *= 1.0 - kDrag, up *= 1.0 - kDrag;
      up -= kGravity * kStepSeconds;
      ahead += across * kStepSeconds, down -= up * kStepSeconds;
      if (landed(ahead, down)) return;
    }
  }
  // Where a grenade fired now comes down on ground at the height.
  Vec3 GrenadeLanding(Fixedpoint ground) {
    constexpr double kLaunchUp = 3.0;
    const dyobj& body = *HeliBody(Heli());
    const double nx = Units(body.orientation[2]), ny = Units(body.orientation[6]), nz = Units(body.orientation[10]);
    const double level = std::hypot(nx, nz);
    const double height = Units(body.position.y - ground) + kLaunchUp;
    double ahead = 0.0;
    GrenadeFall(level > 0 ? ny / level : 0.0, [&](double forward, double down) {
      ahead = forward;
      return down >= height;
    });
    const double scale = level > 0 ? ahead / level : 0.0;
    return {body.position.x + static_cast<Fixedpoint>(nx * scale * kUnit), ground,
            body.position.z + static_cast<Fixedpoint>(nz * scale * kUnit)};
  }

  // Over to the riot's place high over the roofs on the way, no lower than over the crowd:
  // towers stand between the pad and many a riot.
  bool FlyHighToTheRiot(int32_t id) {
    const MissionRec* riot = GetMission(id);
    return riot != nullptr && FlyHighTo(riot->placeX, riot->placeY, 8 * kFixedOne, kOverTheCrowd);
  }

  // Out of rounds: back over the roofs and down beside the start site, out on foot and aboard again, and at the
  // check-up the tear gas refilled first, fuel and repairs with what money is left; then
  // up again, clear of the towers on the way back to the riot.
  void RefillAtTheCheckup(int32_t id) {
    ASSERT_TRUE(FlyHighTo(gCitySites.start.x, gCitySites.start.y, 8 * kFixedOne, kOverTheCrowd)) << HeliSummary();
    ASSERT_TRUE(LandNear(gCitySites.start.x, gCitySites.start.y)) << "landed to refill, " << HeliSummary();
    Press(kCommandLeaveHeli);
    ASSERT_TRUE(Until([] { return gCameraMode == CMODE_PERSON; }, 2)) << "the player stepped out";
    ASSERT_TRUE(WalkUntil([&] { return HeliPosition(); }, [] { return gCameraMode != CMODE_PERSON; }, true))
        << "the player boarded again, " << HeliSummary() << ", the player at " << OnFootSummary();
    ASSERT_TRUE(Until([&] { return app->Windows().mpCheckupWindow != nullptr; }, 2)) << "the check-up is offered";
    CheckupWindow& window = *app->Windows().mpCheckupWindow;
    int32_t left = MoneyNow();
    for (const int32_t id : {CheckupWindow::kTeargasSlider, CheckupWindow::kFuelSlider, CheckupWindow::kRepairSlider}) {
      SliderWindow& slider = *window.Slider(id);
      int32_t sum = std::min(slider.GetValue(), left);
      if (id == CheckupWindow::kTeargasSlider) sum -= sum % CheckupWindow::kTeargasStep;
      slider.SetValue(sum);
      left -= sum;
    }
    const int32_t before = GetTeargas(), money = MoneyNow();
    window.DoCommand(nullptr, OkCancelDialog::kOkId, kControlChanged, 0);
    ASSERT_EQ(app->Windows().mpCheckupWindow, nullptr) << "the check-up took the money";
    ASSERT_GT(GetTeargas(), before) << "tear gas bought with " << money;
    // The scenario's accounts start again after the check-up, as after the catalog.
    startMoney += MoneyNow() - money;
    const MissionRec* riot = GetMission(id);
    if (riot == nullptr) return;
    ASSERT_TRUE(FlyToHeight(HighOverTheWay(riot->placeX, riot->placeY, kOverTheCrowd))) << HeliSummary();
  }
  // Hangs a grenade's range off the crowd facing it, calls "clear the area" once a grenade
  // would come down among them, and fires tear gas there, one grenade at a time, until no
  // rioter is left in the street; out of rounds, it refills at the check-up. `fired` counts
  // the grenades, `warned` says whether the area was called clear.
  void GasTheCrowdUntilItIsGone(int32_t id, bool& warned, int32_t& fired) {
    // A grenade lands within this of its aim, or the pilot waits.
    constexpr double kOnTarget = 12.0;
    constexpr double kLimitSeconds = 600;
    int32_t refills = 0;
    for (const int64_t end = Deadline(kLimitSeconds); StepsPlayed() < end && GetMission(id) != nullptr;) {
      const std::vector<Vec3> rioters = Rioters(id);
      if (rioters.empty()) break;
      if (GetTeargas() == 0) {
        ReleaseAll();
        SCOPED_TRACE(testing::Message() << "refill " << refills);
        ASSERT_NO_FATAL_FAILURE(RefillAtTheCheckup(id));
        ++refills;
        continue;
      }
      Vec3 aim;
      CrowdAim(rioters, aim);
      HoldOffFacing(aim);
      const Vec3 landing = GrenadeLanding(aim.y);
      const bool onTarget = Apart(landing, aim) < kOnTarget;
      if (onTarget && !warned) {
        Press(kCommandClearTheArea);
        warned = true;
      }
      Release(kCommandFireTeargas);
      // One grenade at a time: the gassed flee and shrug off more gas until they come back,
      // and the pilot sees the last one's cloud until it is gone.
      const bool gasAbout = GetEffectPool(kPoolTearGas).live > 0;
      if (onTarget && !gasAbout) {
        const int32_t before = GetTeargas();
        Hold(kCommandFireTeargas);
        Step();
        Release(kCommandFireTeargas);
        fired += before - GetTeargas();
        continue;
      }
      Step();
    }
    ReleaseAll();
  }
};

}  // namespace riot_win_scenario
