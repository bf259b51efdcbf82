#pragma once
// The player's way to break up a riot with tear gas, shared by the scenarios that end one.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <set>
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
// The height the pilot flies to the riot at, at the least.
constexpr Fixedpoint kOverTheCrowd = 80 * kFixedOne;
// The least height over the crowd's street the pilot fires from: rioters throw at a
// helicopter that comes near, and a throw rises no higher than about 120 (two hits bring the
// Trainer down).
constexpr double kAboveTheThrows = 140.0;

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
  // Where the pilot fires on a point from: the level (a height over the world's zero) it
  // hangs at, and how far round the point nothing standing comes near the rotor at that level.
  struct FiringPost {
    Fixedpoint level = 0;
    double clearTo = 0.0;
  };
  // The post over the point: out of the rioters' throws, and high enough that wherever it
  // hangs a grenade's range off the point, and on its way in from two tiles further out,
  // nothing standing comes near the rotor. Higher up the range grows and the circle to clear
  // with it; no higher than a grenade still comes down from before it bursts in the air.
  static FiringPost PostOver(const Vec3& point) {
    constexpr double kClearance = 30.0;
    constexpr double kHeightStep = 10.0;
    const double ground = Units(point.y);
    double height = kAboveTheThrows, clearTo = 0.0;
    for (; height <= kHighestFiring; height += kHeightStep) {
      clearTo = GrenadeRange(height) + 2 * kCellUnits;
      const int32_t tiles = static_cast<int32_t>(std::ceil(clearTo / kCellUnits));
      if (ground + height >= TallestAround(CellXOfPoint(point.x), CellYOfPoint(point.z), tiles) + kClearance) break;
    }
    height = std::min(height, kHighestFiring);
    return {static_cast<Fixedpoint>((ground + height) * kUnit), GrenadeRange(height) + 2 * kCellUnits};
  }
  // The top of the tallest thing standing within `tiles` tiles of the tile, in units.
  static double TallestAround(int32_t tileX, int32_t tileY, int32_t tiles) {
    int32_t highest = INT32_MIN;
    for (int32_t dy = -tiles; dy <= tiles; ++dy) {
      for (int32_t dx = -tiles; dx <= tiles; ++dx) {
        if (dx * dx + dy * dy > tiles * tiles) continue;
        const cell_info* cell = CellOfTile(tileX + dx, tileY + dy);
        if (cell != nullptr) highest = std::max(highest, cell->originY + cell->topY);
      }
    }
    return highest == INT32_MIN ? 0.0 : highest;
  }
  // The keys of one step's hanging a grenade's range off the point from the post, facing it.
  // Far off, it flies to the stand-off point on its own side of the point at the height it
  // has (over the roofs on the way). Near, it keeps the nose on the point while it moves over
  // the ground with the forward and slide keys: after each grenade the crowd runs, and the
  // helicopter follows it sideways and back without turning away from it. It climbs to the
  // post's level wherever it is, but comes down to it only inside the post's clear circle,
  // toward which it closes in first. `lastY` holds the height the last look saw.
  void HoldOffFacing(const Vec3& point, const FiringPost& post, double& lastY) {
    constexpr double kNearTheRange = 2.0 * kCellUnits;
    constexpr double kInside = kCellUnits;
    const Vec3 at = HeliPosition();
    const double range = std::min(GrenadeRange(Units(at.y - point.y)), post.clearTo - kInside);
    const double tx = Units(WrappedWay(at.x, point.x)), tz = Units(WrappedWay(at.z, point.z));
    const double away = std::hypot(tx, tz);
    for (int32_t command : {kCommandIncreaseAltitude, kCommandDecreaseAltitude}) Release(command);
    const double y = Units(at.y);
    if (away - range > kNearTheRange) {
      for (int32_t command : {kCommandSlideLeft, kCommandSlideRight}) Release(command);
      lastY = y;
      const double back = (away - range) / away;
      SteerToward(at.x + static_cast<Fixedpoint>(tx * back * kUnit), at.z + static_cast<Fixedpoint>(tz * back * kUnit),
                  8 * kFixedOne);
      return;
    }
    if (away <= post.clearTo || y < Units(post.level)) {
      KeysForHeight(post.level - Heli().topHeight, lastY);
    } else {
      lastY = y;
    }
    KeepTheRangeFacing(tx, tz, away - range);
  }
  // The angle from the nose to the way (tx, tz) over the ground; > 0: the way lies left.
  double HeadingError(double tx, double tz) {
    const double hx = Units(Heli().heading.x), hz = Units(Heli().heading.z);
    return std::atan2(hx * tz - hz * tx, hx * tx + hz * tz);
  }
  // Turns to face the way (tx, tz) to the point while moving over the ground toward the
  // range, `beyond` units off it (> 0: too far), slower as it comes near and never across
  // the way: the speed it wants lies along the way, the rest is braked with the slide keys.
  void KeepTheRangeFacing(double tx, double tz, double beyond) {
    constexpr double kSpeedPerUnitOff = 0.4;  // units a second, for each unit off the range
    constexpr double kFastest = 30.0;
    constexpr double kSpeedSlack = 3.0;
    const HeliRec& heli = Heli();
    const double away = std::max(std::hypot(tx, tz), 1.0);
    const double wanted = std::clamp(beyond * kSpeedPerUnitOff, -kFastest, kFastest);
    // The speed still to gain over the ground, seen along the nose and to its right.
    const double gainX = tx / away * wanted - Units(heli.stepX) / kStepSeconds;
    const double gainZ = tz / away * wanted - Units(heli.stepZ) / kStepSeconds;
    const double hx = Units(heli.heading.x), hz = Units(heli.heading.z);
    const double ahead = gainX * hx + gainZ * hz, right = gainX * hz - gainZ * hx;
    for (int32_t command : {kCommandRotateLeft, kCommandRotateRight, kCommandMoveForward, kCommandMoveBackward,
                            kCommandSlideLeft, kCommandSlideRight})
      Release(command);
    const double error = HeadingError(tx, tz);
    if (std::abs(error) > kFacingRadians) Hold(error > 0 ? kCommandRotateLeft : kCommandRotateRight);
    if (ahead > kSpeedSlack) Hold(kCommandMoveForward);
    if (ahead < -kSpeedSlack) Hold(kCommandMoveBackward);
    if (right > kSpeedSlack) Hold(kCommandSlideRight);
    if (right < -kSpeedSlack) Hold(kCommandSlideLeft);
  }
  static constexpr double kFacingRadians = 0.04;
  // A grenade in flight bursts after 5 s; the pilot fires from no higher than one comes down
  // from well before that.
  static constexpr double kGrenadeLife = 5.0;
  static constexpr double kHighestFiring = 300.0;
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
  // heading and how far down, each step, until it says the grenade is down. Whether it came
  // down before it burst.
  template <typename Landed>
  static bool GrenadeFall(double climb, Landed landed) {
    constexpr double kSpeed = 100.0, kDrag = 655.0 / 65536.0, kGravity = 40.0;
    const double length = std::hypot(1.0, climb);
    double across = kSpeed / length, up = kSpeed * climb / length, ahead = 0.0, down = 0.0;
    for (double flown = kStepSeconds; flown < kGrenadeLife; flown += kStepSeconds) {
      across *= 1.0 - kDrag, up *= 1.0 - kDrag;
      up -= kGravity * kStepSeconds;
      ahead += across * kStepSeconds, down -= up * kStepSeconds;
      if (landed(ahead, down)) return true;
    }
    return false;
  }
  // Where a grenade fired now comes down on ground at the height; none when it would burst
  // in the air first.
  std::optional<Vec3> GrenadeLanding(Fixedpoint ground) {
    constexpr double kLaunchUp = 3.0;
    const dyobj& body = *HeliBody(Heli());
    const double nx = Units(body.orientation[2]), ny = Units(body.orientation[6]), nz = Units(body.orientation[10]);
    const double level = std::hypot(nx, nz);
    const double height = Units(body.position.y - ground) + kLaunchUp;
    double ahead = 0.0;
    const bool down = GrenadeFall(level > 0 ? ny / level : 0.0, [&](double forward, double drop) {
      ahead = forward;
      return drop >= height;
    });
    if (!down) return std::nullopt;
    const double scale = level > 0 ? ahead / level : 0.0;
    return Vec3{body.position.x + static_cast<Fixedpoint>(nx * scale * kUnit), ground,
                body.position.z + static_cast<Fixedpoint>(nz * scale * kUnit)};
  }

  // Over to the riot's place high over the roofs on the way, no lower than over the crowd:
  // towers stand between the pad and many a riot.
  bool FlyHighToTheRiot(int32_t id) {
    const MissionRec* riot = GetMission(id);
    return riot != nullptr && FlyHighTo(riot->placeX, riot->placeY, 8 * kFixedOne, kOverTheCrowd);
  }

  // Out of rounds: down on open ground off the riot (the check-up is offered wherever the
  // player boards again after a walk), or beside the start site when nothing there has room,
  // out on foot and aboard again, and at the check-up the tear gas refilled first, fuel and
  // repairs with what money is left; then up again, clear of the towers on the way back to
  // the riot.
  void RefillAtTheCheckup(int32_t id) {
    ASSERT_NO_FATAL_FAILURE(LandToRefill(id));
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
  // Down on a tile eight tiles off the riot's place on the helicopter's side, or the nearest
  // with room around it that is more than five off: rioters throw at a helicopter within four
  // tiles of them, and they stand within two of their riot's place. Beside the start site
  // when none there has room.
  void LandToRefill(int32_t id) {
    constexpr int32_t kOffTheRiot = 8;
    constexpr int32_t kThrowsReach = 5;
    constexpr int32_t kLastTile = 127;
    const MissionRec* riot = GetMission(id);
    if (riot != nullptr) {
      const int32_t placeX = riot->placeX, placeY = riot->placeY;
      const int32_t dx = Heli().cellX - placeX, dy = Heli().cellY - placeY;
      const double length = std::max(std::hypot(dx, dy), 1.0);
      const int32_t x = std::clamp(placeX + static_cast<int32_t>(std::lround(dx * kOffTheRiot / length)), 0, kLastTile);
      const int32_t y = std::clamp(placeY + static_cast<int32_t>(std::lround(dy * kOffTheRiot / length)), 0, kLastTile);
      std::set<Tile> inReach;
      for (int32_t ty = placeY - kThrowsReach; ty <= placeY + kThrowsReach; ++ty) {
        for (int32_t tx = placeX - kThrowsReach; tx <= placeX + kThrowsReach; ++tx) inReach.insert({tx, ty});
      }
      if (LandNear(x, y, inReach)) return;
      ASSERT_LT(Heli().state, kHeliCrashing) << "looking for room to land off the riot, " << HeliSummary();
    }
    ASSERT_TRUE(FlyHighTo(gCitySites.start.x, gCitySites.start.y, 8 * kFixedOne, kOverTheCrowd)) << HeliSummary();
    ASSERT_TRUE(LandNear(gCitySites.start.x, gCitySites.start.y)) << "landed to refill, " << HeliSummary();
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
    double lastY = Units(HeliPosition().y);
    for (const int64_t end = Deadline(kLimitSeconds);
         StepsPlayed() < end && GetMission(id) != nullptr && Heli().state < kHeliCrashing;) {
      const std::vector<Vec3> rioters = Rioters(id);
      if (rioters.empty()) break;
      // One grenade at a time: the gassed flee and shrug off more gas until they come back,
      // and the pilot sees the last one's cloud until it is gone.
      const bool gasAbout = GetEffectPool(kPoolTearGas).live > 0;
      // Out of rounds, the last grenade's gas may yet end the riot; once it is gone, the
      // pilot flies to refill.
      if (GetTeargas() == 0 && !gasAbout) {
        ReleaseAll();
        SCOPED_TRACE(testing::Message() << "refill " << refills);
        ASSERT_NO_FATAL_FAILURE(RefillAtTheCheckup(id));
        ++refills;
        continue;
      }
      Vec3 aim;
      CrowdAim(rioters, aim);
      HoldOffFacing(aim, PostOver(aim), lastY);
      const std::optional<Vec3> landing = GrenadeLanding(aim.y);
      const bool onTarget = landing && Apart(*landing, aim) < kOnTarget;
      if (onTarget && !warned) {
        Press(kCommandClearTheArea);
        warned = true;
      }
      Release(kCommandFireTeargas);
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
