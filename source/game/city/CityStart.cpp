#include "game/city/CityStart.h"

#include <cstring>
#include <mutex>
#include <vector>

#include "Drovane/base/Arena.h"
#include "Drovane/files/DataPaths.h"
#include "Drovane/debug/DebugLog.h"
#include "Drovane/files/DataSetFault.h"
#include "game/city/BuildOMAP.h"
#include "game/city/CellMap.h"
#include "game/city/CityArrays.h"
#include "game/city/CityFile.h"
#include "game/city/CitySites.h"
#include "game/city/TerrainMaps.h"
#include "game/world/WorldGlobals.h"
#include "platform/files/FileHandle.h"
#include "platform/files/FilePath.h"

CityArrays* gCityArrays = nullptr;
bool gCityFellBack = false;
bool gFallenCityNamed = false;

namespace {

constexpr uint32_t kCityArenaFirstBlock = 65536;

// The cities refused since the program started: the loading thread adds to them, saves on
// the main thread ask.
struct RefusedCities {
  std::mutex lock;
  std::vector<std::string> paths;
};

RefusedCities& Refused() {
  static RefusedCities refused;
  return refused;
}

bool Holds(const std::vector<std::string>& paths, const std::string& path) {
  for (const std::string& known : paths) {
    if (platform::EqualIgnoringCase(known, path)) return true;
  }
  return false;
}

void RememberRefusedCity(const std::string& path) {
  RefusedCities& refused = Refused();
  std::lock_guard<std::mutex> hold(refused.lock);
  if (!Holds(refused.paths, path)) refused.paths.push_back(path);
}

bool ReadCity(const std::string& path, CityArrays& city) {
  std::string reason;
  if (CityFileRead(path, city, &reason)) return true;
  DebugPrintf("CityStart: cannot read %s: %s\n", path.c_str(), reason.c_str());
  RememberRefusedCity(path);
  MakeBlankCity(city, "");
  gCityFellBack = true;
  const std::string fallback = DefaultCityPath();
  if (fallback.empty()) return false;
  const std::string refusedReason = reason;
  if (CityFileRead(fallback, city, &reason)) {
    // A city of the data set (a career city) is named as any damaged or missing file of the
    // data set is; the player's own city is told as the game tells it, by the flight's notice.
    if (IsDataSetFile(path)) {
      if (platform::RegularFileExists(path))
        ReportDamagedDataFile(path, refusedReason);
      else
        ReportUnreadableDataFile(path);
      gFallenCityNamed = true;
    }
    return true;
  }
  DebugPrintf("CityStart: cannot read %s: %s\n", fallback.c_str(), reason.c_str());
  // The default city is the data set's own: a damaged or missing one is named as any such
  // file the world's start cannot do without.
  if (platform::RegularFileExists(fallback))
    ReportDataSetFault(fallback, reason);
  else
    ReportMissingDataFile(fallback);
  return false;
}

// Nothing may point into the arena that is about to go.
void ForgetCity() {
  std::memset(OMAP, 0, sizeof OMAP);
  gCityArrays = nullptr;
  gTerrain = nullptr;
  gCitySites = {};
}

}  // namespace

std::string DefaultCityPath() {
  std::string path;
  if (!gDataPaths.GetPathString(kDataCities, 0, "pengland.mv2", path)) return {};
  return path;
}

bool IsRefusedCity(const std::string& path) {
  RefusedCities& refused = Refused();
  std::lock_guard<std::mutex> hold(refused.lock);
  return Holds(refused.paths, path);
}

bool CityStart(const std::string& path) {
  ForgetCity();
  // A new city's sky holds the second plane only once the helicopters' placement calls it.
  gSecondPlaneSwitch = 0;
  gCityFellBack = false;
  gFallenCityNamed = false;
  if (CityArena >= 0) ArenaDestroy(CityArena);
  CityArena = ArenaCreate(kCityArenaFirstBlock);
  CityArrays* city = CityArraysAlloc();
  if (!city || !ReadCity(path, *city)) return false;
  if (!BuildOMAP(*city, CityArena) || !BuildTerrain(*city, CityArena)) return false;
  gCityArrays = city;
  gCitySites = FindCitySites(*city);
  return true;
}

void CityStop() {
  ForgetCity();
  if (CityArena >= 0) ArenaDestroy(CityArena);
  CityArena = -1;
}
