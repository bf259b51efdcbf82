// One draw of the radar map at each zoom, as the world step makes it on every odd radar
// phase: the cells around the helicopter, the mission marks, the blips and the cross.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "game/city/CityArrays.h"
#include "game/city/CityFile.h"
#include "game/city/CityStart.h"
#include "game/heli/fleet/HeliRec.h"
#include "game/missions/MissionTable.h"
#include "game/radar/RadarBlips.h"
#include "game/radar/RadarMap.h"
#include "platform/system/Process.h"
#include "support/CityBodies.h"

namespace {

// Streets every eighth tile, buildings between them, a river down the east.
void FillCity(CityArrays& city) {
  MakeBlankCity(city, "Radar");
  for (int x = 0; x < kCitySize; ++x) {
    for (int y = 0; y < kCitySize; ++y) {
      city.AltMap[x][y] = x >= 100 && x < 104 ? 2 << 10 : 1;
      if (x % 8 == 0) {
        city.auxPtr1[x][y] = 29;
      } else if (y % 8 == 0) {
        city.auxPtr1[x][y] = 30;
      } else if (x % 8 >= 2 && x % 8 <= 5 && y % 8 >= 2 && y % 8 <= 5) {
        city.auxPtr1[x][y] = 112;
      }
    }
  }
}

void AddMarks() {
  MissionReset();
  for (int slot = 0; slot < 6; ++slot) {
    MissionRec& mission = GetMissionTable().slots[slot];
    mission.flags = kMissionInUse;
    mission.id = slot + 1;
    mission.placeX = 40 + slot * 5;
    mission.placeY = 50 - slot * 3;
  }
  GetMissionTable().currentId = 1;
  for (int owner = 0; owner < kMapBlipSlots; ++owner) {
    AddMapBlip(owner, owner % 4 - 1, 30 + owner * 2, 40 + owner, 0, 0);
  }
}

void BM_RadarMapDraw(benchmark::State& state) {
  const std::string path = (std::filesystem::temp_directory_path() / "halvorine-bench-radar.mv2").string();
  auto city = std::make_unique<CityArrays>();
  FillCity(*city);
  CityBodies bodies;
  if (!CityFileWrite(platform::ToGamePath(path), *city) || !CityStart(platform::ToGamePath(path))) {
    state.SkipWithError("cannot start the city");
    return;
  }
  RadarMapStart();
  for (int64_t zoom = kRadarZoomMin; zoom < state.range(0); ++zoom) RadarMapZoomIn();
  AddMarks();
  HeliRec heli;
  heli.cellX = 60;
  heli.cellY = 50;
  heli.heading = {46341, 0, 46341};
  for (auto _ : state) {
    RadarMapDraw({heli.cellX, heli.cellY}, &heli, false);
    benchmark::DoNotOptimize(RadarMapImage().data());
  }
  MissionReset();
  ClearMapBlips();
  std::filesystem::remove(path);
}
BENCHMARK(BM_RadarMapDraw)->DenseRange(kRadarZoomMin, kRadarZoomMax);

}  // namespace
