#pragma once
#include <optional>

#include "cityview/CityCamera.h"
#include "game/world/ViewerCell.h"

// Sets on fire the flammable building nearest the tile: the tile itself, then ever wider
// square rings round it. The tile it lit, or none when no building near it would burn.
std::optional<MapCell> BurnNearestBuilding(int x, int y);

// A camera 300.0 south of the cell's building and 200.0 above its ground, looking at it.
CameraPose BurningBuildingPose(const MapCell& tile);
