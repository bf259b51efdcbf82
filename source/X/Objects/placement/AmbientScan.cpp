/*
 * Starts the people tied to special tiles around the player's person. AmbientScan runs only when
 * that person's cell changes and walks the square ring from AmbientRingCell. For each cell inside
 * the city, StartForCell picks by tile, unless someone started at that tile is already near. Each
 * started person gets its tile in the start spot attribute, which StartedAtTileNear later reads to
 * avoid doubles.
 */
#include "X/Objects/placement/AmbientScan.h"

#include <cstdlib>

#include "Drovane/debug/DebugLog.h"
#include "X/Objects/missions/MissionKinds.h"
#include "X/Objects/missions/PeopleMissions.h"
#include "X/Objects/placement/AwakeCounts.h"
#include "X/Objects/pool/FigureParms.h"
#include "X/Objects/pool/PeoplePool.h"
#include "X/Objects/pool/YAvatar.h"
#include "X/Y/PeopleRandom.h"
#include "game/city/CellMap.h"
#include "game/city/TileObjects.h"

AmbientScanState gAmbientScan;

namespace {

constexpr int32_t kCityCells = 128;
constexpr int32_t kHospitalTile = 209;
constexpr int32_t kPoliceTile = 210;
constexpr int32_t kPlazaTile = 215;
constexpr int32_t kMedicBody = 12;
constexpr int32_t kOfficerBody = 14;
constexpr int32_t kPlazaBody = 5;
constexpr int32_t kStationPolice = 7;
constexpr int32_t kTileReach = 4;  // a person started at the tile is nearer than this
constexpr int64_t kMedicReach = 101;  // units from the player's person
constexpr int32_t kWalkerTree = 1205;
constexpr int32_t kTalkerTree = 1206;
constexpr uint16_t kGroupShades = 10;
constexpr int32_t kRimInset = 2;  // units in from a building's edge

// Near means fewer than 4 cells off on each axis, so a tile at (10, 10) is covered by an awake
// person in cells 7..13 on both axes.
bool StartedAtTileNear(int32_t tile, int32_t x, int32_t y) {
  for (int32_t id = 0; id < kPoolSize; ++id) {
    const YObject* p = PoolPerson(id);
    if (p && p->IsAwake() && p->Attr(kAttrStartSpot) == tile && std::abs(p->cellX - x) < kTileReach &&
        std::abs(p->cellY - y) < kTileReach)
      return true;
  }
  return false;
}

bool MedicNearAvatar(const YAvatar& avatar) {
  for (int32_t id = 0; id < kPoolSize; ++id) {
    const YObject* p = PoolPerson(id);
    if (!p || !p->IsAwake() || p->Attr(kAttrMissionKind) != kParamedicKind) continue;
    // Positions are fixed point, so each gap is divided down to whole units; 64 bits keep the
    // difference from overflowing.
    const int64_t dx = std::llabs(int64_t{p->object.position.x} - avatar.object.position.x) / kFixedOne;
    const int64_t dz = std::llabs(int64_t{p->object.position.z} - avatar.object.position.z) / kFixedOne;
    if (dx < kMedicReach && dz < kMedicReach) return true;
  }
  return false;
}

// startfortileObjID: our buildings fill their footprint to a narrow rim, so the person
// stands on the rim of the south side, a third of the way along it.
void StartForTile(int32_t tile, int32_t x, int32_t y, int32_t body, int32_t kind) {
  const cell_info* record = CellOfTile(x, y);
  if (!record) return;
  // For a side of 60 units, x = originX - 30 + 20 = originX - 10, a third of the way from the
  // low-x edge. z sits 2 units in from the low-z edge, and y sits 3 above the origin.
  const int32_t side = record->size * kCellUnits;
  const Vec3 place{(record->originX - side / 2 + side / 3) * kFixedOne, (record->originY + 3) * kFixedOne,
                   (record->originZ - side / 2 + kRimInset) * kFixedOne};
  const int32_t id = StartPersonMission(body, kind, x, y, -1, nullptr, &place);
  if (id < 0) {
    DebugPrintf("couldn't create someone--returning gracefully\n");
    return;
  }
  // The tile is marked only after a successful start, and StartedAtTileNear depends on this mark.
  PoolPerson(id)->SetAttr(kAttrStartSpot, tile);
}

// The group on a plaza: ambient people at the offsets from its centre, the first walking
// its edge, the others talking, all of one shade but the first.
void StartPlazaGroup(int32_t x, int32_t y) {
  const cell_info* record = CellOfTile(x, y);
  if (!record) return;
  // One shade is drawn for the whole group; member 0 draws its own instead.
  const int16_t shade = static_cast<int16_t>(Random(kGroupShades));
  for (int32_t member = 0; member < kPlazaGroupSize; ++member) {
    const CellStep& offset = kPlazaGroupOffsets[member];
    const Vec3 place{(record->originX + offset.x) * kFixedOne, (record->originY + 3) * kFixedOne,
                     (record->originZ + offset.y) * kFixedOne};
    const int32_t id = StartPersonMission(kPlazaBody, kAmbientKind, x, y, -1, nullptr, &place);
    if (id < 0) {
      DebugPrintf("couldn't start tileObjID ambient's basic ambient mission\n");
      continue;
    }
    YObject& person = *PoolPerson(id);
    // Member 0 walks and the others talk; restartTree is called after the attribute changes.
    person.SetAttr(kAttrRootTree, member == 0 ? kWalkerTree : kTalkerTree);
    person.SetAttr(kAttrStartSpot, kPlazaTile);
    person.SetAttr(kAttrColourShift, member == 0 ? static_cast<int16_t>(Random(kGroupShades)) : shade);
    person.restartTree();
  }
}

void StartForCell(int32_t x, int32_t y, const YAvatar& avatar) {
  const int32_t tile = tileObjID(x, y);
  if (tile != kHospitalTile && tile != kPoliceTile && tile != kPlazaTile) return;
  if (StartedAtTileNear(tile, x, y)) return;
  // The hospital check also needs no paramedic near the player's person, so walking near a
  // hospital with a medic in tow starts none.
  if (tile == kHospitalTile && !MedicNearAvatar(avatar)) StartForTile(tile, x, y, kMedicBody, kParamedicKind);
  if (tile == kPoliceTile) StartForTile(tile, x, y, kOfficerBody, kStationPolice);
  if (tile == kPlazaTile) StartPlazaGroup(x, y);
}

}  // namespace

CellStep AmbientRingCell(int32_t x, int32_t y, int32_t radius, int32_t index) {
  // Example at radius 2 around (10, 10), where edge is 4: index 0-3 gives (8,8)..(11,8), 4-7 gives
  // (12,8)..(12,11), 8-11 gives (12,12)..(9,12), and 12-15 gives (8,12)..(8,9). Each corner
  // appears once.
  const int32_t edge = 2 * radius;
  const int32_t along = index % edge;
  switch (index / edge) {
    case 0: return {x - radius + along, y - radius};
    case 1: return {x + radius, y - radius + along};
    case 2: return {x + radius - along, y + radius};
    default: return {x - radius, y + radius - along};
  }
}

void AmbientScan() {
  const YAvatar* avatar = TheAvatar();
  if (!avatar || !avatar->IsAwake()) return;
  // The last cell is stored before the radius check, so a cell change is handled once even when
  // the radius is below 1.
  if (avatar->cellX == gAmbientScan.lastX && avatar->cellY == gAmbientScan.lastY) return;
  gAmbientScan.lastX = avatar->cellX;
  gAmbientScan.lastY = avatar->cellY;
  const int32_t radius = gFigureParms.ambientRadius;
  if (radius < 1) return;
  for (int32_t index = 0; index < 8 * radius; ++index) {
    // The whole ring stops once the awake ambient people pass the scan limit, so cells later in
    // the ring may start nobody this time.
    if (gFigureParms.ambientScanLimit < gAwakeCounts.ambient) return;
    const CellStep cell = AmbientRingCell(avatar->cellX, avatar->cellY, radius, index);
    // Ring cells off the 128 by 128 city are skipped.
    if (cell.x < 0 || cell.y < 0 || cell.x >= kCityCells || cell.y >= kCityCells) continue;
    StartForCell(cell.x, cell.y, *avatar);
  }
}
