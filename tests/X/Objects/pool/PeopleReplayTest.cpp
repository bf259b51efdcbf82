#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Drovane/base/GameRandom.h"
#include "X/Objects/PeopleLibraryWorld.h"
#include "X/Objects/PeopleTestHelpers.h"
#include "X/Objects/pool/PeopleClock.h"
#include "X/Objects/pool/PeopleSimulation.h"
#include "X/Objects/pool/YAvatar.h"
#include "game/camera/Camera.h"
#include "game/world/WorldFrameTime.h"
#include "game/world/WorldGlobals.h"

namespace {

constexpr uint32_t kTicks = 2000;
constexpr int32_t kMostFrames = 8000;  // a clock that stopped ticking ends the run
constexpr int32_t kPeople = 40;
constexpr uint32_t kReplaySeed = 777;

class PeopleReplayTest : public PeopleLibraryWorld {
 protected:
  // One run from a fresh start with one seed for both generators, until the people have run
  // 2000 ticks: they stroll around a viewer that circles the city's middle, frames of uneven
  // length (about 0.03 s, so some 5300 frames); the trace folds every person's state after
  // each frame.
  std::vector<uint64_t> Run() {
    library.InitWith(folder.Game("People.df").c_str(), kReplaySeed);
    GameSeedRand(kReplaySeed);
    StartHelicopters(0);
    gCurrentHeli = &gHeliRecs[kStartingHeliModel];
    for (int32_t id = 0; id < kPeople; ++id) Awake(id, 56 + id % 8, 26 + id / 8);
    library.AvatarWake(60, 30, 0, 0);
    gCameraMode = CMODE_PERSON;
    library.UserAppearAtCell(60, 30, 0, 0);
    std::vector<uint64_t> trace;
    for (int32_t frame = 0; gPeopleClock.ticks < kTicks && frame < kMostFrames; ++frame) {
      const Fixedpoint heading = (frame * 3 % 3600) * kFixedOne;
      SetViewerPose(CellMiddle(60 + frame / 1000, 30), heading, 0);
      FrameStep = kFixedOne / 60 + (frame % 7) * 300;
      library.AvatarSimulate();
      library.Tick();
      trace.push_back(FoldPeople());
    }
    EXPECT_EQ(gPeopleClock.ticks, kTicks);
    return trace;
  }
};

TEST_F(PeopleReplayTest, TwoRunsFromOneSeedGiveTheSameTrace) {
  const std::vector<uint64_t> first = Run();
  const std::vector<uint64_t> second = Run();
  ASSERT_EQ(first.size(), second.size());
  for (std::size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << "frame " << i;
  int32_t awake = 0;
  for (int32_t id = 0; id < kPoolSize; ++id) awake += PoolPerson(id)->IsAwake() ? 1 : 0;
  EXPECT_GT(awake, 0) << "people near the viewer stay awake";
  EXPECT_FALSE(XAsserted("primproc not defined for a primitive"));
}

}  // namespace
