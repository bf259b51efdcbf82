#include "game/city/CitySites.h"

#include "game/city/CellMap.h"
#include "game/city/CityArrays.h"
#include "game/city/TileCatalogue.h"
#include "pel3d/math/Trigonometry.h"

CitySites gCitySites;

namespace {

constexpr TileSite kDefaultStart{64, 64};

bool HoldsHelicopter(const cell_info* cell) {
  if (!cell) return false;
  for (const DrawObject* object = cell->firstObjects; object; object = object->nextFirst) {
    if (object->flags & kDyobjHelicopter) return true;
  }
  return false;
}

// Roads, buildings and the pads: what the city is made of, apart from its open ground,
// trees and rails.
bool IsBuilt(TileKind kind) {
  switch (kind) {
    case TileKind::kBareLand:
    case TileKind::kRubble:
    case TileKind::kTrees:
    case TileKind::kRail:
    case TileKind::kRailSlope:
    case TileKind::kRailBridge:
      return false;
    default:
      return true;
  }
}

// The mean of the built tiles, rounded to the nearest tile; none when nothing is built.
TileSite BuiltMiddle(const CityArrays& city) {
  int64_t sumX = 0, sumY = 0, count = 0;
  for (int x = 0; x < kCitySize; ++x) {
    for (int y = 0; y < kCitySize; ++y) {
      if (!IsBuilt(LookUpTile(CityTileId(city, x, y)).kind)) continue;
      sumX += x;
      sumY += y;
      ++count;
    }
  }
  if (count == 0) return {};
  return {static_cast<int>((sumX + count / 2) / count), static_cast<int>((sumY + count / 2) / count)};
}

}  // namespace

CitySites FindCitySites(const CityArrays& city) {
  CitySites sites;
  TileSite apron;
  for (int x = 0; x < kCitySize; ++x) {
    for (int y = 0; y < kCitySize; ++y) {
      TileKind kind = LookUpTile(CityTileId(city, x, y)).kind;
      if (kind == TileKind::kHangarApron && apron.x < 0) apron = {x, y};
      if (kind == TileKind::kAirBasePad && sites.airBasePad.x < 0) sites.airBasePad = {x, y};
      if (kind == TileKind::kHelipad) sites.helipads.push_back({x, y});
    }
  }
  if (apron.x >= 0) {
    sites.start = apron;
  } else {
    sites.start = sites.helipads.empty() ? kDefaultStart : sites.helipads.front();
  }
  sites.middle = BuiltMiddle(city);
  return sites;
}

TileSite FindFreeHelipad() {
  for (const TileSite& pad : gCitySites.helipads) {
    if (!HoldsHelicopter(CellOfTile(pad.x, pad.y))) return pad;
  }
  return gCitySites.start;
}

Fixedpoint HeadingToCityMiddle(TileSite from) {
  const TileSite middle = gCitySites.middle;
  if (middle.x < 0 || middle == from) return 0;
  // Tiles run east with x and south with y; headings turn clockwise from north (+z).
  return Atan2Angle((middle.x - from.x) * kFixedOne, (from.y - middle.y) * kFixedOne);
}
