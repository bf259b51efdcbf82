#pragma once
// The player's ways through a fire and a transport, shared by every scenario that plays one
// of them: to its win, to its loss, over a saved game or on the way up a career.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "game/fire/FireTable.h"
#include "scenario/ScenarioGame.h"

class MissionPlays : public virtual ScenarioGame {
protected:
  // High enough over the roofs for the Trainer with a half-full bucket; with passengers,
  // at least this high over the ground.
  static constexpr Fixedpoint kFireCruise = 170 * kFixedOne;
  static constexpr Fixedpoint kTransportCruise = 200 * kFixedOne;
  // Over a flame, well above the reach of its heat; the water falls onto it from there.
  static constexpr Fixedpoint kHangOverFlames = 300 * kFixedOne;

  // A user game with a fire at the building nearest the water nearest the start site, and
  // the player aboard at the fire's cruise height, facing the water, with the bucket lowered.
  void FlyOutToAFire(int32_t& missionId, int32_t& waterX, int32_t& waterY);
  // A user game with a transport beside the start site, its people picked up by the player.
  void PickUpATransport(int32_t& missionId);

  // The bucket let down on its rope below the hovering helicopter.
  void LowerBucket();
  // A bucket left hanging from an earlier mission wound up again: the winch lets the
  // harness down only while the bucket is stowed.
  void StowTheBucket();
  // Over the water with the bucket below its surface until it is half full (a full one
  // leaves the Trainer too little lift to climb away), then up again.
  void FillBucket(int32_t waterX, int32_t waterY);
  // Up above everything on the way (never down where it stands: over the flames it would sink
  // into their heat), then over the water as FlyToTile does, minding the nose
  // (MindTheNose): a fast way in swings past the water and back at long looks; whether it
  // arrived. Never lower than `lowest` over the roofs on the way.
  bool FlyHighOverWater(int32_t waterX, int32_t waterY, Fixedpoint lowest = kFireCruise);
  // After SteerToward's keys toward the point: the nose's pitch shows the speed the helicopter
  // is gathering toward, well before it flies it. While that is more than the way left
  // allows, the brake stays on; once the nose is up, it comes off, so the helicopter slows to
  // the point instead of braking on into a flight backward.
  void MindTheNose(Fixedpoint x, Fixedpoint z);
  // FillBucket, left hanging low over the water; the bucket filled to the share of its
  // capacity, the way there flown no lower than `lowest` over the roofs.
  static constexpr double kHalfFull = 0.5;
  void FillBucketAtWater(int32_t waterX, int32_t waterY, double share = kHalfFull, Fixedpoint lowest = kFireCruise);
  // One look's climb or descent key toward the height over the roofs: the helicopter rises
  // or sinks at a rate that falls with the height left, so that it comes to hang at the
  // height instead of coasting past it between two looks. `lastY` holds the height the last
  // look saw; whether it hangs at the height now.
  bool KeysForHeight(Fixedpoint height, double& lastY);
  // The same toward a level in the world, whatever stands below.
  bool KeysForLevel(Fixedpoint level, double& lastY);
  // Up or down to the height over the roofs while turning on the spot to face the point: the
  // Trainer turns slowly, so a pilot turns for the next leg while the height comes about.
  // Without a height, the level it hangs at is kept: over a burning block the roofs below
  // differ from one look to the next, and a height over them would have it bob up and down
  // without ever hanging still.
  bool TurnAtHeight(Fixedpoint x, Fixedpoint z, std::optional<Fixedpoint> height);
  // The fire record of the mission's flame the player sees nearest, leaving out those to skip;
  // nullptr when none burns.
  static const FireObject* NearestFireOf(int32_t missionId, const Vec3& from,
                                         const std::function<bool(const FireObject&)>& skip = {});
  // The flame to douse next, of those not to skip: one of the building that will burn out
  // first, as the pilot judges it from when it was first seen burning and how many floors it
  // has, the nearest of them; nullptr when none burns. A building burns out when its last
  // flame does, so its flames are doused before the pilot turns to a building that caught
  // fire later.
  const FireObject* FlameToDouse(int32_t missionId, const Vec3& from,
                                 const std::function<bool(const FireObject&)>& skip);
  // From low over the water up toward the flames, climbing all the way: the Trainer with
  // water climbs slowly, so it flies on while it climbs instead of flying only once high.
  // It turns to the nearest flame until it has risen clear of everything on the way, then
  // flies toward it, held off the reach of its heat until it is nearly as high over it as
  // DropOnFlames hangs; whether it got there.
  // Water above `keep` is let go on the way, so the bucket carries no more than the flames
  // need: the lighter, the faster it climbs.
  bool ClimbTowardFlames(int32_t missionId, int32_t keep = INT32_MAX);
  // The water a bucket is filled with for the flames still burning: enough for each, up to
  // as many as one bucket puts out.
  static int32_t WaterForTheFlamesLeft(int32_t missionId);
  // Over the flames the bucket is emptied onto them, flame by flame as FlameToDouse chooses,
  // each given what puts it out; the water goes while the helicopter hangs over one.
  void DropOnFlames(int32_t missionId);
  // Fills and drops, bucket after bucket, until the mission is over; the bucket hangs lowered
  // and the helicopter flies at the fire's cruise height. Before and after each fill
  // `besideFill` may fly elsewhere first (another mission that cannot wait), the bucket
  // lowered when it returns.
  void FightFire(int32_t missionId, int32_t waterX, int32_t waterY,
                 const std::function<void()>& besideFill = {});

  // Over the tile, down at a sink rate that falls with the height left; whether it stands
  // landed there. The first knock against a building (a street too narrow for the rotor), or
  // a car coming under, ends the try. With `onARoof`, it sets down on the roof below, where
  // the room above the ground is not asked for.
  bool LandGently(int32_t tileX, int32_t tileY, bool onARoof = false);
  // The height of the tallest thing standing within a tile of the straight way from the
  // helicopter to the tile, over the whole way or its first `tiles` tiles.
  Fixedpoint TallestOnTheWay(int32_t tileX, int32_t tileY, int32_t tiles = INT32_MAX);
  // Up above everything on the way, and never lower than `lowest` over the ground (climbing
  // to at least that height, or coming down to it), then over to the tile as FlyToTile does;
  // whether it arrived.
  bool FlyHighTo(int32_t tileX, int32_t tileY, Fixedpoint near, Fixedpoint lowest = kTransportCruise);
  // The height over the roofs under the helicopter that FlyHighTo climbs to first: clear of
  // everything on the way to the tile, and never lower than `lowest`.
  Fixedpoint HighOverTheWay(int32_t tileX, int32_t tileY, Fixedpoint lowest);
  // Over to a tile nearby, as FlyHighTo flies, but without sinking to its height when already
  // higher: hanging over a roof's edge, the height over the roofs flips as the helicopter
  // drifts, and a pilot high enough over the way does not chase it down; whether it arrived.
  bool HopHighTo(int32_t tileX, int32_t tileY);
  // Seen from over a tile of street or open ground: nothing under the rotor's reach stands
  // higher than the ground (a roof beside a narrow street, a car), so there is room to land.
  bool RoomBelow();
  // The steps from a tile to those around it, out to `reach` tiles along each axis, nearest
  // first: the tile itself, then those beside it before those on its corners.
  static std::vector<std::pair<int32_t, int32_t>> StepsAroundNearestFirst(int32_t reach);
  // Down on the nearest tile around the given one, out to `reach` tiles, that has room to
  // land, other than those to avoid, as a pilot looks for a place where people on foot reach
  // the helicopter; whether it stands landed. From tile to tile by HopHighTo, or by FlyHighTo
  // without `hop`.
  using Tile = std::pair<int32_t, int32_t>;
  static constexpr int32_t kLandingReach = 3;
  bool LandNear(int32_t tileX, int32_t tileY, const std::set<Tile>& avoid = {}, int32_t reach = kLandingReach,
                bool hop = true);
  // Down on the nearest roof around the given tile, out to `reach` tiles, as a player sets
  // down where no street or open ground of a dense block has room for the rotor; whether it
  // stands landed.
  bool LandOnARoofNear(int32_t tileX, int32_t tileY, int32_t reach);

  // The tile of one of the mission's people not yet aboard; false when none waits.
  static bool WaitingPassenger(int32_t missionId, int32_t& tileX, int32_t& tileY);
  // Lands beside the mission's waiting people until every one of them is aboard.
  void PickUpPassengers(int32_t missionId);
  // Flies those aboard to the mission's destination and lands there until the mission is
  // over.
  void DeliverPassengers(int32_t missionId);

private:
  // The world step at which the pilot first saw each building of the fire burning.
  std::map<Tile, int64_t> mBurningSince;
};
