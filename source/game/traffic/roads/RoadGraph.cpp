/*
 * Looks up and walks the road graph's vertices, which are kept column by column: column[x] holds
 * RGLength[x] vertices in rising y, so a tile is found by scanning its column, and a vertex is
 * named by its column and yindex. IsVertexTile, StepAlongRoad and UsableDirection read tile ids
 * through mCity and answer false or -1 while it is null, so the city must be set before they are
 * used.
 */
#include "game/traffic/roads/RoadGraph.h"

#include "game/traffic/TrafficAssert.h"
#include "game/traffic/roads/P3Road.h"
#include "game/traffic/roads/RoadDirections.h"
#include "game/traffic/roads/RoadPathSearch.h"
#include "game/traffic/roads/RoadTiles.h"

RoadGraph gRoadGraph;

namespace {

bool InMap(int x, int y) { return x >= 0 && y >= 0 && x < kCitySize && y < kCitySize; }

struct Candidate {
  int direction;
  int x, y;
};

}  // namespace

void RoadGraph::Clear() {
  for (int x = 0; x < kCitySize; ++x) {
    column[x] = nullptr;
    RGLength[x] = 0;
  }
  mCity = nullptr;
}

uint8_t RoadGraph::FindYIndex(int x, int y) const {
  // An x off the map counts as an empty column, so the scan is skipped and the check below fails.
  int length = x >= 0 && x < kCitySize ? RGLength[x] : 0;
  int yindex = 0;
  while (yindex < length && column[x][yindex].y != y) ++yindex;
  if (!TRAFFIC_CHECK(yindex < length, "yindex < RGLength[x]", "P3rdgrph")) return kNoIndex;
  return static_cast<uint8_t>(yindex);
}

RoadGraphVertex* RoadGraph::VertexAt(int x, int y) const {
  if (!InMap(x, y)) return nullptr;
  for (int yindex = 0; yindex < RGLength[x]; ++yindex) {
    if (column[x][yindex].y == y) return &column[x][yindex];
  }
  return nullptr;
}

RoadGraphVertex* RoadGraph::Vertex(int x, int yindex) const {
  if (x < 0 || x >= kCitySize || yindex < 0 || yindex >= RGLength[x]) return nullptr;
  return &column[x][yindex];
}

int RoadGraph::VertexCount() const {
  int count = 0;
  for (int x = 0; x < kCitySize; ++x) count += RGLength[x];
  return count;
}

// For a block covering (10, 20) to (11, 21), only (11, 21) is a vertex tile.
bool RoadGraph::IsVertexTile(int x, int y) const {
  if (!mCity || !InMap(x, y) || !P3RoadIsVertexTile(*mCity, x, y)) return false;
  // A highway junction stands for its 2 x 2 block at the block's odd corner only.
  return !IsHighwayBlockId(CityTileId(*mCity, x, y)) || (x % 2 == 1 && y % 2 == 1);
}

// Tries the ways out in the order north, east, west, south, skipping the way back, and takes the
// first whose tile ids connect. On a highway block the candidates ring the whole block, e.g. from
// (11, 21) they are (10, 19), (12, 20), (9, 20) and (10, 22).
int RoadGraph::StepAlongRoad(int heading, int x, int y, int& newHeading) const {
  heading &= 3;
  newHeading = heading;
  if (!mCity || !InMap(x, y)) return -1;
  // Over water the road is a bridge: straight on to the far bank.
  if (CityWaterField(*mCity, x, y) != 0) {
    int nx = x + kTileStepX[heading], ny = y + kTileStepY[heading];
    if (!InMap(nx, ny)) return -1;
    return IsVertexTile(nx, ny) ? -2 : heading;
  }
  uint32_t id = CityTileId(*mCity, x, y);
  bool block = IsHighwayBlockId(id);
  int bx = block ? x & ~1 : x, by = block ? y & ~1 : y;
  int step = block ? 2 : 1, lowest = block ? 1 : 0;
  const Candidate candidates[4] = {{0, bx, by - 1}, {1, bx + step, by}, {3, bx - 1, by}, {2, bx, by + step}};
  for (const Candidate& c : candidates) {
    if (c.direction == ReverseDirection(heading)) continue;
    if (c.x < lowest || c.y < lowest || c.x >= kCitySize || c.y >= kCitySize) continue;
    if (!P3RoadConnects(id, CityTileId(*mCity, c.x, c.y), DirectionBit(heading), DirectionBit(c.direction))) continue;
    newHeading = c.direction;
    return IsVertexTile(c.x, c.y) ? -2 : c.direction;
  }
  return -1;
}

bool RoadGraph::UsableDirection(int x, int y, int direction, int& nx, int& ny) const {
  if (!mCity || !InMap(x, y)) return false;
  uint32_t id = CityTileId(*mCity, x, y);
  // The junction of two highways reaches its east and south neighbours across its block.
  int h = id == kHighwayJunction ? 1 : 0, s = id == kHighwayJunction ? 2 : 1;
  // Keeps the neighbour on the map, e.g. east from a highway junction needs x < kCitySize - 2 and
  // lands on x + 2.
  bool inside = direction == 0 ? y > h : direction == 1 ? x < kCitySize - 1 - h : direction == 2 ? y < kCitySize - 1 - h : x > h;
  if (!inside) return false;
  nx = direction == 1 ? x + s : direction == 3 ? x - 1 : x;
  ny = direction == 2 ? y + s : direction == 0 ? y - 1 : y;
  uint32_t bit = DirectionBit(direction);
  return P3RoadConnects(id, CityTileId(*mCity, nx, ny), bit, bit);
}

// The yindex is the vertex's offset in its column array, so the vertex must be one of this
// graph's.
uint16_t RoadGraph::KeyOf(const RoadGraphVertex& vertex) const {
  return PackVertexKey(vertex.x, static_cast<int>(&vertex - column[vertex.x]));
}
