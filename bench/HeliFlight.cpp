// One tick of the player's helicopter circling over a small started city: controls, buffet,
// limits, motion, heights, rotor, fuel, contact and smoke, as the world step runs it.
#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "Drovane/input/CommandQueries.h"
#include "game/GameCommandId.h"
#include "game/heli/fleet/CheatFlags.h"
#include "game/heli/fleet/HeliModel.h"
#include "game/heli/fleet/HeliRec.h"
#include "game/heli/flight/HeliTick.h"
#include "game/city/CellMap.h"
#include "game/city/CityArrays.h"
#include "game/city/CityFile.h"
#include "game/city/CityStart.h"
#include "game/world/WorldFrameTime.h"
#include "game/world/WorldGlobals.h"
#include "pel3d/bodies/Body.h"
#include "platform/system/Process.h"
#include "support/CityBodies.h"

namespace {

constexpr Fixedpoint kUnit = kFixedOne;

// Forward and a right turn held: the helicopter circles over the city.
class Circling : public CommandStateSource {
public:
  uint8_t GetCommandState(int32_t id) const override { return id == kCommandRotateRight || id == kCommandMoveForward; }
  int32_t GetCommandAmount(int32_t) const override { return 0; }
};

// A blank city with a row of buildings across the middle.
void FillCity(CityArrays& city) {
  MakeBlankCity(city, "Heli");
  for (int x = 20; x < 44; x += 4) {
    for (int i = x; i < x + 3; ++i) {
      for (int j = 30; j < 33; ++j) city.auxPtr1[i][j] = 211;
    }
  }
}

void BM_HeliTick(benchmark::State& state) {
  const std::string path = (std::filesystem::temp_directory_path() / "halvorine-bench-heli.mv2").string();
  auto city = std::make_unique<CityArrays>();
  FillCity(*city);
  CityBodies bodies;
  if (!CityFileWrite(platform::ToGamePath(path), *city) || !CityStart(platform::ToGamePath(path))) {
    state.SkipWithError("cannot start the city");
    return;
  }
  Circling commands;
  SetCommandStateSource(&commands);
  FrameStep = 3277;
  gCameraMode = kCameraChase;
  // Millions of ticks would empty any tank and land the helicopter.
  gCheatFlags[kCheatUnlimitedFuel] = 1;
  Body shape;
  dyobj body;
  body.body = &shape;
  HeliRec& heli = *FindHeliByModel(1);
  heli = HeliRec{};
  heli.model = 1;
  heli.state = kHeliFlying;
  heli.flags = kHeliPlayerControl;
  heli.hitPoints = gHeliModels[1].maxHitPoints;
  heli.fuel = gHeliModels[1].fuelCapacity;
  heli.rotorSpeed = 360;
  heli.parts[kHeliPartBody] = &body;
  MatrixIdentity(body.orientation);
  body.position = Vec3{(32 * 64 - 8192) * kUnit, 120 * kUnit, (8192 - 31 * 64) * kUnit};
  heli.cellX = heli.linkedCellX = 32;
  heli.cellY = heli.linkedCellY = 31;
  LinkToCell(CellOfTile(32, 31), body);
  for (auto _ : state) {
    HeliTick(heli);
    benchmark::DoNotOptimize(body.position);
  }
  state.counters["flying"] = heli.state == kHeliFlying;
  UnlinkFromCell(CellOfTile(heli.linkedCellX, heli.linkedCellY), body);
  heli = HeliRec{};
  ClearCheatFlags();
  SetCommandStateSource(nullptr);
  std::filesystem::remove(path);
}
BENCHMARK(BM_HeliTick);

}  // namespace
