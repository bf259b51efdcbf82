/*
 * Checks a finished CityArrays against the rules the generator aims to keep, returning one
 * readable message per fault, or an empty list when none is found. CheckCity runs the ground
 * checks, then the road and rail networks, then the buildings, and adds the showcase checks only
 * when asked, appending each group's messages in that order. Networks are followed through the
 * tile catalogue's exits. Buildings are rebuilt as square footprints from their tile ids. The city
 * is only read, never changed.
 */
#include "citygen/CityRules.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <set>

#include "game/city/CityArrays.h"
#include "game/city/TileCatalogue.h"

namespace {

constexpr int kSide = kCitySize;
constexpr int kStepX[4] = {0, 1, 0, -1};
constexpr int kStepY[4] = {-1, 0, 1, 0};
const char* const kDirectionNames[4] = {"north", "east", "south", "west"};

bool Inside(int x, int y) { return x >= 0 && y >= 0 && x < kSide && y < kSide; }
int Opposite(int d) { return (d + 2) & 3; }
uint8_t Bit(int d) { return static_cast<uint8_t>(1 << d); }

std::string At(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

// Altitude is the low five bits of AltMap, while depth is read through CityWaterField.
int Altitude(const CityArrays& city, int x, int y) { return city.AltMap[x][y] & 0x1F; }
int Depth(const CityArrays& city, int x, int y) { return CityWaterField(city, x, y); }
int Slope(const CityArrays& city, int x, int y) { return city.auxPtr3[x][y]; }
// The direction a slope tile rises toward: 1 west, 2 north, 3 east, 4 south.
int RisingDirection(int slope) { return (slope + 2) & 3; }
TileInfo Info(const CityArrays& city, int x, int y) { return LookUpTile(CityTileId(city, x, y)); }

// ---- ground ----

void CheckWaterTile(const CityArrays& city, int x, int y, std::vector<std::string>& faults) {
  int depth = Depth(city, x, y);
  if (depth > 5) faults.push_back("water deeper than 5 at " + At(x, y));
  // Water must lie flat at altitude 0.
  if (Altitude(city, x, y) != 0 || Slope(city, x, y) != 0) faults.push_back("water above altitude 0 at " + At(x, y));
  for (int d = 0; d < 4; ++d) {
    int nx = x + kStepX[d], ny = y + kStepY[d];
    if (!Inside(nx, ny)) continue;
    int next = Depth(city, nx, ny);
    // A water tile beside dry land must have depth 1, and it is reported once for each dry
    // neighbour.
    if (next == 0 && depth != 1) faults.push_back("water at the shore deeper than 1 at " + At(x, y));
    // Between two water tiles the depth may change by at most 1, so 2 beside 4 is a fault,
    // reported from both sides.
    if (next != 0 && std::abs(next - depth) > 1) faults.push_back("water depth jumps " + std::string(kDirectionNames[d]) + " of " + At(x, y));
  }
}

// Only the lower of the two tiles has to carry a slope, rising toward the higher one. With
// altitude 3 here and 4 to the east, this tile needs slope 3, since (3 + 2) & 3 = 1, which is
// east.
void CheckStep(const CityArrays& city, int x, int y, int d, std::vector<std::string>& faults) {
  int nx = x + kStepX[d], ny = y + kStepY[d];
  if (!Inside(nx, ny)) return;
  int here = Altitude(city, x, y), there = Altitude(city, nx, ny);
  if (here == there) return;
  // A jump of 2 or more is reported on its own, without the slope test.
  if (std::abs(here - there) > 1) return faults.push_back("altitude jumps by more than 1 at " + At(x, y));
  bool lowerHere = here < there;
  int lx = lowerHere ? x : nx, ly = lowerHere ? y : ny;
  int toward = lowerHere ? d : Opposite(d);
  int slope = Slope(city, lx, ly);
  if (slope < 1 || slope > 4 || RisingDirection(slope) != toward)
    faults.push_back("altitude changes without a slope rising toward it at " + At(lx, ly));
}

void CheckSlopeTile(const CityArrays& city, int x, int y, std::vector<std::string>& faults) {
  int slope = Slope(city, x, y);
  if (slope == 0) return;
  if (slope > 4) return faults.push_back("unknown slope at " + At(x, y));
  // A slope needs a neighbour exactly one higher on its rising side; at the map's edge there is
  // none, so it fails.
  int d = RisingDirection(slope), nx = x + kStepX[d], ny = y + kStepY[d];
  if (!Inside(nx, ny) || Altitude(city, nx, ny) != Altitude(city, x, y) + 1)
    faults.push_back("slope rises toward no higher tile at " + At(x, y));
}

// ---- networks ----

struct Network {
  const char* name;
  bool rail;
};

// Ids 75 and 76 take a road from any side, so a road exit into them is always answered.
bool IsWildcard(uint32_t id) { return id == 75 || id == 76; }

uint8_t Exits(const CityArrays& city, int x, int y, bool rail) {
  TileInfo info = Info(city, x, y);
  uint8_t exits = (rail ? info.railExits : info.roadExits) & 15;
  // A bridge end names the way off the bridge; the bridge lies behind it.
  if (!rail && info.kind == TileKind::kBridgeEnd) exits |= static_cast<uint8_t>((exits << 2 | exits >> 2) & 15);
  // For a bridge end showing only east (2), the mirror adds (8 | 0) & 15 = 8, so 10 is returned:
  // east and west.
  return exits;
}

bool InsideBlock(const CityArrays& city, int x, int y, int d) {
  if (Info(city, x, y).kind != TileKind::kHighway) return false;
  int nx = x + kStepX[d], ny = y + kStepY[d];
  // Highway pieces fill 2 x 2 blocks aligned on even coordinates, and a step stays inside when
  // both coordinates keep their even base. So (5, 6) to (6, 6) leaves its block, while (6, 6) to
  // (7, 6) does not.
  return (nx & ~1) == (x & ~1) && (ny & ~1) == (y & ~1);
}

// Whether the exit of (x, y) toward d meets an exit of its neighbour.
bool Answered(const CityArrays& city, int x, int y, int d, bool rail) {
  int nx = x + kStepX[d], ny = y + kStepY[d];
  if (!Inside(nx, ny)) return false;
  if (!rail && IsWildcard(CityTileId(city, nx, ny))) return true;
  return Exits(city, nx, ny, rail) & Bit(Opposite(d));
}

// The exits of a tile that lead out of it, leaving out those inside its highway block; a
// wildcard ramp leads only where a neighbour leads into it.
uint8_t OuterExits(const CityArrays& city, int x, int y, bool rail) {
  uint8_t exits = Exits(city, x, y, rail);
  bool wildcard = !rail && IsWildcard(CityTileId(city, x, y));
  for (int d = 0; d < 4; ++d) {
    bool idle = wildcard && !Answered(city, x, y, d, false);
    // Sides within a highway block and unused sides of a wildcard ramp are dropped, so CheckExits
    // never reports them as open.
    if (InsideBlock(city, x, y, d) || idle) exits &= static_cast<uint8_t>(~Bit(d));
  }
  return exits;
}

int CountPieces(const CityArrays& city, bool rail, std::vector<std::string>& faults) {
  std::vector<std::vector<bool>> seen(kSide, std::vector<bool>(kSide));
  int pieces = 0;
  for (int x = 0; x < kSide; ++x) {
    for (int y = 0; y < kSide; ++y) {
      if (seen[x][y] || Exits(city, x, y, rail) == 0) continue;
      // Only the second piece is reported, at its first tile in x-major order; a third or later
      // piece adds no message.
      if (++pieces == 2) faults.push_back(std::string(rail ? "rail" : "road") + " network split: " + At(x, y) + " is cut off");
      std::deque<std::pair<int, int>> queue{{x, y}};
      seen[x][y] = true;
      while (!queue.empty()) {
        auto [cx, cy] = queue.front();
        queue.pop_front();
        uint8_t exits = Exits(city, cx, cy, rail);
        for (int d = 0; d < 4; ++d) {
          int nx = cx + kStepX[d], ny = cy + kStepY[d];
          // Neighbours join when they share a highway block, or when this tile's exit toward d
          // meets the neighbour's opposite exit.
          bool joined = InsideBlock(city, cx, cy, d) || ((exits & Bit(d)) && Answered(city, cx, cy, d, rail));
          if (!joined || !Inside(nx, ny) || seen[nx][ny] || Exits(city, nx, ny, rail) == 0) continue;
          seen[nx][ny] = true;
          queue.emplace_back(nx, ny);
        }
      }
    }
  }
  return pieces;
}

void CheckExits(const CityArrays& city, bool rail, std::vector<std::string>& faults) {
  // Messages are held back until every open exit is counted; once there are two or more, all of
  // them are reported.
  std::vector<std::string> open;
  for (int x = 0; x < kSide; ++x) {
    for (int y = 0; y < kSide; ++y) {
      uint8_t exits = OuterExits(city, x, y, rail);
      for (int d = 0; d < 4; ++d) {
        if ((exits & Bit(d)) && !Answered(city, x, y, d, rail))
          open.push_back(std::string(rail ? "rail" : "road") + " exit " + kDirectionNames[d] + " of " + At(x, y) +
                         " meets nothing");
      }
    }
  }
  // One dead end is allowed.
  if (open.size() > 1) faults.insert(faults.end(), open.begin(), open.end());
  // The split check runs whatever the dead-end count.
  CountPieces(city, rail, faults);
}

void CheckHighwayBlocks(const CityArrays& city, std::vector<std::string>& faults) {
  for (int x = 0; x < kSide; ++x) {
    for (int y = 0; y < kSide; ++y) {
      if (Info(city, x, y).kind != TileKind::kHighway) continue;
      // Every highway tile must carry the id of its block's even-cornered tile, so (7, 4) is
      // compared with (6, 4).
      uint32_t anchor = CityTileId(city, x & ~1, y & ~1);
      if (CityTileId(city, x, y) != anchor) faults.push_back("highway piece not whole on its block at " + At(x, y));
    }
  }
}

// Whether the tile id may stand on the tile's ground.
void CheckPieceGround(const CityArrays& city, int x, int y, std::vector<std::string>& faults) {
  uint32_t id = CityTileId(city, x, y);
  TileInfo info = LookUpTile(id);
  bool water = Depth(city, x, y) != 0;
  bool bridge = info.kind == TileKind::kBridge || info.kind == TileKind::kRailBridge;
  // Water may hold only id 0 or a road or rail bridge, and a bridge needs water beneath it.
  if (water && id != 0 && !bridge) faults.push_back("a piece that cannot stand on water at " + At(x, y));
  if (!water && bridge) faults.push_back("a bridge on dry land at " + At(x, y));
  int slope = Slope(city, x, y);
  // Ids 31-34 are road slopes and 46-49 rail slopes; any other piece on a sloped tile is a fault.
  bool roadSlope = id >= 31 && id <= 34, railSlope = id >= 46 && id <= 49;
  // A road slope's id is its slope plus 30, so id 33 belongs on slope 3 only.
  if (roadSlope && slope != static_cast<int>(id) - 30) faults.push_back("road slope off its slope tile at " + At(x, y));
  if (slope != 0 && id != 0 && !roadSlope && !railSlope) faults.push_back("a piece that cannot stand on a slope at " + At(x, y));
  if (!railSlope) return;
  // A rail slope rises as its id minus 45. Off a matching hill, it may still stand on flat ground
  // as the ramp to a rail bridge: id 47 rises as 2, toward north, so the tile to its north must be
  // a rail bridge.
  int rise = static_cast<int>(id) - 45;
  if (slope == rise) return;
  int d = RisingDirection(rise), nx = x + kStepX[d], ny = y + kStepY[d];
  bool toBridge = slope == 0 && Inside(nx, ny) && Info(city, nx, ny).kind == TileKind::kRailBridge;
  if (!toBridge) faults.push_back("rail slope rising toward neither a hill nor a bridge at " + At(x, y));
}

// ---- buildings ----

bool IsBuildingId(uint32_t id) { return (id & 0xFF) >= 112; }
// Footprints of these kinds need no road beside them.
bool IsOpenGround(TileKind kind) {
  return kind == TileKind::kHelipad || kind == TileKind::kAirBasePad || kind == TileKind::kHangarApron;
}
bool IsRoad(const CityArrays& city, int x, int y) { return Inside(x, y) && Exits(city, x, y, false) != 0; }
bool IsStationRoad(const CityArrays& city, int x, int y) {
  // Reads the stored tile byte directly, not the catalogue's exits.
  return Inside(x, y) && city.auxPtr1[x][y] >= 29 && city.auxPtr1[x][y] <= 43;
}

struct Footprint {
  int x, y, size;
  uint32_t id;
};

// Splits the building tiles into footprints, each found at its first tile in x-major order.
std::vector<Footprint> FindFootprints(const CityArrays& city, std::vector<std::string>& faults) {
  std::vector<std::vector<bool>> seen(kSide, std::vector<bool>(kSide));
  std::vector<Footprint> footprints;
  for (int x = 0; x < kSide; ++x) {
    for (int y = 0; y < kSide; ++y) {
      uint32_t id = CityTileId(city, x, y);
      // Scanning x-major reaches a square footprint first at its corner of least x and y, which is
      // taken as its origin.
      if (seen[x][y] || !IsBuildingId(id)) continue;
      int size = LookUpTile(id).size;
      // A footprint counts only if it fits on the map and every one of its tiles carries the same
      // id, unclaimed by an earlier footprint.
      bool whole = x + size <= kSide && y + size <= kSide;
      for (int dx = 0; whole && dx < size; ++dx) {
        for (int dy = 0; dy < size; ++dy) whole = whole && !seen[x + dx][y + dy] && CityTileId(city, x + dx, y + dy) == id;
      }
      if (!whole) {
        faults.push_back("building " + std::to_string(id) + " not whole on its " + std::to_string(size) + " x " +
                         std::to_string(size) + " tiles at " + At(x, y));
        // Only the first tile is marked, so the other tiles are tried again as corners and can add
        // messages of their own.
        seen[x][y] = true;
        continue;
      }
      for (int dx = 0; dx < size; ++dx) {
        for (int dy = 0; dy < size; ++dy) seen[x + dx][y + dy] = true;
      }
      footprints.push_back({x, y, size, id});
    }
  }
  return footprints;
}

bool HasNeighbour(const CityArrays& city, int x, int y, uint32_t id) {
  for (int d = 0; d < 4; ++d) {
    int nx = x + kStepX[d], ny = y + kStepY[d];
    if (Inside(nx, ny) && CityTileId(city, nx, ny) == id) return true;
  }
  return false;
}

// A hangar is reached across its apron, which gives onto the helipads and their street.
bool ReachedAcrossItsApron(const CityArrays& city, const Footprint& f) {
  // Only the footprint's corner tile is tested for an apron beside it.
  return LookUpTile(f.id).kind == TileKind::kHangar && HasNeighbour(city, f.x, f.y, 246);
}

void CheckFootprint(const CityArrays& city, const Footprint& f, std::vector<std::string>& faults) {
  bool level = true, beside = false;
  for (int dx = 0; dx < f.size; ++dx) {
    for (int dy = 0; dy < f.size; ++dy) {
      int x = f.x + dx, y = f.y + dy;
      // Level means dry, unsloped and at the corner's altitude, on every tile.
      level = level && Depth(city, x, y) == 0 && Slope(city, x, y) == 0 && Altitude(city, x, y) == Altitude(city, f.x, f.y);
      // Road access means a road tile edge-on to any tile of the footprint; diagonal ones do not
      // count.
      for (int d = 0; d < 4; ++d) beside = beside || IsRoad(city, x + kStepX[d], y + kStepY[d]);
    }
  }
  if (!level) faults.push_back("building " + std::to_string(f.id) + " not on level dry land at " + At(f.x, f.y));
  if (!beside && !IsOpenGround(LookUpTile(f.id).kind) && !ReachedAcrossItsApron(city, f))
    faults.push_back("building " + std::to_string(f.id) + " beside no road at " + At(f.x, f.y));
}

// Where a station finds its road, as the dispatch looks for it: -1 for none.
int StationAccess(const CityArrays& city, const Footprint& f) {
  // The search starts from the station's centre: first its own tile, then tiles two out, one past
  // the 3 x 3 edge, in four directions starting at (cx + cy) % 4. For a station at (10, 20) the
  // centre is (11, 21), and the search runs north (11, 19), east (13, 21), south (11, 23), then
  // west (9, 21).
  int cx = f.x + 1, cy = f.y + 1;
  // When the centre itself is station road, the answer is (cx + cy) % 4 rather than a searched
  // side.
  if (IsStationRoad(city, cx, cy)) return (cx + cy) % 4;
  for (int i = 0; i < 4; ++i) {
    int d = (cx + cy + i) % 4;
    // This two-tile reach is the distance PlaceStationWithAccess leaves between a station's centre
    // and its road.
    if (IsStationRoad(city, cx + 2 * kStepX[d], cy + 2 * kStepY[d])) return d;
  }
  return -1;
}

bool IsStation(uint32_t id) { return id >= 209 && id <= 211; }

bool AnyTile(const CityArrays& city, bool (*test)(const CityArrays&, int, int)) {
  for (int x = 0; x < kSide; ++x) {
    for (int y = 0; y < kSide; ++y) {
      // Stops at the first tile that passes.
      if (test(city, x, y)) return true;
    }
  }
  return false;
}

}  // namespace

std::vector<std::string> CheckGround(const CityArrays& city) {
  std::vector<std::string> faults;
  for (int x = 0; x < kSide; ++x) {
    for (int y = 0; y < kSide; ++y) {
      // Water rules apply to water tiles alone, while slopes and steps are checked on every tile.
      if (Depth(city, x, y) != 0) CheckWaterTile(city, x, y, faults);
      CheckSlopeTile(city, x, y, faults);
      // Steps go east and south only, so each pair of neighbours is looked at once.
      CheckStep(city, x, y, 1, faults);
      CheckStep(city, x, y, 2, faults);
    }
  }
  return faults;
}

std::vector<std::string> CheckNetworks(const CityArrays& city) {
  std::vector<std::string> faults;
  // Road is checked before rail, so road messages come first.
  CheckExits(city, false, faults);
  CheckExits(city, true, faults);
  CheckHighwayBlocks(city, faults);
  for (int x = 0; x < kSide; ++x) {
    for (int y = 0; y < kSide; ++y) CheckPieceGround(city, x, y, faults);
  }
  return faults;
}

std::vector<std::string> CheckBuildings(const CityArrays& city) {
  std::vector<std::string> faults;
  std::set<uint32_t> reached;
  for (const Footprint& f : FindFootprints(city, faults)) {
    CheckFootprint(city, f, faults);
    // A station id counts as reached when any one of its footprints has access; further copies
    // without access go unreported.
    if (IsStation(f.id) && StationAccess(city, f) >= 0) reached.insert(f.id);
  }
  for (uint32_t station : {209u, 210u, 211u}) {
    if (!reached.count(station)) faults.push_back("no station " + std::to_string(station) + " with road access");
  }
  // The hangar must touch an apron on an edge, not a corner.
  bool hangar = AnyTile(city, [](const CityArrays& c, int x, int y) {
    return CityTileId(c, x, y) == 248 && HasNeighbour(c, x, y, 246);
  });
  if (!hangar) faults.push_back("no hangar 248 beside an apron 246");
  return faults;
}

std::vector<std::string> CheckShowcase(const CityArrays& city) {
  std::vector<std::string> faults;
  std::set<uint32_t> ids;
  std::set<int> depths;
  for (int x = 0; x < kSide; ++x) {
    for (int y = 0; y < kSide; ++y) {
      // Every id and depth present anywhere is collected once, and the tests below only ask
      // whether each is present.
      ids.insert(CityTileId(city, x, y));
      depths.insert(Depth(city, x, y));
    }
  }
  std::vector<uint32_t> wanted;
  // The road, highway and rail pieces are every id from 29 to 107 but 92.
  for (uint32_t id = 29; id <= 107; ++id) {
    if (id != 92) wanted.push_back(id);
  }
  for (uint32_t id : {0x8051u, 0x8052u, 0x8053u, 0x8054u, 0x8055u, 0x8056u, 0x8057u, 0x8058u, 0x8059u, 0x805Au, 0x805Bu,
                      0x805Du, 0x805Eu, 0x805Fu, 0x8060u, 0x806Au, 0x806Bu})
    wanted.push_back(id);
  for (uint32_t id : wanted) {
    char name[16];
    std::snprintf(name, sizeof name, "0x%X", id);
    // Flagged ids are named in hex, such as 0x805D, and the others in decimal.
    if (!ids.count(id)) faults.push_back(std::string("no tile piece ") + (id & 0x8000 ? name : std::to_string(id)));
  }
  for (int depth = 1; depth <= 5; ++depth) {
    if (!depths.count(depth)) faults.push_back("no water of depth " + std::to_string(depth));
  }
  bool open = AnyTile(city, [](const CityArrays& c, int x, int y) {
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        // Open water needs the tile and its eight neighbours all on the map and all water, so
        // tiles on the map's edge never qualify.
        if (!Inside(x + dx, y + dy) || Depth(c, x + dx, y + dy) == 0) return false;
      }
    }
    return true;
  });
  if (!open) faults.push_back("no open water");
  // Footprint faults go to a discarded list here, since CheckBuildings reports them whenever
  // CheckCity runs.
  std::vector<std::string> ignored;
  bool without = false, atEdge = false;
  for (const Footprint& f : FindFootprints(city, ignored)) {
    if (!IsStation(f.id)) continue;
    without = without || StationAccess(city, f) < 0;
    // A station touches the edge when its 3 x 3 square starts in row or column 0 or ends at the
    // last one; the showcase station placed at y 0 meets this.
    atEdge = atEdge || f.x == 0 || f.y == 0 || f.x + 3 == kSide || f.y + 3 == kSide;
  }
  if (!without) faults.push_back("no station without road access");
  if (!atEdge) faults.push_back("no station at the map's edge");
  // Criminal target kinds 0-4: homes, services, shops, offices, industry.
  const std::vector<std::vector<uint32_t>> kinds = {{112, 113, 114, 115, 116, 117, 118, 120, 121, 122, 123, 140, 141, 142, 143},
                                                    {209, 210, 211},
                                                    {144, 145, 146, 147},
                                                    {158, 159, 160, 161, 162, 163, 164, 165, 188, 189, 190, 191, 192, 193},
                                                    {198, 199, 200, 201, 202, 203, 204, 205, 206, 207, 215, 222, 246, 248}};
  for (size_t kind = 0; kind < kinds.size(); ++kind) {
    // A kind is met by any one of its ids anywhere on the map.
    bool found = std::any_of(kinds[kind].begin(), kinds[kind].end(), [&](uint32_t id) { return ids.count(id) > 0; });
    if (!found) faults.push_back("no building of criminal target kind " + std::to_string(kind));
  }
  if (!ids.count(215)) faults.push_back("no plaza 215");
  if (!ids.count(119)) faults.push_back("no air-base pad 119");
  int helipads = 0;
  for (int x = 0; x < kSide; ++x) {
    // Helipads are counted tile by tile, and at least three are needed.
    for (int y = 0; y < kSide; ++y) helipads += CityTileId(city, x, y) == 222;
  }
  if (helipads < 3) faults.push_back("fewer than three helipads 222");
  // The apron must touch a helipad on an edge.
  if (!AnyTile(city, [](const CityArrays& c, int x, int y) { return CityTileId(c, x, y) == 246 && HasNeighbour(c, x, y, 222); }))
    faults.push_back("no hangar apron 246 beside the helipads");
  return faults;
}

std::vector<std::string> CheckCity(const CityArrays& city, bool showcase) {
  std::vector<std::string> faults = CheckGround(city);
  // Both checks share one signature, so they run from a single list of function pointers, and
  // their messages follow the ground faults in that order.
  for (auto* check : {CheckNetworks, CheckBuildings}) {
    std::vector<std::string> more = check(city);
    faults.insert(faults.end(), more.begin(), more.end());
  }
  if (showcase) {
    std::vector<std::string> more = CheckShowcase(city);
    faults.insert(faults.end(), more.begin(), more.end());
  }
  return faults;
}
