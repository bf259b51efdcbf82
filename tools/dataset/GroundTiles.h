#pragma once
#include <cstdint>
#include <string>
#include <vector>

// "TILED1.BMP": one 256 x 256 bitmap cut into 64 ground tiles of 32 x 32 texels, tile t at
// column t mod 8 and row t div 8, in the order of the city's ground tiles (grass, beach,
// water by depth, concrete, roads and rails by their exits, level crossings, paving, lawn,
// rubble; the rest grass). A tile's top row lies along its cell's north edge, its first
// column along the west edge. A texel is 2 units: the asphalt is 26 texels wide, the kerb
// one more on each side, and the pavement fills the two texels left at each edge.
constexpr int kGroundTileSide = 32;
constexpr double kGroundTexelUnits = 2.0;
// Across a road, in texels from its centre line: the asphalt's edge and the kerb's. A car
// that pulls over stands 21.0 units from the centre line (its lane's 8.0 and the kerb
// stop's 13.0), and the widest, the fire truck and the ambulance, reach 4.5 beyond: the
// asphalt runs to 26.0 so that they stand on the road.
constexpr double kGroundRoadHalfWidth = 13;
constexpr double kGroundKerbOuter = 14;
constexpr int kGroundTilesPerRow = 8;
constexpr int kGroundTileCount = 64;
constexpr int kGroundTextureSide = 256;

std::vector<uint8_t> DrawGroundTiles();

bool WriteGroundTilesStep(const std::string& sourceFolder, const std::string& outputPath, std::string& error);
