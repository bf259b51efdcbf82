// One frame of the city's people that is a simulation tick: all 100 people awake, strolling
// or patrolling around the viewer over a small started city, as P3PersonTick runs them.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Drovane/Arena.h"
#include "X/Body/BodyLists.h"
#include "X/Objects/PeopleLibrary.h"
#include "X/Objects/PeopleMissions.h"
#include "X/Objects/PeoplePool.h"
#include "X/Y/XAssert.h"
#include "game/camera/Camera.h"
#include "game/city/CellMap.h"
#include "game/city/CityArrays.h"
#include "game/city/CityFile.h"
#include "game/city/CityStart.h"
#include "game/world/WorldFrameTime.h"
#include "peoplefiles/FigureCompiler.h"
#include "peoplefiles/TreeCompiler.h"
#include "platform/MessageBox.h"
#include "platform/Process.h"
#include "support/CityBodies.h"

namespace {

constexpr int32_t kStationOfficer = 7;

Vec3 CellMiddle(int x, int y) { return {(x * 64 - 8192 + 32) * kFixedOne, 0, (8192 - y * 64 - 32) * kFixedOne}; }

// Half the people stroll as passers-by, half patrol as officers, over 10 by 10 cells.
bool WakeEveryone() {
  for (int32_t id = 0; id < kPoolSize; ++id) {
    const int x = 55 + id % 10, y = 55 + id / 10;
    const Vec3 place = CellMiddle(x, y);
    const bool officer = id % 2 == 1;
    if (StartPersonMission(-1, officer ? kStationOfficer : 0, x, y, -1, nullptr, &place) < 0) return false;
  }
  return true;
}

void BM_PeopleFrame(benchmark::State& state) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "halvorine-bench-people";
  std::filesystem::create_directories(folder);
  const std::string city = (folder / "city.mv2").string();
  const std::string people = (folder / "People.df").string();
  const std::string anims = (folder / "PrivAnim.df").string();
  auto arrays = std::make_unique<CityArrays>();
  MakeBlankCity(*arrays, "People");
  CityBodies bodies;
  std::string error;
  if (!CityFileWrite(platform::ToGamePath(city), *arrays) || !CityStart(platform::ToGamePath(city)) ||
      !WritePeopleFile(HALVORINE_SOURCE_DATA, people, error) || !WritePrivAnimFile(HALVORINE_SOURCE_DATA, anims, error)) {
    state.SkipWithError("cannot start the city or write the people's files");
    return;
  }
  if (gGeneralArena < 0) CreateApplicationArenas();
  SetXAssertHandler([](const XAssertReport&) { return int{platform::IDIGNORE}; });
  LoadBodies(platform::ToGamePath(anims));
  PeopleLibrary library;
  library.InitWith(platform::ToGamePath(people).c_str(), 1234);
  SetViewerPose(CellMiddle(60, 60), 0, 0);
  if (!WakeEveryone()) state.SkipWithError("not every person could be started");
  FrameStep = 5243;  // just over 0.08 s: every frame is a simulation tick
  for (auto _ : state) library.Tick();
  int32_t awake = 0;
  for (int32_t id = 0; id < kPoolSize; ++id) awake += PoolPerson(id)->IsAwake() ? 1 : 0;
  state.counters["awake"] = awake;
  library.Shutdown();
  SetXAssertHandler(nullptr);
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_PeopleFrame);

}  // namespace
