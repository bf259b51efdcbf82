// One world step of the default city: the step clock and counters, then each subsystem's
// step, the view grid following a viewer that moves one cell each step; forty flames burn
// throughout (buildings are lit again, untimed, when fires have gone out).
#include <benchmark/benchmark.h>

#include "Drovane/DataPaths.h"
#include "game/world/FireIgnition.h"
#include "game/world/FireTable.h"
#include "game/world/ViewerCell.h"
#include "game/world/WorldFrameTime.h"
#include "game/world/WorldInit.h"
#include "game/world/WorldTick.h"
#include "platform/DataRoots.h"

namespace {

constexpr int32_t kLiveFires = 40;

// Sets buildings on fire, from the city's middle outward by rows, until enough flames burn.
void KeepFiresBurning() {
  for (int32_t x = 40; x < 128 && FireCount() < kLiveFires; ++x) {
    for (int32_t y = 40; y < 128 && FireCount() < kLiveFires; ++y) IgniteBuilding(nullptr, x, y, -1, 0);
  }
}

void BM_WorldTick(benchmark::State& state) {
  gDataPaths.SetRoots(platform::SecondDataRoot(), platform::SecondDataRoot());
  if (WorldInit() != 1) {
    state.SkipWithError("the world did not start on the default data set");
    return;
  }
  FrameStep = 0x10000 / 30;
  KeepFiresBurning();
  if (FireCount() < kLiveFires) {
    state.SkipWithError("the default city has too few buildings that burn");
    return;
  }
  int32_t step = 0;
  for (auto _ : state) {
    if (FireCount() < kLiveFires) {
      state.PauseTiming();
      KeepFiresBurning();
      state.ResumeTiming();
    }
    ViewerCell = {64 + step % 64, 64};
    WorldTick();
    ++step;
  }
}

}  // namespace

BENCHMARK(BM_WorldTick)->Unit(benchmark::kMicrosecond);
