#include "game/city/CityStart.h"

#include <cstring>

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
#include "platform/FileHandle.h"

CityArrays* gCityArrays = nullptr;
bool gCityFellBack = false;

namespace {

constexpr uint32_t kCityArenaFirstBlock = 65536;
constexpr const char* kFallbackCity = "pengland.mv2";

bool ReadCity(const std::string& path, CityArrays& city) {
  std::string reason;
  if (CityFileRead(path, city, &reason)) return true;
  DebugPrintf("CityStart: cannot read %s: %s\n", path.c_str(), reason.c_str());
  MakeBlankCity(city, "");
  gCityFellBack = true;
  std::string fallback;
  if (!gDataPaths.GetPathString(kDataCities, 0, kFallbackCity, fallback)) return false;
  if (CityFileRead(fallback, city, &reason)) return true;
  DebugPrintf("CityStart: cannot read %s: %s\n", fallback.c_str(), reason.c_str());
  // The default city is the data set's own: a damaged one is named as any damaged file of
  // the data set is. (Without one at all, the city cannot start: box 2011.)
  if (platform::RegularFileExists(fallback)) ReportDataSetFault(fallback, reason);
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

bool CityStart(const std::string& path) {
  ForgetCity();
  // A new city's sky holds the second plane only once the helicopters' placement calls it.
  gSecondPlaneSwitch = 0;
  gCityFellBack = false;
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
