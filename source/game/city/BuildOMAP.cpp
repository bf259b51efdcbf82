/*
 * Builds the cell map in two passes. The first covers every city tile, where the first tile met of
 * a building makes one record shared by all its cells. The second lays 16 x 16 blocks of made-up
 * land over the rest of the map. OmapBuilder holds the city, the arena and the set of body ids it
 * could not find. NewRecord claims cells in OMAP, so the later tiles of a building are skipped.
 * Each record's static objects form a linked list built at its tail, and gOmapCounts is cleared
 * and refilled on every build.
 */
#include "game/city/BuildOMAP.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <string>

#include "Drovane/base/Arena.h"
#include "Drovane/debug/DebugLog.h"
#include "Drovane/debug/ErrorReport.h"
#include "game/city/CellMap.h"
#include "game/city/CityArrays.h"
#include "game/city/CityTileBodies.h"
#include "game/city/TerrainMaps.h"
#include "game/city/TileCatalogue.h"
#include "pel3d/bodies/BodyEdits.h"
#include "pel3d/bodies/BodyRegistry.h"
#include "pel3d/draw/DrawSettings.h"
#include "platform/window/MessageBox.h"

OmapCounts gOmapCounts;

namespace {

// The map is 256 cells a side, so there are 16 blocks a side. The city's 128 is a multiple of 16,
// so the blocks outside it meet its edge exactly.
constexpr int kMadeUpSize = 16;

class OmapBuilder {
public:
  OmapBuilder(const CityArrays& city, int arena) : mCity(city), mArena(arena) {}

  bool Build();

private:
  int RecordSize(int x, int y, uint32_t id) const;
  cell_info* NewRecord(int x, int y, int size, int height);
  bool BuildCityRecord(int x, int y);
  bool BuildMadeUpBlock(int x, int y);
  bool AddNodes(cell_info& record, int x, int y, uint32_t id);
  bool AddNode(cell_info& record, StaticEntry**& tail, int bodyId, uint32_t flags);
  int RampBody(int x, int y, uint32_t id) const;
  bool CheckEntries();

  const CityArrays& mCity;
  int mArena;
  // Read once, when the builder is made, from the draw settings of that moment.
  bool mNoGround = gDrawSettings.noGround != 0;
  std::set<int> mMissing;
};

// The catalogue's size is used only when the whole square from (x, y) lies in the city, has no
// record yet and carries the same id. Otherwise the tile is a 1 x 1 record. For example, a size-3
// building at x = 126 gives 126 + 3 = 129 > 128, so its size is 1.
int OmapBuilder::RecordSize(int x, int y, uint32_t id) const {
  int size = LookUpTile(id).size;
  if (size <= 1 || x + size > kCitySize || y + size > kCitySize) return 1;
  for (int i = x; i < x + size; ++i) {
    for (int j = y; j < y + size; ++j) {
      if (OMAP[i][j] || CityTileId(mCity, i, j) != id) return 1;
    }
  }
  return size;
}

cell_info* OmapBuilder::NewRecord(int x, int y, int size, int height) {
  cell_info* record = ArenaNewArray<cell_info>(mArena, 1);
  if (!record) {
    DebugPrintf("Could not alloc cell_info\n");
    ShowProgramError();
    return nullptr;
  }
  // Centre in whole units. For x = 10 and size 2: 640 - 8192 + 64 = -7488, the middle of cells 10
  // and 11. Z runs the other way because y grows south.
  record->originX = static_cast<int16_t>(x * kCellUnits - 8192 + 32 * size);
  record->originY = static_cast<int16_t>(height);
  record->originZ = static_cast<int16_t>(8192 - 32 * size - y * kCellUnits);
  record->size = static_cast<uint16_t>(size);
  if (mNoGround) record->flags |= kCellNoGround;
  // Every covered cell points at the same record, which is how RecordSize and Build know a cell is
  // taken.
  for (int i = x; i < x + size; ++i) {
    for (int j = y; j < y + size; ++j) OMAP[i][j] = record;
  }
  // Indexed by size (1 to 4 or 16), within the 17 entries.
  ++gOmapCounts.records[size];
  return record;
}

// Checks the four neighbours in the order of steps, the first being y - 1, which is north since y
// grows south. The first highway found picks the ramp's body. A ramp with none takes kRampNorth.
// Neighbours outside the city read as id 0.
int OmapBuilder::RampBody(int x, int y, uint32_t id) const {
  const int steps[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};  // in RampDirection order
  for (int direction = 0; direction < 4; ++direction) {
    uint32_t neighbour = CityTileId(mCity, x + steps[direction][0], y + steps[direction][1]);
    if (LookUpTile(neighbour).kind == TileKind::kHighway) {
      return RampBodyId(id, static_cast<RampDirection>(direction));
    }
  }
  return RampBodyId(id, kRampNorth);
}

// A body that is not found is only noted in mMissing, and no node is made. Otherwise the node is
// appended at tail, and tail moves to its next so the order of adding is kept.
bool OmapBuilder::AddNode(cell_info& record, StaticEntry**& tail, int bodyId, uint32_t flags) {
  Body* body = FindBody(bodyId);
  if (!body) {
    mMissing.insert(bodyId);
    return false;
  }
  StaticObjectNode* node = ArenaNewArray<StaticObjectNode>(mArena, 1);
  if (!node) return false;
  node->body = body;
  node->drawFlags = flags;
  *tail = node;
  tail = &node->next;
  // topY keeps the greatest vertex height of the record's bodies, shifted right 16 bits to whole
  // units like originY.
  record.topY = static_cast<int16_t>(std::max<int>(record.topY, GetBodyVodY(body) >> 16));
  ++gOmapCounts.nodes;
  return true;
}

// Adds the tile's static objects; true when one of them covers the ground (a pad or a lot).
bool OmapBuilder::AddNodes(cell_info& record, int x, int y, uint32_t id) {
  int bodyId = LookUpTile(id).kind == TileKind::kHighwayRamp ? RampBody(x, y, id) : TileBodyId(id);
  if (bodyId == kNoBody) return false;
  StaticEntry** tail = &record.staticObjects;
  if (!AddNode(record, tail, bodyId, TileNodeFlags(id))) return false;
  // The far body is not a node of its own; it is hung on the userData of the first node's body,
  // the one just added.
  int farId = FarBodyId(id);
  if (farId != kNoBody) {
    if (Body* far = FindBody(farId)) {
      record.staticObjects->body->userData = far;
    } else {
      mMissing.insert(farId);
    }
  }
  // With a paved lot, the result is whether the lot node was added, which never happens under the
  // no-ground setting.
  if (!HasPavedLot(id)) return CoversGround(id);
  return !mNoGround && AddNode(record, tail, LotBodyId(record.size), kNodePavedLot);
}

bool OmapBuilder::BuildCityRecord(int x, int y) {
  uint32_t id = CityTileId(mCity, x, y);
  int size = RecordSize(x, y, id);
  cell_info* record = NewRecord(x, y, size, AltitudeHeight(TileAltitude(mCity, x, y)));
  if (!record) return false;
  // A block broken by a foreign tile is bare ground: its building would stand over the
  // neighbouring records.
  if (size == LookUpTile(id).size && AddNodes(*record, x, y, id)) record->flags |= kCellNoGround;
  return true;
}

// Made-up blocks take their height from CellBaseHeight and get no static objects.
bool OmapBuilder::BuildMadeUpBlock(int x, int y) {
  return NewRecord(x, y, kMadeUpSize, CellBaseHeight(mCity, x, y)) != nullptr;
}

// Counts empty entries over the whole 256 x 256 map; any one of them fails the build.
bool OmapBuilder::CheckEntries() {
  for (int x = 0; x < kMapSize; ++x) {
    for (int y = 0; y < kMapSize; ++y) gOmapCounts.nullEntries += OMAP[x][y] ? 0 : 1;
  }
  if (gOmapCounts.nullEntries == 0) return true;
  DebugPrintf("NULL in OMAP! %d entries\n", gOmapCounts.nullEntries);
  platform::ShowMessageBox("NULL in OMAP!\n", "Error", platform::MB_OK);
  return false;
}

bool OmapBuilder::Build() {
  // Clearing first is required: the city pass treats any non-null entry as a cell already claimed
  // by a building.
  std::memset(OMAP, 0, sizeof OMAP);
  gOmapCounts = {};
  bool built = true;
  // The && built condition stops both passes at the first record the arena refuses.
  for (int x = 0; x < kCitySize && built; ++x) {
    for (int y = 0; y < kCitySize && built; ++y) {
      if (!OMAP[x][y]) built = BuildCityRecord(x, y);
    }
  }
  for (int x = 0; x < kMapSize && built; x += kMadeUpSize) {
    for (int y = 0; y < kMapSize && built; y += kMadeUpSize) {
      if (x >= kCitySize || y >= kCitySize) built = BuildMadeUpBlock(x, y);
    }
  }
  // Missing bodies are counted and printed, but they do not fail the build.
  gOmapCounts.missingBodies = static_cast<int32_t>(mMissing.size());
  if (!mMissing.empty()) {
    std::string list;
    for (int id : mMissing) {
      list += ' ';
      list += std::to_string(id);
    }
    DebugPrintf("BuildOMAP: no body with id%s\n", list.c_str());
  }
  // Short-circuit: CheckEntries and its box run only when both passes succeeded.
  return built && CheckEntries();
}

}  // namespace

// A fresh builder for each call, so the missing-body set starts empty every time.
bool BuildOMAP(const CityArrays& city, int arena) { return OmapBuilder(city, arena).Build(); }
