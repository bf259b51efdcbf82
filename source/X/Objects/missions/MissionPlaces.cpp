/*
 * Decides whether a city cell may start a person of a given mission kind. The cell must be inside
 * the city, hold a building that is not flagged against missions, and have a tile class in the
 * kind's list.
 */
#include "X/Objects/missions/MissionPlaces.h"

#include <array>
#include <cstddef>

#include "X/Objects/missions/MissionKinds.h"
#include "X/Objects/placement/TileClasses.h"
#include "game/city/TileObjects.h"

namespace {

constexpr int32_t kCityCells = 128;
constexpr std::size_t kListLength = 10;

using PlaceList = std::array<int8_t, kListLength>;

// Five classes, with the remaining five entries zero.
constexpr PlaceList kAnyBuilding{13, 11, 10, 12, 7};

// Zero-filled, so class 0 is in every list.
constexpr std::array<PlaceList, kMissionKindCount> kPlaces{{
    {},                  // 0: anywhere (not looked up)
    {2},                 // 1: capsized boat
    {13, 11, 10, 12},    // 2: burning roof
    {0, 7, 0},           // 3: riot
    kAnyBuilding,        // 4
    {12},                // 5: paramedic
    kAnyBuilding, kAnyBuilding, kAnyBuilding, kAnyBuilding,
    kAnyBuilding, kAnyBuilding, kAnyBuilding, kAnyBuilding,
}};

bool InList(const PlaceList& list, int32_t tileClass) {
  for (int8_t entry : list)
    if (entry == tileClass) return true;
  return false;
}

}  // namespace

bool KindSuitsCell(int32_t kind, int32_t cellX, int32_t cellY) {
  if (kind < 0 || kind >= kMissionKindCount) return false;
  if (kind == kAmbientKind) return true;
  // Cells outside the 128-by-128 city are refused; the ambient kind is accepted before this check,
  // so it is never refused here.
  if (cellX < 0 || cellY < 0 || cellX >= kCityCells || cellY >= kCityCells) return false;
  const int id = tileObjID(cellX, cellY);
  // A cell whose object id is negative, or whose building carries the no-mission flag, is refused.
  if (id < 0 || (BuildingOfObjectId(id).flags & kBuildingNoMissionPlace)) return false;
  // Example: a paramedic (kind 5) fits a tile of class 12, or of class 0 through the zero fill,
  // and nothing else.
  return InList(kPlaces[static_cast<std::size_t>(kind)], TileClassOfObject(id));
}
