// One frame of the city's people that is a simulation tick, on the default city: all 100
// people awake, strolling or patrolling around the start site, as P3PersonTick runs them.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "Drovane/base/Arena.h"
#include "Drovane/files/DataPaths.h"
#include "X/Objects/missions/PeopleMissions.h"
#include "X/Objects/pool/PeopleLibrary.h"
#include "X/Objects/pool/PeoplePool.h"
#include "X/Y/XAssert.h"
#include "game/WorldAssert.h"
#include "game/city/CellMap.h"
#include "game/city/CitySites.h"
#include "game/world/WorldFrameTime.h"
#include "game/world/WorldInit.h"
#include "game/world/WorldReset.h"
#include "game/world/WorldResources.h"
#include "game/world/WorldShutdown.h"
#include "platform/system/Process.h"
#include "platform/window/MessageBox.h"

namespace {

constexpr int32_t kStationOfficer = 7;
constexpr int kSpread = 10;  // the people stand over 10 by 10 cells

// Half the people stroll as passers-by, half patrol as officers; each takes the first free
// spot of the cells around the start site.
bool WakeEveryone() {
  const TileSite start = gCitySites.start;
  int cell = 0;
  for (int32_t id = 0; id < kPoolSize; ++id) {
    const int32_t kind = id % 2 == 1 ? kStationOfficer : 0;
    bool started = false;
    for (; !started && cell < kSpread * kSpread * 4; ++cell) {
      const int x = start.x - kSpread / 2 + cell % kSpread, y = start.y - kSpread / 2 + cell / kSpread % kSpread;
      const Vec3 middle = CellCentre(x, y);
      const Vec3 place{middle.x + (cell / 100 % 2) * 16 * kFixedOne, 0, middle.z + (cell / 200) * 16 * kFixedOne};
      started = StartPersonMission(-1, kind, x, y, -1, nullptr, &place) >= 0;
    }
    if (!started) return false;
  }
  return true;
}

void BM_PeopleFrame(benchmark::State& state) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "halvorine-bench-people";
  std::filesystem::create_directories(folder);
  platform::SetMessageBoxHandler([](const std::string&, const std::string&, uint32_t) { return int{platform::IDIGNORE}; });
  SetWorldAssertRecorder([](const WorldAssertion&) {});
  SetXAssertHandler([](const XAssertReport&) { return int{platform::IDIGNORE}; });
  gDataPaths.SetRoots(platform::ToGamePath(folder.string()), platform::ToGamePath(HALVORINE_DATA_SET));
  if (gGeneralArena < 0) CreateApplicationArenas();
  PeopleLibrary library;
  InstallPeopleServices(&library);
  if (WorldInit() != 1) {
    state.SkipWithError("the default city did not start");
  } else {
    WorldReset(1);
    if (!WakeEveryone()) state.SkipWithError("not every person could be started");
    FrameStep = 5243;  // just over 0.08 s: every frame is a simulation tick
    for (auto _ : state) library.Tick();
    int32_t awake = 0;
    for (int32_t id = 0; id < kPoolSize; ++id) awake += PoolPerson(id)->IsAwake() ? 1 : 0;
    state.counters["awake"] = awake;
    WorldShutdown();
  }
  FreeWorldResources();
  InstallPeopleServices(nullptr);
  SetXAssertHandler(nullptr);
  SetWorldAssertRecorder({});
  platform::SetMessageBoxHandler({});
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_PeopleFrame);

}  // namespace
