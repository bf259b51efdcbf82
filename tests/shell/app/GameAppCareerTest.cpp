/*
 * Drives a prepared game app through the career: choosing a city and its intro clip, jumps between
 * cities, ending a city, and the graduation notice with its repeat timer. Tests move a fake clock
 * through clock.systemMs and call Frame so the app's per-frame timers see the time pass.
 * FramesToTheTimer sets the world step counter so that one frame reaches the step whose timer the
 * tests check. TearDown puts the career timer state back to kCareerTimerNewCity so that no test
 * inherits another test's timer.
 */
#include <memory>
#include <string>
#include <vector>

#include "Drovane/files/DataPaths.h"
#include "Drovane/files/RecordFile.h"
#include "Drovane/video/SmackerBuffer.h"
#include "PreparedGameFixture.h"
#include "game/career/CareerTable.h"
#include "game/career/PlayTimer.h"
#include "screens/cockpit/MessageLines.h"
#include "screens/hangar/CareerWindow.h"
#include "shell/app/GameAppCareer.h"
#include "shell/app/GameAppFlight.h"
#include "shell/app/GameAppModes.h"
#include "sound/DigitalSound.h"

using namespace platform;

namespace {

constexpr const char* kGraduated = "Congratulations! You have graduated.";
constexpr const char* kReturnToHangar = "Please return to the hangar for the ceremonies.";

class GameAppCareerTest : public PreparedGameFixture {
protected:
  void TearDown() override {
    SetCareerTimerState(kCareerTimerNewCity);
    PreparedGameFixture::TearDown();
  }

  // Flight in a career at that city.
  void FlyCareer(int32_t city) {
    // Builds the table and starts the career at that city, then points the world at the city's
    // path before flight is entered. The asserts end the test if flight does not reach the running
    // state.
    InitCareerTable();
    StartCareer(city);
    SetWorldCity(GetCityPath());
    ASSERT_EQ(app->EnterMode(kModeFlight), 1);
    ASSERT_EQ(app->Flight().mCockpitScreen.mFlightState, kFlightRunning);
  }
  // Runs one world step, the 64th, at the clock's time: a first frame runs one step.
  void FramesToTheTimer() {
    // Restarting the clock drops time built up before this call, so Frame(0) advances only the
    // single step from 62.
    app->Flight().mWorldStepCounter = 62;
    app->Flight().mWorldStepClock.Restart();
    Frame(0);
  }
  bool CityPathEndsWith(const std::string& name) const {
    const std::string& path = GetCityPath();
    // The size check keeps the start offset from wrapping below zero, which would make compare
    // throw when the name is longer than the path.
    return path.size() >= name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0;
  }
  // The notice's two lines were the last added, and its chime is the one loaded.
  bool NoticeShown() const {
    // used >= 2 keeps Line(used - 2) in range. The sound is compared with a DigitalSound built
    // from the same gradnot.wav path. Tests call AllocateLines first, which leaves Used() at 0, so
    // only lines added afterwards count.
    const int32_t used = gMessageLines.Used();
    std::string chime;
    gDataPaths.GetPathString(kDataSound, 0, "gradnot.wav", chime);
    return used >= 2 && gMessageLines.Line(used - 2) == kGraduated && gMessageLines.Line(used - 1) == kReturnToHangar &&
           app->Career().mpNoticeSound && *app->Career().mpNoticeSound == DigitalSound(chime, 0);
  }
};

// OK plays the chosen city's clip stretched over the screen's width; at its end the career
// flies that city.
TEST_F(GameAppCareerTest, ChoosingACityPlaysItsClipThenFlies) {
  Prepare();
  app->EnterMode(kModeCareer);
  auto* window = dynamic_cast<CareerWindow*>(RootChild(kCareerWindowId));
  ASSERT_NE(window, nullptr);
  const int32_t city = window->GetSelectedCity();
  // 1001 is the command the window sends for OK. A return of 1 means the app handled it.
  EXPECT_EQ(app->OnWindowCommand(window, kCareerWindowId, 1001, 0), 1);
  EXPECT_EQ(RootChild(kCareerWindowId), nullptr);
  EXPECT_EQ(GetGameMode(), kGameModeCareer);
  EXPECT_EQ(CurrentCareerCity(), city);
  EXPECT_EQ(app->Modes().mModeStack, (std::vector<int32_t>{kModeStartup, kModeCareer}));
  ASSERT_EQ(app->Career().mCareerVideoPlaying, 1);
  // A 160x100 clip stretched to 640 wide is 400 high, and (480-400)/2 = 40 centres it vertically.
  EXPECT_EQ(app->Career().mCareerVideoRect, (Rect{0, 40, 640, 440})) << "160 x 100 at 640 wide";
  // Runs at most 200 frames of 100 ms each, stopping as soon as the clip ends and the mode leaves
  // career.
  for (int32_t i = 0; i < 200 && app->CurrentMode() == kModeCareer; ++i) Frame(100);
  EXPECT_EQ(app->Modes().mModeStack, (std::vector<int32_t>{kModeStartup, kModeFlight}));
  EXPECT_EQ(app->Career().mCareerVideoPlaying, 0);
  EXPECT_EQ(app->Career().mpCareerVideo, nullptr);
  EXPECT_TRUE(CityPathEndsWith("city" + std::to_string(city) + ".mv2"));
  EXPECT_EQ(WorldCityPath(), GetCityPath());
}

TEST_F(GameAppCareerTest, EscDuringTheClipFliesAtOnce) {
  Prepare();
  app->EnterMode(kModeCareer);
  auto* window = dynamic_cast<CareerWindow*>(RootChild(kCareerWindowId));
  ASSERT_NE(window, nullptr);
  app->OnWindowCommand(window, kCareerWindowId, 1001, 0);
  Frame();
  ASSERT_EQ(app->Career().mCareerVideoPlaying, 1);
  // The first Esc ends the clip and flight replaces career on the stack. The second Esc reaches
  // flight's own handling, which stays in flight.
  app->OnKeyDown(VK_ESCAPE, 0);
  EXPECT_EQ(app->Modes().mModeStack, (std::vector<int32_t>{kModeStartup, kModeFlight}));
  EXPECT_EQ(app->Career().mCareerVideoPlaying, 0);
  app->OnKeyDown(VK_ESCAPE, 0);
  EXPECT_EQ(app->CurrentMode(), kModeFlight) << "Esc in flight is the game-settings menu's";
}

// Without a clip, or with one that does not open, the flight starts at once (here over
// an empty data set, where the world does not load).
class CareerWithoutAClipTest : public GameAppCareerTest, public testing::WithParamInterface<bool> {};

TEST_P(CareerWithoutAClipTest, TheFlightStartsAtOnce) {
  // True writes a file with a wrong body where city 4's clip is looked for; false leaves the clip
  // out.
  if (GetParam()) files.folder.Write("data/smk/city4_b.smk", "SMK2 not really a video");
  Prepare(false);
  InitCareerTable();
  const int32_t choices[] = {4, 5, 6};
  // The career mode is pushed and the window built by hand. Slot 0 of choices {4, 5, 6} makes city
  // 4 the chosen one.
  app->Modes().mModeStack.push_back(kModeCareer);
  CareerWindow window({0, 0, 640, 480}, kCareerWindowId, nullptr, nullptr, choices, 1);
  window.mSelectedSlot = 0;
  EXPECT_EQ(app->OnWindowCommand(&window, kCareerWindowId, 1001, 0), 1);
  EXPECT_EQ(app->Career().mCareerVideoPlaying, 0);
  EXPECT_EQ(app->Modes().mModeStack, (std::vector<int32_t>{kModeStartup, kModeFlight}));
  EXPECT_EQ(CurrentCareerCity(), 4);
  // Both cases report that no clip could be played.
  EXPECT_FALSE(app->PlayCareerCityVideo(4));
}

INSTANTIATE_TEST_SUITE_P(MissingOrDamaged, CareerWithoutAClipTest, testing::Bool());

TEST_F(GameAppCareerTest, AJumpFliesTheCityAgainOnlyFromFlight) {
  Prepare();
  InitCareerTable();
  StartCareer(0);
  // Outside flight the jump is refused before anything changes.
  EXPECT_FALSE(app->JumpToCareerCity(7)) << "not in flight";
  FlyCareer(0);
  // Gives flight a saved world to read, so the test can check that a jump drops it instead of
  // reading it.
  app->Flight().mSavedWorld.file = std::make_unique<RecordFile>("nowhere.hvc");
  EXPECT_TRUE(app->JumpToCareerCity(7));
  EXPECT_EQ(app->Modes().mModeStack, (std::vector<int32_t>{kModeStartup, kModeFlight}));
  EXPECT_EQ(CurrentCareerCity(), 7);
  EXPECT_TRUE(CityPathEndsWith("city7.mv2"));
  EXPECT_EQ(WorldCityPath(), GetCityPath());
  EXPECT_FALSE(app->Flight().mSavedWorld.IsPending()) << "a jump never reads a saved world";
  // 31 is past city 30, the last one the career tests fly.
  EXPECT_FALSE(app->JumpToCareerCity(31));
}

TEST_F(GameAppCareerTest, TheCheatBoxsCityJumpIsAppliedAfterTheFrame) {
  Prepare();
  FlyCareer(0);
  EXPECT_EQ(app->ApplyCheatCode(" city 7 "), 1);
  // The pending jump holds the city plus one (7 becomes 8), so 0 means no jump. The city changes
  // only once the next frame has run.
  EXPECT_EQ(app->Career().mPendingCareerJump, 8);
  EXPECT_EQ(CurrentCareerCity(), 0);
  Frame();
  EXPECT_EQ(CurrentCareerCity(), 7);
  EXPECT_EQ(app->Career().mPendingCareerJump, 0);
  EXPECT_EQ(app->CurrentMode(), kModeFlight);
}

TEST_F(GameAppCareerTest, EndingACityLeadsToTheNextChoiceUntilTheLast) {
  Prepare();
  FlyCareer(3);
  // Lets play time build up so its reset by EndCareerCity can be seen. mNewCareer is set so the
  // test can check that it is cleared.
  clock.systemMs += 5000;
  app->Career().mCareerScreen.mNewCareer = 1;
  EXPECT_EQ(app->EndCareerCity(), 1);
  EXPECT_EQ(app->Modes().mModeStack, (std::vector<int32_t>{kModeStartup, kModeCareer}));
  EXPECT_EQ(app->Career().mCareerScreen.mNewCareer, 0);
  EXPECT_EQ(PlayTimeElapsed(), 0u) << "the play time starts again";
  auto* window = dynamic_cast<CareerWindow*>(RootChild(kCareerWindowId));
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->mCancelAllowed, 0);
  // The new window offers exactly city 3's next cities from the table and cannot be cancelled.
  EXPECT_EQ(window->mChoices, CareerCityAt(3).next);
  EXPECT_EQ(app->EndCareerCity(), 0) << "only in flight";

  // City 30 has no next cities, so ending it keeps flight and shows the graduation notice instead.
  // The lines are cleared first so that NoticeShown looks only at the new ones.
  app->LeaveMode(kModeCareer);
  FlyCareer(30);
  gMessageLines.AllocateLines();
  app->EndCareerCity();
  EXPECT_EQ(app->CurrentMode(), kModeFlight) << "the last city has nowhere to go";
  EXPECT_TRUE(NoticeShown());
}

TEST_F(GameAppCareerTest, AThousandPointsInACareerAnnounceTheGraduation) {
  Prepare();
  struct Case {
    const char* name;
    bool career;
    int32_t points;
    int32_t state;
  };
  // Only a career at 1000 points moves the timer to running and shows the notice. 999 points in a
  // career, or 1000 in a user game, leaves it at new city with no notice. RunCareerTimer returns
  // false in all three cases.
  const Case cases[] = {
      {"career, 999", true, 999, kCareerTimerNewCity},
      {"user game, 1000", false, 1000, kCareerTimerNewCity},
      {"career, 1000", true, 1000, kCareerTimerRunning},
  };
  for (const Case& c : cases) {
    InitCareerTable();
    if (c.career) {
      StartCareer(0);
    } else {
      StartUserGame();
    }
    SetPoints(c.points);
    gMessageLines.AllocateLines();
    clock.systemMs += 1000;
    EXPECT_FALSE(app->RunCareerTimer()) << c.name;
    EXPECT_EQ(GetCareerTimerState(), c.state) << c.name;
    EXPECT_EQ(NoticeShown(), c.state == kCareerTimerRunning) << c.name;
  }
  // The last case added 1000 ms before the notice, yet the play time reads 0 afterwards.
  EXPECT_EQ(PlayTimeElapsed(), 0u) << "restarted with the notice";
}

// The notice comes again once five minutes have passed, and then on every timer frame.
TEST_F(GameAppCareerTest, TheNoticeRepeatsAfterFiveMinutes) {
  Prepare();
  FlyCareer(0);
  SetPoints(1000);
  FramesToTheTimer();
  ASSERT_EQ(GetCareerTimerState(), kCareerTimerRunning);
  gMessageLines.AllocateLines();
  // At exactly 300000 ms nothing is added; one more millisecond brings the notice, so the limit is
  // strictly more than 300 s.
  clock.systemMs += 300000;
  FramesToTheTimer();
  EXPECT_EQ(gMessageLines.Used(), 0) << "not before 300 s have passed";
  clock.systemMs += 1;
  FramesToTheTimer();
  EXPECT_TRUE(NoticeShown());
  // With the lines cleared, the very next timer frame shows the notice again without more time
  // passing.
  gMessageLines.AllocateLines();
  FramesToTheTimer();
  EXPECT_TRUE(NoticeShown());
}

// Ten seconds after the player went on foot to the ceremony the career moves on; that
// frame draws no view.
TEST_F(GameAppCareerTest, TenSecondsAfterLeavingTheCityEnds) {
  Prepare();
  FlyCareer(2);
  RestartPlayTime();
  // Ending state with the play time restarted. At exactly 10000 ms the flight goes on; the step
  // after one more millisecond ends it.
  SetCareerTimerState(kCareerTimerEnding);
  clock.systemMs += 10000;
  FramesToTheTimer();
  EXPECT_EQ(app->CurrentMode(), kModeFlight);
  clock.systemMs += 1;
  // The frame that ends the city must not add to the count of drawn views.
  const int32_t views = app->viewsDrawn;
  FramesToTheTimer();
  EXPECT_EQ(app->viewsDrawn, views);
  EXPECT_EQ(app->Modes().mModeStack, (std::vector<int32_t>{kModeStartup, kModeCareer}));
  EXPECT_EQ(GetCareerTimerState(), kCareerTimerNewCity);
}

}  // namespace
