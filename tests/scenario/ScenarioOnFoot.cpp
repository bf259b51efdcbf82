// The player on foot: walking the streets and open ground to a person or the helicopter.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <map>
#include <utility>
#include <vector>

#include "X/Objects/placement/TileClasses.h"
#include "X/Objects/pool/PeoplePool.h"
#include "X/Objects/pool/YAvatar.h"
#include "game/city/CellMap.h"
#include "game/city/TerrainMaps.h"
#include "game/city/TileObjects.h"
#include "game/traffic/roads/LevelCrossing.h"
#include "game/world/WorldGlobals.h"
#include "scenario/ScenarioGame.h"

namespace {

constexpr int32_t kOpenClass = 2;

using Tile = std::pair<int32_t, int32_t>;

// Streets, open ground, and the level crossings that carry a street over the rails.
bool OpenTile(const Tile& tile) {
  return StreetOrOpenTile(tile.first, tile.second) || IsLevelCrossingTile(tile.first, tile.second);
}

// The tiles from one to the other over streets and open ground, both ends included; empty
// when there is no such way.
std::vector<Tile> StreetRoute(const Tile& from, const Tile& to) {
  std::map<Tile, Tile> cameFrom{{from, from}};
  std::deque<Tile> open{from};
  while (!open.empty()) {
    const Tile at = open.front();
    open.pop_front();
    if (at == to) break;
    for (const Tile& step : {Tile{1, 0}, Tile{-1, 0}, Tile{0, 1}, Tile{0, -1}}) {
      const Tile next{at.first + step.first, at.second + step.second};
      if (cameFrom.count(next) || (next != to && !OpenTile(next))) continue;
      cameFrom[next] = at;
      open.push_back(next);
    }
  }
  std::vector<Tile> route;
  if (!cameFrom.count(to)) return route;
  for (Tile at = to; at != from; at = cameFrom[at]) route.insert(route.begin(), at);
  route.insert(route.begin(), from);
  return route;
}

Tile TileOf(const Vec3& point) { return {CellXOfPoint(point.x), CellYOfPoint(point.z)}; }

Vec3 TileMiddle(const Tile& tile, Fixedpoint height) { return {TileCentreX(tile.first), height, TileCentreZ(tile.second)}; }

bool SamePlace(const Vec3& a, const Vec3& b, double reach = 0.5) {
  return std::hypot(Units(WrappedWay(a.x, b.x)), Units(WrappedWay(a.z, b.z))) < reach;
}

// The point `distance` units from `from`, straight away from `what`.
Vec3 AwayFrom(const Vec3& from, const Vec3& what, double distance) {
  const double dx = Units(WrappedWay(what.x, from.x)), dz = Units(WrappedWay(what.z, from.z));
  const double length = std::max(std::hypot(dx, dz), 0.01);
  return {what.x + static_cast<Fixedpoint>(dx * distance / length * kUnit), from.y,
          what.z + static_cast<Fixedpoint>(dz * distance / length * kUnit)};
}

// The point to aim at from `at` on the way to `point` so as to pass the body at the
// clearance: beside it while it stands in the way, else the point itself. With `before`,
// the aim lies that far short of the body's middle along the way, so that a person close
// by steps aside first instead of walking into its corner. It passes on the side away from
// the body, or on the other side when `otherSide`.
Vec3 PastTheBody(const Vec3& at, const Vec3& point, const dyobj& body, double clearance, double before,
                 bool otherSide) {
  const double tx = Units(WrappedWay(at.x, point.x)), tz = Units(WrappedWay(at.z, point.z));
  const double hx = Units(WrappedWay(at.x, body.position.x)), hz = Units(WrappedWay(at.z, body.position.z));
  const double length = std::hypot(tx, tz);
  const double beyond = std::hypot(tx - hx, tz - hz);
  if (beyond < clearance && beyond > 0.0) {
    // The point itself is taken (a car stopped on it, the helicopter parked by it): the
    // nearest place clear of the body.
    const double scale = clearance / beyond;
    return {body.position.x + static_cast<Fixedpoint>((tx - hx) * scale * kUnit), at.y,
            body.position.z + static_cast<Fixedpoint>((tz - hz) * scale * kUnit)};
  }
  if (length < 1.0 || beyond < clearance) return point;
  const double along = (hx * tx + hz * tz) / length;
  const double across = (hx * tz - hz * tx) / length;  // > 0: the body lies right of the way
  if (along <= 0 || along >= length || std::abs(across) >= clearance) return point;
  // Pass on the other hand, a little wider than the clearance: at the aim point the body is
  // out of the way, and the walk goes on to the point.
  constexpr double kWider = 2.0;
  const double side = (across > 0) != otherSide ? -(clearance + kWider) : clearance + kWider;
  const double px = hx + side * tz / length - before * tx / length;
  const double pz = hz - side * tx / length - before * tz / length;
  return {at.x + static_cast<Fixedpoint>(px * kUnit), at.y, at.z + static_cast<Fixedpoint>(pz * kUnit)};
}

// Whether the walker stands on the side of the point away from the car: farther from the car
// than the point and close to the line from the car through it. From there the way straight
// to the point keeps off the car.
bool OnTheFreeSide(const Vec3& at, const Vec3& point, const dyobj& car) {
  constexpr double kCosOfTheAngle = 0.966;  // 15 degrees off the line
  const double px = Units(WrappedWay(car.position.x, point.x)), pz = Units(WrappedWay(car.position.z, point.z));
  const double wx = Units(WrappedWay(car.position.x, at.x)), wz = Units(WrappedWay(car.position.z, at.z));
  const double pointFromCar = std::hypot(px, pz), walkerFromCar = std::hypot(wx, wz);
  if (walkerFromCar <= pointFromCar) return false;
  return px * wx + pz * wz > kCosOfTheAngle * pointFromCar * walkerFromCar;
}

// Whether the point lies by the car, within its clearance, yet beside it rather than under
// it: the car's square stops the walker (of radius `walkerRadius`) that far beyond its own
// radius, and the walker meets someone of the same breadth from two radii off, so someone
// lying there is met before the car stops the walker.
bool BesideTheCar(const Vec3& point, const dyobj& car, double clearance, double walkerRadius) {
  const double dx = Units(WrappedWay(car.position.x, point.x)), dz = Units(WrappedWay(car.position.z, point.z));
  return std::hypot(dx, dz) < clearance && std::max(std::abs(dx), std::abs(dz)) > Units(car.radius) - walkerRadius;
}

// Whether someone on foot lies or stands at the point: the walk is to them.
bool SomeoneIsAt(const Vec3& point) {
  for (int32_t id = 0; id < kPoolSize; ++id) {
    const YObject* person = PoolPerson(id);
    if (person != nullptr && person->IsAwake() && person->master == nullptr && SamePlace(person->object.position, point))
      return true;
  }
  return false;
}

// Whether the car stands farther from the walker than the helicopter: then it is not in the
// way of a walk into the helicopter, which boards it first, even where the car stopped close
// behind it (held up by the helicopter parked in its street).
bool BeyondTheHeli(const Vec3& at, const dyobj& car, const dyobj& heli) {
  const auto way = [&](const Vec3& to) { return std::hypot(Units(WrappedWay(at.x, to.x)), Units(WrappedWay(at.z, to.z))); };
  return way(car.position) > way(heli.position);
}

}  // namespace

double HeliClearance(const dyobj& body) {
  constexpr double kMargin = 4.0;
  return std::max(22.0, Units(body.radius) + Units(YAvatar::kBoardingReach) + kMargin);
}

const dyobj* NearestCar(const Vec3& at, double look) {
  const dyobj* nearest = nullptr;
  double best = look;
  for (int32_t dy = -1; dy <= 1; ++dy)
    for (int32_t dx = -1; dx <= 1; ++dx) {
      const cell_info* cell = CellOfTile(CellXOfPoint(at.x) + dx, CellYOfPoint(at.z) + dy);
      for (DrawObject* object = cell ? cell->firstObjects : nullptr; object; object = object->nextFirst) {
        if (!(object->flags & kDyobjAuto)) continue;
        const double d = std::hypot(Units(WrappedWay(at.x, object->position.x)), Units(WrappedWay(at.z, object->position.z)));
        if (d < best) best = d, nearest = static_cast<const dyobj*>(object);
      }
    }
  return nearest;
}

const dyobj* NearestPersonOnFoot(const Vec3& at, double look) {
  const dyobj* nearest = nullptr;
  double best = look;
  for (int32_t id = 0; id < kPoolSize; ++id) {
    const YObject* person = PoolPerson(id);
    if (person == nullptr || !person->IsAwake() || person->master != nullptr) continue;
    const Vec3& place = person->object.position;
    const double d = std::hypot(Units(WrappedWay(at.x, place.x)), Units(WrappedWay(at.z, place.z)));
    if (d > 0.0 && d < best) best = d, nearest = &person->object;
  }
  return nearest;
}

bool StreetOrOpenTile(int32_t tileX, int32_t tileY) {
  if (tileX < 0 || tileX >= kCityTiles || tileY < 0 || tileY >= kCityTiles) return false;
  const int32_t tileClass = TileClassOfObject(tileObjID(tileX, tileY));
  return tileClass == kRoadClass || tileClass == kOpenClass;
}

bool DryStreetOrOpenTile(int32_t tileX, int32_t tileY) {
  return StreetOrOpenTile(tileX, tileY) && !IsNavigableWater(tileX, tileY);
}

bool NearestTileOfClass(int32_t tileClass, int32_t x, int32_t y, int32_t gap, int32_t& foundX, int32_t& foundY) {
  int64_t best = INT64_MAX;
  for (int32_t i = 0; i < kCityTiles; ++i)
    for (int32_t j = 0; j < kCityTiles; ++j) {
      if (TileClassOfObject(tileObjID(i, j)) != tileClass || std::max(std::abs(i - x), std::abs(j - y)) < gap) continue;
      const int64_t d = int64_t{i - x} * (i - x) + int64_t{j - y} * (j - y);
      if (d < best) best = d, foundX = i, foundY = j;
    }
  return best != INT64_MAX;
}

bool StreetRoundTile(int32_t x, int32_t y, int32_t& streetX, int32_t& streetY) {
  constexpr int32_t kReach = 16;
  for (int32_t reach = 1; reach < kReach; ++reach)
    for (int32_t i = x - reach; i <= x + reach; ++i)
      for (int32_t j = y - reach; j <= y + reach; ++j) {
        if (i < 0 || j < 0 || i >= kCityTiles || j >= kCityTiles) continue;
        if (TileClassOfObject(tileObjID(i, j)) != kRoadClass) continue;
        streetX = i, streetY = j;
        return true;
      }
  return false;
}

std::string ScenarioGame::OnFootSummary() {
  const Vec3 at = TheAvatar()->object.position;
  const Vec3 heli = HeliPosition();
  char text[160];
  std::snprintf(text, sizeof text, "(%.1f, %.1f, %.1f) in cell (%d, %d), %.1f units from the helicopter", Units(at.x),
                Units(at.y), Units(at.z), CellXOfPoint(at.x), CellYOfPoint(at.z),
                std::hypot(Units(WrappedWay(at.x, heli.x)), Units(WrappedWay(at.z, heli.z))));
  return text;
}

bool ScenarioGame::StepToward(Fixedpoint x, Fixedpoint z, Fixedpoint near, double walkRadians) {
  constexpr double kAimRadians = 0.15;
  YAvatar& avatar = *TheAvatar();
  const Vec3 at = avatar.object.position;
  const double dx = Units(WrappedWay(at.x, x)), dz = Units(WrappedWay(at.z, z));
  const double heading = Units(avatar.Motion().heading) * kPi / 1800.0;
  const double hx = std::sin(heading), hz = std::cos(heading);
  const double error = std::atan2(hx * dz - hz * dx, hx * dx + hz * dz);  // > 0: the point lies left
  for (int32_t command : {kCommandRotateLeft, kCommandRotateRight, kCommandMoveForward, kCommandMoveBackward}) Release(command);
  if (std::hypot(dx, dz) < Units(near)) return true;
  if (std::abs(error) > kAimRadians) Hold(error > 0 ? kCommandRotateLeft : kCommandRotateRight);
  if (std::abs(error) < walkRadians) Hold(kCommandMoveForward);
  return false;
}

// Along the streets tile by tile to the tile of the point, then to the point itself, until
// the test holds. Blocked (a car, a corner), the person turns a quarter and walks a few
// steps before going on, as a player walks round what is in the way.
bool ScenarioGame::WalkUntil(const std::function<Vec3()>& aim, const std::function<bool()>& test, bool intoHeli,
                             double seconds) {
  // Stuck a second, the detour turns for 0.6 s and walks for as long; stuck again where it
  // went, the next turns the other way, and each turns for longer, up to a half turn.
  constexpr double kStuckSeconds = 1.0;
  constexpr double kTurnSeconds = 0.6;
  constexpr double kWalkSeconds = 0.6;
  constexpr int32_t kLongestTurns = 4;
  constexpr Fixedpoint kMoved = kFixedOne;
  constexpr Fixedpoint kWaypointReach = 10 * kFixedOne;
  // A car's square seen from a corner, and a person's breadth besides.
  constexpr double kCarCorner = 2.0;
  constexpr double kCarMargin = 4.0;
  constexpr double kCarLook = 30.0;
  constexpr double kAsideReach = 3.0;
  constexpr double kPersonLook = 12.0;
  constexpr double kPersonClearance = 5.0;
  std::vector<Vec3> aside;
  std::vector<Tile> route = StreetRoute(TileOf(TheAvatar()->object.position), TileOf(aim()));
  size_t next = 1;
  Vec3 last = TheAvatar()->object.position;
  int64_t stuckAt = Deadline(kStuckSeconds), detourEnd = 0, turnEnd = 0;
  int32_t detours = 0;
  // Stuck on the way past a body (a rise beside it), the next pass goes round its other side.
  bool otherSide = false;
  bool held = false;
  for (const int64_t end = Deadline(seconds); StepsPlayed() < end && !(held = test());) {
    const Vec3 at = TheAvatar()->object.position;
    const bool moved = std::abs(WrappedWay(last.x, at.x)) > kMoved || std::abs(WrappedWay(last.z, at.z)) > kMoved;
    // Turning on the spot is not being stuck.
    const bool walked = app->GetCommandState(kCommandMoveForward) != 0;
    if (moved || !walked) last = at, stuckAt = Deadline(kStuckSeconds);
    if (moved && StepsPlayed() >= detourEnd + StepsIn(kStuckSeconds)) detours = 0;
    if (!moved && walked && StepsPlayed() > stuckAt) {
      const double turn = kTurnSeconds * std::min(++detours, kLongestTurns);
      turnEnd = Deadline(turn), detourEnd = Deadline(turn + kWalkSeconds), stuckAt = Deadline(kStuckSeconds);
      if (!aside.empty()) otherSide = !otherSide;
      aside.clear();
    }
    if (StepsPlayed() < detourEnd) {
      ReleaseAll();
      const int32_t turn = detours % 2 == 1 ? kCommandRotateRight : kCommandRotateLeft;
      Hold(StepsPlayed() < turnEnd ? turn : kCommandMoveForward);
      Step();
      continue;
    }
    Vec3 point = aim();
    if (next + 1 < route.size()) {
      point = TileMiddle(route[next], at.y);
      if (std::abs(WrappedWay(at.x, point.x)) < kWaypointReach && std::abs(WrappedWay(at.z, point.z)) < kWaypointReach) ++next;
    }
    // A car in the way, or the helicopter on a walk elsewhere, is passed by two fixed points
    // beside it, short of it and past it, walked one after the other: aims taken afresh each
    // step would swing to and fro.
    const auto passBy = [&](const dyobj& body, double clearance) {
      const Vec3 shortOf = PastTheBody(at, point, body, clearance, clearance, otherSide);
      if (SamePlace(at, body.position, clearance)) {
        // Up against it: first a step back from it.
        aside = {AwayFrom(at, body.position, clearance + 2 * kAsideReach)};
      } else if (!SamePlace(shortOf, point)) {
        aside = {shortOf, PastTheBody(at, point, body, clearance, -clearance, otherSide)};
      }
    };
    const dyobj* heliBody = intoHeli ? nullptr : HeliBody(Heli());
    if (aside.empty() && heliBody != nullptr) passBy(*heliBody, HeliClearance(*heliBody));
    const dyobj* car = aside.empty() ? NearestCar(at, kCarLook) : nullptr;
    if (car != nullptr && intoHeli && BeyondTheHeli(at, *car, *HeliBody(Heli()))) car = nullptr;
    const double carClearance = car != nullptr ? kCarCorner * Units(car->radius) + kCarMargin : 0.0;
    // Someone lying by the car, on the last stretch to them, is come at from their side away
    // from it, as a player comes at them: round the car to the place on that side clear of
    // it, and from there straight up to them. Kept off the car by its whole clearance, the
    // walk would never come near enough to meet them.
    if (car != nullptr && next + 1 >= route.size() && SomeoneIsAt(point) &&
        BesideTheCar(point, *car, carClearance, Units(TheAvatar()->object.radius))) {
      if (OnTheFreeSide(at, point, *car)) car = nullptr;
      else point = AwayFrom(point, car->position, carClearance + 1.0);  // on their free side
    }
    // A car stopped on the middle of a tile on the way takes it: the walk goes on to the
    // next, as the aim kept from the car would turn back and forth at its edge.
    if (car != nullptr && next + 1 < route.size() && SamePlace(car->position, point, carClearance)) {
      ++next;
      point = next + 1 < route.size() ? TileMiddle(route[next], at.y) : aim();
    }
    if (car != nullptr) passBy(*car, carClearance);
    // Walking into someone picks them up, or stops against them when they cannot be carried:
    // anyone but the one the walk is for is passed by.
    const dyobj* person = aside.empty() ? NearestPersonOnFoot(at, kPersonLook) : nullptr;
    if (person != nullptr && !SamePlace(person->position, aim(), kPersonClearance)) passBy(*person, kPersonClearance);
    if (!aside.empty() && SamePlace(at, aside.front(), kAsideReach)) aside.erase(aside.begin());
    if (!aside.empty()) point = aside.front();
    StepToward(point.x, point.z, kFixedOne / 2);
    Step();
  }
  ReleaseAll();
  return held || test();
}
