#pragma once
// The player's walk on foot round raised ground, shared by the scenarios whose pilots step
// out to carry the hurt aboard.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "X/Objects/pool/YAvatar.h"
#include "game/city/CellMap.h"
#include "game/world/WorldGlobals.h"
#include "scenario/LevelWay.h"
#include "scenario/ScenarioGame.h"

class LevelWalker : public virtual ScenarioGame {
protected:
  // Units a way on foot keeps from a step where nothing wider leads: an alley between two
  // buildings is narrower than the open street's way.
  static constexpr double kAlleyClearance = 1.0;

  // Straight there as WalkUntil walks; held up (a raised block between them and where they
  // go, as a player sees it), over level ground by its corners (through a gap in the block),
  // then on as WalkUntil walks. Corners close by the parked helicopter are left out:
  // WalkUntil first steps clear of it on its own, and a way back toward it would board it.
  bool WalkByTheLevelWay(const std::function<Vec3()>& aim, const std::function<bool()>& test, bool intoHeli) {
    constexpr double kCornerReach = 3.0;
    constexpr double kSecondsToACorner = 30;
    constexpr double kSecondsStraight = 45;
    constexpr int32_t kPlans = 3;
    if (WalkUntil(aim, test, intoHeli, kSecondsStraight)) return true;
    if (!intoHeli && !OnFootAgain()) return false;
    const dyobj& heli = *HeliBody(Heli());
    const double keepOff = intoHeli ? 0.0 : HeliClearance(heli) + kCornerReach;
    const double climb = TheAvatar()->Attr(kAttrClimbLimit);
    // Held up short of a corner (someone walking the same narrow way ahead), the player has
    // strayed from the way: the next corner may lie behind a block from there, so the way is
    // planned afresh from where the player stands.
    for (int32_t plan = 0; plan < kPlans && !test(); ++plan) {
      if (!intoHeli && !OnFootAgain()) return false;
      const Vec3 from = TheAvatar()->object.position;
      std::vector<Vec3> corners = LevelWay(from, aim(), climb, heli.position, keepOff);
      // No wide way: along an alley between two buildings, close by their walls.
      if (corners.empty()) corners = LevelWay(from, aim(), climb, heli.position, keepOff, kAlleyClearance);
      bool onTheWay = true;
      for (size_t i = 0; i + 1 < corners.size() && onTheWay && !test(); ++i) {
        const Vec3 corner = corners[i];
        if (std::hypot(Units(WrappedWay(heli.position.x, corner.x)), Units(WrappedWay(heli.position.z, corner.z))) <
            keepOff)
          continue;
        const auto reached = [&] {
          const Vec3 at = TheAvatar()->object.position;
          return test() || std::hypot(Units(WrappedWay(at.x, corner.x)), Units(WrappedWay(at.z, corner.z))) < kCornerReach;
        };
        onTheWay = WalkUntil([corner] { return corner; }, reached, intoHeli, kSecondsToACorner);
      }
      if (onTheWay) break;
    }
    if (!intoHeli && !test() && !OnFootAgain()) return false;
    return WalkUntil(aim, test, intoHeli);
  }
  // Turned about by a step in the way, a walk away from the helicopter may end back aboard:
  // out again. Whether the player is on foot.
  bool OnFootAgain() {
    if (gCameraMode == CMODE_PERSON) return true;
    DeclineCheckup();
    Press(kCommandLeaveHeli);
    PlayFor(0.3);
    return gCameraMode == CMODE_PERSON;
  }
  // A few seconds' walk backward, out of an alley or away from what held the player up;
  // whether the player is still on foot.
  bool BackOff() {
    constexpr double kBackingSeconds = 4;
    ReleaseAll();
    Hold(kCommandMoveBackward);
    PlayFor(kBackingSeconds);
    ReleaseAll();
    return gCameraMode == CMODE_PERSON;
  }
  // Notes the place on the way, a pace past the last noted; back where the way already
  // went, the loop since is left out.
  static void NoteOnTheWay(std::vector<Vec3>& way, const Vec3& at) {
    constexpr double kPace = 2.0;
    const auto near = [&](const Vec3& place) {
      return std::hypot(Units(WrappedWay(at.x, place.x)), Units(WrappedWay(at.z, place.z))) < kPace;
    };
    const auto again = std::find_if(way.begin(), way.end(), near);
    if (again != way.end()) way.erase(again + 1, way.end());
    else way.push_back(at);
  }
  // Back over the places of the way out, last first, then into the helicopter, until the
  // test holds: where the player walked in, the player walks out again, however narrow the
  // alley.
  // Held up on the way (someone, or a car, stopped on it), the player walks round as
  // WalkUntil walks; false when still held up.
  bool WalkBack(const std::vector<Vec3>& wayOut, const std::function<Vec3()>& aim, const std::function<bool()>& test) {
    constexpr double kReach = 2.5;
    constexpr double kSecondsRound = 5;
    for (auto place = wayOut.rbegin(); place != wayOut.rend() && !test(); ++place) {
      const Vec3 to = *place;
      const auto reached = [&] {
        const Vec3 at = TheAvatar()->object.position;
        return test() || std::hypot(Units(WrappedWay(at.x, to.x)), Units(WrappedWay(at.z, to.z))) < kReach;
      };
      if (!WalkCloselyTo(to, reached) && !WalkUntil([to] { return to; }, reached, true, kSecondsRound)) return false;
    }
    return test() || WalkUntil(aim, test, true);
  }
  // Toward the point, walking only while facing it closely (a narrow way leaves no room for
  // the wide curve of a turn walked at full pace), until the test holds; false when held up
  // a second, or not there in time.
  bool WalkCloselyTo(const Vec3& point, const std::function<bool()>& test) {
    constexpr double kWalkRadians = 0.3;
    constexpr double kHeldSeconds = 1;
    constexpr double kSeconds = 6;
    constexpr double kMoved = 1.0;
    Vec3 last = TheAvatar()->object.position;
    bool held = false;
    for (int64_t stuckAt = Deadline(kHeldSeconds), end = Deadline(kSeconds); StepsPlayed() < end && !(held = test());) {
      const Vec3 at = TheAvatar()->object.position;
      const bool moved = std::hypot(Units(WrappedWay(at.x, last.x)), Units(WrappedWay(at.z, last.z))) > kMoved;
      // Turning on the spot is not being held up.
      if (moved || app->GetCommandState(kCommandMoveForward) == 0) last = at, stuckAt = Deadline(kHeldSeconds);
      if (StepsPlayed() > stuckAt) break;
      StepToward(point.x, point.z, 0, kWalkRadians);
      Step();
    }
    ReleaseAll();
    return held;
  }
};
