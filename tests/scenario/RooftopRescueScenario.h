#pragma once
// The player's way over a burning roof with the harness, shared by the scenarios that rescue its people.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

#include "X/Objects/person/PersonGroundHeight.h"
#include "X/Objects/placement/TileClasses.h"
#include "game/city/CellMap.h"
#include "game/city/CitySites.h"
#include "game/city/TileObjects.h"
#include "game/fire/FireParms.h"
#include "game/fire/FireTable.h"
#include "game/heli/fleet/HeliEquipment.h"
#include "game/heli/fleet/HeliTweaks.h"
#include "game/missions/MissionTypes.h"
#include "game/missions/Missions.h"
#include "Drovane/files/DataSetFault.h"
#include "scenario/MissionPlays.h"

namespace rooftop_rescue_scenario {

constexpr uint32_t kRooftopRescue = kMissionRooftop | kMissionRescue;
// A person stands this high over what is under its feet.
constexpr Fixedpoint kStandHeight = 3 * kFixedOne;

class RooftopRescueScenario : public virtual MissionPlays {
protected:
  // The keys of one step's hanging over the roof's middle, clear of the flames on its
  // walls, with the harness's end where the people stand: they come to it across the roof.
  // The climb or descent slows as the height comes near, as a pilot's would.
  void HangHarnessOverTheRoof(const Vec3& roofMiddle) {
    constexpr double kFastest = 20.0;  // units a second
    constexpr double kSlack = 2.0;
    const Vec3 middle = ClearOfTheFlames(roofMiddle);
    const double aim = Units(middle.y) + gHeliRope.ropeLength;
    const double wanted = std::clamp(aim - Units(HeliPosition().y), -kFastest, kFastest);
    const double speed = Units(Heli().verticalSpeed);
    SteerToward(middle.x, middle.z, 2 * kFixedOne);
    Release(kCommandIncreaseAltitude);
    Release(kCommandDecreaseAltitude);
    if (speed < wanted - kSlack) Hold(kCommandIncreaseAltitude);
    if (speed > wanted + kSlack) Hold(kCommandDecreaseAltitude);
  }
  // The fire spreads over the roof, and its heat wrecks a helicopter hanging over a flame
  // within the rope's length: the point of the roof nearest its middle that no flame
  // reaches, or the one farthest from the flames when every point is within reach.
  static Vec3 ClearOfTheFlames(const Vec3& middle) {
    constexpr int32_t kStep = 8;
    constexpr int32_t kLook = 32;
    const int64_t clear = int64_t{gFireParms.ignitionSpread} + 4 * kFixedOne;
    Vec3 best = middle;
    int64_t bestReach = -1, bestOff = INT64_MAX;
    for (int32_t dx = -kLook; dx <= kLook; dx += kStep) {
      for (int32_t dz = -kLook; dz <= kLook; dz += kStep) {
        const Vec3 at{middle.x + dx * kFixedOne, middle.y, middle.z + dz * kFixedOne};
        if (P3PersonGroundHeight(at.x, at.z) + kStandHeight != middle.y) continue;  // off the roof
        const int64_t reach = std::min(FlameDistance(at), clear);
        const int64_t off = int64_t{dx} * dx + int64_t{dz} * dz;
        if (reach > bestReach || (reach == bestReach && off < bestOff)) best = at, bestReach = reach, bestOff = off;
      }
    }
    return best;
  }
  // How far the nearest live flame stands, the larger of the two ways across the ground.
  static int64_t FlameDistance(const Vec3& at) {
    int64_t nearest = INT64_MAX;
    for (const FireObject& fire : FireTable) {
      if (!(fire.flags & kFireLive)) continue;
      const int64_t dx = std::llabs(int64_t{at.x} - fire.world.x), dz = std::llabs(int64_t{at.z} - fire.world.z);
      nearest = std::min(nearest, std::max(dx, dz));
    }
    return nearest;
  }
  // Hangs the harness over the roof until someone holds it.
  bool UntilSomeoneTakesHold(const Vec3& middle) {
    return Until(
        [&] {
          if (Heli().harnessOccupied != 0) return true;
          HangHarnessOverTheRoof(middle);
          return false;
        },
        60);
  }
  // With the cabin full the player lands on the nearest street with room for the rotor,
  // where the rescued get off, and comes back over the roof.
  void SetDownTheRescued(const Vec3& roof) {
    int32_t streetX = -1, streetY = -1;
    ASSERT_TRUE(StreetRoundTile(CellXOfPoint(roof.x), CellYOfPoint(roof.z), streetX, streetY));
    ASSERT_TRUE(ClimbOverTheHeat(roof)) << HeliSummary();
    ASSERT_TRUE(LandNear(streetX, streetY, TilesInTheHeat(streetX, streetY))) << HeliSummary();
    ASSERT_TRUE(Until([&] { return Heli().cabin.Count() == 0; }, 30)) << "they got off";
    ASSERT_TRUE(FlyHighOverTheRoof(roof, kOverTheRoof)) << HeliSummary();
  }
  // Straight up from over the roof's point clear of the flames until the helicopter stands
  // higher over the flames round the roof than their heat reaches: flying off any lower it
  // would pass over those burning on the building's walls.
  bool ClimbOverTheHeat(const Vec3& roofMiddle) {
    constexpr Fixedpoint kMargin = 16 * kFixedOne;
    const bool climbed = Until(
        [&] {
          const Vec3 middle = ClearOfTheFlames(roofMiddle);
          SteerToward(middle.x, middle.z, 2 * kFixedOne);
          Release(kCommandDecreaseAltitude);
          Hold(kCommandIncreaseAltitude);
          return HeliPosition().y >= TopOfTheFlamesRound(roofMiddle) + gHeliDamage.fireBandHigh + kMargin;
        },
        60);
    ReleaseAll();
    return climbed;
  }
  // The height of the highest flame's top within two tiles of the point; the point's own
  // height when none burns there.
  static Fixedpoint TopOfTheFlamesRound(const Vec3& at) {
    const int64_t reach = 2 * int64_t{kCellUnits} * kFixedOne;
    Fixedpoint top = at.y;
    for (const FireObject& fire : FireTable) {
      if (!(fire.flags & kFireLive)) continue;
      if (std::llabs(int64_t{at.x} - fire.world.x) > reach || std::llabs(int64_t{at.z} - fire.world.z) > reach) continue;
      top = std::max(top, fire.world.y + fire.topHeight);
    }
    return top;
  }
  // The tiles round the given one, as far as a landing looks, whose middle lies within a
  // flame's heat or close by it: the fire burns down the building's walls to the street, and
  // a helicopter sinking there beside it, drifting as it comes down, sinks through the heat.
  static std::set<Tile> TilesInTheHeat(int32_t tileX, int32_t tileY) {
    // Twice the heat's reach along each axis: room for the drift and for flames still to come.
    const int64_t hot = 2 * int64_t{gFireParms.ignitionSpread};
    std::set<Tile> tiles;
    for (const auto& [dx, dy] : StepsAroundNearestFirst(kLandingReach)) {
      const Vec3 middle{TileCentreX(tileX + dx), 0, TileCentreZ(tileY + dy)};
      if (FlameDistance(middle) <= hot) tiles.insert({tileX + dx, tileY + dy});
    }
    return tiles;
  }
  // Up above everything on the way (a tower beside the burning building stands higher than
  // its roof), never lower than `lowest` over what is below, then over the roof's middle.
  bool FlyHighOverTheRoof(const Vec3& roof, Fixedpoint lowest) {
    constexpr double kLimitSeconds = 300;
    const Fixedpoint high = HighOverTheWay(CellXOfPoint(roof.x), CellYOfPoint(roof.z), lowest);
    return FlyToHeight(high, kLimitSeconds) && FlyTo(roof.x, roof.z, 8 * kFixedOne, kLimitSeconds);
  }
  // High enough over the street that a helicopter swinging on past the roof's middle, its
  // nose down, stays above the reach of the flames' heat.
  static constexpr Fixedpoint kOverTheRoof = 120 * kFixedOne;
  // The middle of the roof of the building on the tile, at the height a person stands there.
  static Vec3 RoofMiddle(int32_t tileX, int32_t tileY) {
    const cell_info& record = *CellOfTile(tileX, tileY);
    const Fixedpoint x = record.originX * kFixedOne, z = record.originZ * kFixedOne;
    return {x, P3PersonGroundHeight(x, z) + kStandHeight, z};
  }
  // A touch of the winch key; the winch runs on until the rope reaches its end while the
  // helicopter keeps hanging over the roof, clear of the flames.
  bool Winch(int32_t command, const Vec3& roof) {
    Hold(command);
    Step();
    Release(command);
    return Until(
        [&] {
          if (Heli().winchCommand == kWinchNone) return true;
          HangHarnessOverTheRoof(roof);
          return false;
        },
        40);
  }
  // Over the burning roof on the tile, the harness let down for each of its people in turn
  // and winched up with one aboard; with the cabin full, the rescued are set down in a
  // street first. Until the mission is over.
  void RescueEveryoneOnTheRoof(int32_t id, int32_t roofX, int32_t roofY, int32_t people) {
    HeliRec& heli = Heli();
    const Vec3 roof = RoofMiddle(roofX, roofY);
    ASSERT_NO_FATAL_FAILURE(StowTheBucket());
    ASSERT_TRUE(FlyHighOverTheRoof(roof, kOverTheRoof)) << HeliSummary();
    for (int32_t lifted = 0; lifted < people && GetMission(id) != nullptr; ++lifted) {
      SCOPED_TRACE(testing::Message() << "person " << lifted);
      if (heli.cabin.FreeSeats() == 0) {
        ASSERT_NO_FATAL_FAILURE(SetDownTheRescued(roof));
      }
      const int32_t aboard = heli.cabin.Count();
      ASSERT_TRUE(Winch(kCommandLowerWinch, roof));
      ASSERT_EQ(heli.harnessLowered, 1);
      ASSERT_TRUE(UntilSomeoneTakesHold(roof)) << "someone took hold; " << HeliSummary();
      ASSERT_TRUE(Winch(kCommandRaiseWinch, roof));
      ASSERT_TRUE(Until([&] { return heli.cabin.Count() == aboard + 1; }, 10)) << "aboard";
    }
    ASSERT_TRUE(Until([&] { return GetMission(id) == nullptr; }, 10));
  }
};

}  // namespace rooftop_rescue_scenario
