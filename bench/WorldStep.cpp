// One world step of the default city: the step clock and counters, then each subsystem's
// step, the view grid following a viewer that moves one cell each step. The world holds 40
// burning flames, 30 pieces of debris, 40 bullets and 50 smoke puffs, topped up (untimed) once
// a simulated second.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "Drovane/files/DataPaths.h"
#include "Drovane/base/GameRandom.h"
#include "game/effects/EffectPools.h"
#include "game/fire/FireIgnition.h"
#include "game/fire/FireTable.h"
#include "game/city/GroundHeight.h"
#include "game/effects/ParticleRecords.h"
#include "game/effects/Puffs.h"
#include "game/world/ViewerCell.h"
#include "game/world/WorldFrameTime.h"
#include "game/world/WorldInit.h"
#include "game/world/WorldTick.h"
#include "pel3d/math/VectorMath.h"
#include "platform/files/DataRoots.h"

namespace {

constexpr int kStepsPerSecond = 30;
constexpr int32_t kDebris = 30;
constexpr int32_t kBullets = 40;
constexpr int32_t kPuffs = 50;
constexpr int32_t kLiveFires = 40;
constexpr int kFirstCell = 64;

// A point over a cell of the viewer's row, some way up.
Vec3 SomewhereUp(int cellX, int cellY) {
  const Fixedpoint x = (cellX * 64 - 8192 + 8 + GameRand() % 48) * kFixedOne;
  const Fixedpoint z = (8192 - cellY * 64 - 8 - GameRand() % 48) * kFixedOne;
  return {x, GroundHeight(x, z) + (20 + GameRand() % 40) * kFixedOne, z};
}

Vec3 RandomDirection(int rise) {
  Vec3 direction{(GameRand() % 200 - 100) * kFixedOne, (rise + GameRand() % 60) * kFixedOne,
                 (GameRand() % 200 - 100) * kFixedOne};
  VecNormalize(direction);
  return direction;
}

int32_t LivePuffs() {
  return static_cast<int32_t>(std::count_if(gPuffs.begin(), gPuffs.end(), [](const ParticleRecord& r) { return r.inUse; }));
}

void TopUp(int32_t kind, EffectPoolId pool, int32_t wanted, int rise, Fixedpoint speed) {
  for (int32_t i = GetEffectPool(pool).live; i < wanted; ++i) {
    const int cellX = kFirstCell + GameRand() % 64;
    const Vec3 at = SomewhereUp(cellX, kFirstCell);
    if (!StartEffect(kind, cellX, kFirstCell, at, RandomDirection(rise), 1, nullptr, speed, -1)) return;
  }
}

void TopUpEffects() {
  TopUp(kEffectDebris, kPoolDebris, kDebris, 40, (50 + GameRand() % 50) * kFixedOne);
  TopUp(kEffectGunBullet, kPoolBullets, kBullets, -20, 300 * kFixedOne);
  for (int32_t i = LivePuffs(); i < kPuffs; ++i) {
    const int cellX = kFirstCell + GameRand() % 64;
    AddPuff(cellX, kFirstCell, SomewhereUp(cellX, kFirstCell), 1 + i % 2);
  }
}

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
  GameSeedRand(5);
  FrameStep = 0x10000 / kStepsPerSecond;
  TopUpEffects();
  KeepFiresBurning();
  if (FireCount() < kLiveFires) {
    state.SkipWithError("the default city has too few buildings that burn");
    return;
  }
  int32_t step = 0;
  for (auto _ : state) {
    ViewerCell = {kFirstCell + step % 64, kFirstCell};
    WorldTick();
    if (++step % kStepsPerSecond == 0) {
      state.PauseTiming();
      TopUpEffects();
      KeepFiresBurning();
      state.ResumeTiming();
    }
  }
  // What the last step carried, to show the load was there.
  state.counters["debris"] = GetEffectPool(kPoolDebris).live;
  state.counters["bullets"] = GetEffectPool(kPoolBullets).live;
  state.counters["puffs"] = LivePuffs();
  state.counters["flames"] = FireCount();
}

}  // namespace

BENCHMARK(BM_WorldTick)->Unit(benchmark::kMicrosecond);
