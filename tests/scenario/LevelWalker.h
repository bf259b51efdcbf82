#pragma once
// The player's walk on foot round raised ground, shared by the scenarios whose pilots step
// out to carry the hurt aboard.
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
  // then on as WalkUntil walks. Corners close by
  // the parked helicopter are left out: WalkUntil first steps clear of it on its own, and a
  // way back toward it would board it.
  bool WalkByTheLevelWay(const std::function<Vec3()>& aim, const std::function<bool()>& test, bool intoHeli) {
    constexpr double kCornerReach = 3.0;
    constexpr double kSecondsToACorner = 30;
    constexpr double kSecondsStraight = 45;
    if (WalkUntil(aim, test, intoHeli, kSecondsStraight)) return true;
    // Turned about by a step in the way, the walk may have ended back aboard: out again.
    if (!intoHeli && gCameraMode != CMODE_PERSON) {
      DeclineCheckup();
      Press(kCommandLeaveHeli);
      PlayFor(0.3);
      if (gCameraMode != CMODE_PERSON) return false;
    }
    const Vec3 from = TheAvatar()->object.position;
    const dyobj& heli = *HeliBody(Heli());
    const double keepOff = intoHeli ? 0.0 : HeliClearance(heli) + kCornerReach;
    const double climb = TheAvatar()->Attr(kAttrClimbLimit);
    std::vector<Vec3> corners = LevelWay(from, aim(), climb, heli.position, keepOff);
    // No wide way: along an alley between two buildings, close by their walls.
    if (corners.empty()) corners = LevelWay(from, aim(), climb, heli.position, keepOff, kAlleyClearance);
    for (size_t i = 0; i + 1 < corners.size() && !test(); ++i) {
      const Vec3 corner = corners[i];
      if (std::hypot(Units(WrappedWay(heli.position.x, corner.x)), Units(WrappedWay(heli.position.z, corner.z))) < keepOff)
        continue;
      const auto reached = [&] {
        const Vec3 at = TheAvatar()->object.position;
        return test() || std::hypot(Units(WrappedWay(at.x, corner.x)), Units(WrappedWay(at.z, corner.z))) < kCornerReach;
      };
      WalkUntil([corner] { return corner; }, reached, intoHeli, kSecondsToACorner);
    }
    return WalkUntil(aim, test, intoHeli);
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
};
