#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Drovane/Arena.h"
#include "Drovane/DataPaths.h"
#include "Drovane/GameRandom.h"
#include "X/Objects/AwakeCounts.h"
#include "X/Objects/PeopleLibrary.h"
#include "X/Objects/PeopleMissions.h"
#include "X/Objects/PeoplePool.h"
#include "X/Objects/PeopleTestHelpers.h"
#include "X/Objects/YAvatar.h"
#include "X/Y/PeopleRandom.h"
#include "X/Y/XAssert.h"
#include "game/WorldAssert.h"
#include "game/camera/Camera.h"
#include "game/city/CellMap.h"
#include "game/city/CitySites.h"
#include "game/missions/MissionTable.h"
#include "game/world/WorldFrameTime.h"
#include "game/world/WorldInit.h"
#include "game/world/WorldReset.h"
#include "game/world/WorldResources.h"
#include "game/world/WorldShutdown.h"
#include "game/world/WorldTick.h"
#include "platform/MessageBox.h"
#include "platform/Process.h"
#include "support/TempFolder.h"

namespace {

constexpr int32_t kFrames = 1500;
constexpr uint32_t kSeed = 4711;

// The default city of the generated data set, its world stepped with the people library
// installed: the player on foot at the start, passers-by about, and a person of each
// mission kind.
class DefaultCityPeople : public testing::Test {
 protected:
  DefaultCityPeople() : mRootA(gDataPaths.RootA()), mRootB(gDataPaths.RootB()) {
    platform::SetMessageBoxHandler([this](const std::string& text, const std::string&, uint32_t) {
      problems.push_back(text);
      return int{platform::IDIGNORE};
    });
    SetWorldAssertRecorder([this](const WorldAssertion& a) { problems.push_back(a.file + ": " + a.expression); });
    SetXAssertHandler([this](const XAssertReport& report) {
      problems.push_back(report.text);
      return int{platform::IDIGNORE};
    });
    gDataPaths.SetRoots(program.Game(""), platform::ToGamePath(HALVORINE_DATA_SET));
    // The people's engine objects are made in the general arena.
    if (gGeneralArena < 0) CreateApplicationArenas();
    InstallPeopleServices(&library);
  }
  ~DefaultCityPeople() override {
    InstallPeopleServices(nullptr);
    SetXAssertHandler(nullptr);
    platform::SetMessageBoxHandler({});
    SetWorldAssertRecorder({});
    gDataPaths.SetRoots(mRootA, mRootB);
  }

  // People of the kinds that need no vehicle, started around the start site; the count.
  static int32_t StartMissionPeople() {
    const TileSite start = gCitySites.start;
    const int32_t riot = AddTestMission(4096, start.x + 2, start.y);
    const int32_t transport = AddTestMission(64, start.x, start.y + 2);
    const int32_t medevac = AddTestMission(32, start.x - 2, start.y);
    const int32_t started[] = {
        StartNear(3, riot, start.x + 2, start.y), StartNear(4, transport, start.x, start.y + 2),
        StartNear(6, medevac, start.x - 2, start.y), StartNear(5, medevac, start.x - 2, start.y + 1),
        StartNear(7, -1, start.x + 1, start.y + 2), StartNear(10, medevac, start.x + 2, start.y + 2)};
    int32_t count = 0;
    for (int32_t id : started) count += id >= 0 ? 1 : 0;
    return count;
  }
  // A person of the kind at the first free place near the cell.
  static int32_t StartNear(int32_t kind, int32_t missionId, int32_t x, int32_t y) {
    const Vec3 middle = CellCentre(x, y);
    for (int32_t step = 0; step < 64; ++step) {
      const Vec3 place{middle.x + (step % 8 - 4) * 8 * kFixedOne, 0, middle.z + (step / 8 - 4) * 8 * kFixedOne};
      const int32_t id = StartPersonMission(-1, kind, x, y, missionId, nullptr, &place);
      if (id >= 0) return id;
    }
    return -1;
  }

  // One run from the seed: the trace of every person's place, facing and wakefulness.
  std::vector<uint64_t> Run(int32_t& mostAmbient, int32_t& missionPeople) {
    GameSeedRand(kSeed);
    EXPECT_EQ(WorldInit(), 1);
    RandomSeed(kSeed);
    WorldReset(1);  // the people's start drew from the clock: every person is chosen again
    missionPeople = StartMissionPeople();
    FrameStep = kFixedOne / 30;
    std::vector<uint64_t> trace;
    mostAmbient = 0;
    for (int32_t frame = 0; frame < kFrames; ++frame) {
      WorldTick();
      trace.push_back(FoldPeople());
      mostAmbient = std::max<int32_t>(mostAmbient, gAwakeCounts.ambient);
    }
    WorldShutdown();
    FreeWorldResources();
    return trace;
  }

  PeopleLibrary library;
  std::vector<std::string> problems;
  TempFolder program;

 private:
  std::string mRootA;
  std::string mRootB;
};

TEST_F(DefaultCityPeople, TwoRunsFromOneSeedGiveTheSameTraceWithPassersByAndMissionPeople) {
  int32_t mostAmbient = 0, missionPeople = 0;
  const std::vector<uint64_t> first = Run(mostAmbient, missionPeople);
  EXPECT_GT(mostAmbient, 5) << "passers-by walk near the player";
  EXPECT_EQ(missionPeople, 6) << "a person of each kind started";
  std::printf("most passers-by awake: %d\n", mostAmbient);
  int32_t again = 0, againPeople = 0;
  const std::vector<uint64_t> second = Run(again, againPeople);
  ASSERT_EQ(first.size(), second.size());
  for (std::size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << "frame " << i;
  EXPECT_TRUE(problems.empty()) << problems.front();
}

}  // namespace
