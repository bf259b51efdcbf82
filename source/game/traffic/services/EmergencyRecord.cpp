// A service vehicle's fields in its "AUTO" record, behind the Auto part: checked against the
// city and the station lists before anything is taken, and taken back whole.
#include "game/city/CityArrays.h"
#include "game/radar/RadarBlips.h"
#include "game/traffic/autos/AutoRecordLayout.h"
#include "game/traffic/services/EmergencyVehicle.h"
#include "game/traffic/services/StationList.h"

using namespace auto_record;

namespace {

// Byte offsets into the AUTO record. The path spans 406..661, 256 direction bytes, followed by its
// index and length bytes. The icon occupies 298..397.
constexpr size_t kHomeTile = 286;
constexpr size_t kIconTile = 288;
constexpr size_t kDispatchKind = 290;
constexpr size_t kIconTime = 294;
constexpr size_t kIcon = 298;
constexpr size_t kReserved = 398;
constexpr size_t kUnwrittenWord = 402;
constexpr size_t kPath = 406;
constexpr size_t kPathIndex = 662;
constexpr size_t kPathLength = 663;
constexpr size_t kSpeedState = 664;
constexpr size_t kStationIndex = 668;
constexpr size_t kKindWord = 672;
constexpr size_t kVehicleEnd = 676;
constexpr int32_t kLastDispatchKind = 4;
// Matrix entries may range over ±2.0 in fixed point.
constexpr Fixedpoint kUnitBound = 2 * kFixedOne;
constexpr int32_t kIconHeightBound = 1 << 30;
constexpr uint16_t kIconType = 33;

// Both bounds are inclusive.
bool Within(int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; }
// A tile passes if it lies inside the city or is the pair (kNoTile, kNoTile) meaning none; a tile
// with only one coordinate set to kNoTile fails.
bool InCityOrNone(GridLoc tile) {
  return (tile.x < kCitySize && tile.y < kCitySize) || (tile.x == kNoTile && tile.y == kNoTile);
}

const char* CheckIcon(const AutoRecord& record, const dyobj& icon) {
  if (!DyobjMatches(record, kIcon, icon, kIconType)) return "icon";
  // The matrix words run from 36 bytes into the icon to its image end, four bytes each, and each
  // must lie within ±2.0.
  for (size_t at = kIcon + 36; at < kIcon + kDyobjImageSize; at += 4)
    if (!Within(Get32(record, at), -kUnitBound, kUnitBound)) return "icon matrix";
  // The three position words at icon bytes 24..35 must each lie within ±2^30.
  for (size_t at = kIcon + 24; at < kIcon + 36; at += 4)
    if (!Within(Get32(record, at), -kIconHeightBound, kIconHeightBound)) return "icon position";
  return nullptr;
}

const char* CheckPath(const AutoRecord& record) {
  const int32_t length = record[kPathLength];
  // The index may equal the length, which is a finished route.
  if (record[kPathIndex] > length) return "path index";
  for (int32_t i = 0; i < length; ++i)
    if (record[kPath + static_cast<size_t>(i)] > 3) return "path";
  return nullptr;
}

}  // namespace

size_t EmergencyVehicle::KindEnd() const { return kVehicleEnd; }

void EmergencyVehicle::SaveRecord(AutoRecord& record) const {
  Auto::SaveRecord(record);
  PutTile(record, kHomeTile, homeTile);
  PutTile(record, kIconTile, iconTile);
  Put32(record, kDispatchKind, dispatchKind);
  Put32(record, kIconTime, iconTime);
  PutDyobj(record, kIcon, dispatchIcon, kIconType);
  Put32(record, kReserved, reserved);
  for (size_t i = 0; i < static_cast<size_t>(VOD_PATH_LENGTH); ++i) record[kPath + i] = path.directions[i];
  record[kPathIndex] = path.dispatchPathIndex;
  record[kPathLength] = path.length;
  Put32(record, kSpeedState, speedState);
  Put32(record, kStationIndex, stationIndex);
  Put32(record, kKindWord, kindWord);
  SaveKind(record);
}

const char* EmergencyVehicle::CheckRecord(const AutoRecord& record) const {
  if (const char* field = CheckAutoPart(record)) return field;
  // The bytes after the Auto part, up to the home tile, must be zero.
  if (!ZeroFrom(record, kDerived, kHomeTile)) return "bytes 270-285";
  if (!InCityOrNone(GetTile(record, kHomeTile))) return "home tile";
  if (!InCityOrNone(GetTile(record, kIconTile))) return "icon tile";
  if (!Within(Get32(record, kDispatchKind), 0, kLastDispatchKind)) return "dispatch kind";
  // A pursuit's time without a suspect: a negative one would keep the car out for hours.
  if (Get32(record, kIconTime) < 0) return "icon time";
  if (const char* field = CheckIcon(record, dispatchIcon)) return field;
  if (!ZeroFrom(record, kUnwrittenWord, kPath)) return "bytes 402-405";
  if (const char* field = CheckPath(record)) return field;
  // LastState is virtual, so a kind can allow states above kStateAtScene.
  if (!Within(Get32(record, kSpeedState), kStateCruise, LastState())) return "speed state";
  // Only the police car pursues: an ambulance or a fire truck has no drive for it.
  if (Get32(record, kSpeedState) == kStateUrgent && model != kModelPoliceCar) return "speed state";
  const bool placed = (static_cast<uint32_t>(Get32(record, kFlags)) & AUTO_PLACED) != 0;
  const StationList* list = StationListOfModel(model);
  const int32_t stations = list ? static_cast<int32_t>(list->stationList.size()) : 0;
  // Checked only for a placed vehicle, and the range is 0..stations-1: with 3 stations, indices
  // 0..2 pass. A model with no station list gives 0..-1, so every placed record fails.
  if (placed && !Within(Get32(record, kStationIndex), 0, stations - 1)) return "station index";
  if (const char* field = CheckKind(record)) return field;
  // Every byte from KindEnd to the record's end must be zero.
  return ZeroFrom(record, KindEnd()) ? nullptr : "bytes after the vehicle's fields";
}

void EmergencyVehicle::LoadRecord(const AutoRecord& record) {
  Auto::LoadRecord(record);
  homeTile = GetTile(record, kHomeTile);
  iconTile = GetTile(record, kIconTile);
  dispatchKind = Get32(record, kDispatchKind);
  iconTime = Get32(record, kIconTime);
  GetDyobjPlace(record, kIcon, dispatchIcon);
  reserved = Get32(record, kReserved);
  for (size_t i = 0; i < static_cast<size_t>(VOD_PATH_LENGTH); ++i) path.directions[i] = record[kPath + i];
  path.dispatchPathIndex = record[kPathIndex];
  path.length = record[kPathLength];
  speedState = Get32(record, kSpeedState);
  stationIndex = Get32(record, kStationIndex);
  kindWord = Get32(record, kKindWord);
  LoadKind(record);
  // Drops any earlier link, since the icon's position was just reloaded.
  UnlinkIcon();
  // An unplaced vehicle gets no blip, icon or station count.
  if (!IsPlaced()) return;
  const GridLoc at = PositionTile();
  AddMapBlip(dyObj.ownerIndex, BlipKind(), at.x, at.y, iconTile.x, iconTile.y);
  // In states 1 and 2 nothing would unlink an icon: it stands only on the way and at a pursuit.
  const bool iconOut = speedState == kStateToScene || (speedState == kStateUrgent && model == kModelPoliceCar);
  if (iconOut && iconTile.x != kNoTile) LinkIcon(iconTile);
  // Back out of its station, as it left it.
  if (StationList* list = StationListOfModel(model)) ++list->stationList[static_cast<size_t>(stationIndex)].quanVehiclesDispatched;
}
