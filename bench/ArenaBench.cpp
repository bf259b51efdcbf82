// Arena allocation: a rounding, an addition and a comparison in the common case.
#include <benchmark/benchmark.h>

#include "Drovane/base/Arena.h"

namespace {

void BM_ArenaAllocSmall(benchmark::State& state) {
  int arena = ArenaCreate(65536);
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) benchmark::DoNotOptimize(ArenaAlloc(arena, 24));
    // Resetting after each round of 1000 lets the next round reuse the same space instead of
    // growing the arena.
    ArenaReset(arena);
  }
  // Counting each allocation as an item makes the reported rate per allocation rather than per
  // round.
  state.SetItemsProcessed(state.iterations() * 1000);
  ArenaDestroy(arena);
}
BENCHMARK(BM_ArenaAllocSmall);

// A round asks for 1000 x 1000 bytes, a million in all against the 8192 given at creation, so
// allocations keep crossing into new blocks.
void BM_ArenaAllocAcrossBlocks(benchmark::State& state) {
  int arena = ArenaCreate(8192);
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) benchmark::DoNotOptimize(ArenaAlloc(arena, 1000));
    ArenaReset(arena);
  }
  state.SetItemsProcessed(state.iterations() * 1000);
  ArenaDestroy(arena);
}
BENCHMARK(BM_ArenaAllocAcrossBlocks);

}  // namespace
