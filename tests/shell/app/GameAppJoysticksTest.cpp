/*
 * Tests how the application finds joysticks, polls them and remembers the set it last saw. Startup
 * and InitJoysticks read devices from a scripted backend, the idle update polls them only in
 * flight, and RunFrame passes the frame's elapsed time to the idle update. The names of the
 * joysticks present are kept in a preferences record through EncodeJoystickSet and
 * DecodeJoystickSet. CheckJoysticksChanged compares that record with the present set and then
 * writes the present set back. The joystick manager is a global, so TearDown replaces it with a
 * new one before removing the backend.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Drovane/input/JoystickManager.h"
#include "Drovane/input/JoystickSetRecord.h"
#include "Drovane/app/ProgramEntry.h"
#include "platform/system/Clock.h"
#include "platform/input/ScriptedJoysticks.h"
#include "shell/app/GameApp.h"
#include "shell/app/GameAppDisplay.h"
#include "shell/app/GameAppModes.h"
#include "shell/app/GameAppSettings.h"
#include "support/IsolatedFiles.h"

using namespace platform;

namespace {

// Keeps the elapsed time of every idle update.
class RecordingGameApp : public CGameApp {
public:
  // Each elapsed time is recorded before the real idle update runs.
  void IdleUpdate(uint32_t elapsedMs) override {
    idleUpdates.push_back(elapsedMs);
    CGameApp::IdleUpdate(elapsedMs);
  }
  std::vector<uint32_t> idleUpdates;
};

class GameAppJoysticksTest : public testing::Test {
protected:
  void SetUp() override {
    SetClockSource(&clock);
    SetJoystickBackend(&devices);
    StoreCommandLine("");
    app = std::make_unique<RecordingGameApp>();
  }
  void TearDown() override {
    app.reset();
    gJoystickManager = JoystickManager();
    SetJoystickBackend(nullptr);
    SetClockSource(nullptr);
  }

  void KeepRecord(const std::vector<std::string>& names) {
    std::vector<uint8_t> bytes = EncodeJoystickSet(names);
    // Stores the names as the kept record, as a previous run would have left it.
    app->Settings().mPrefs.SetData(kJoystickSetRecordId, bytes.data(), static_cast<uint32_t>(bytes.size()));
  }
  std::vector<std::string> KeptNames() {
    std::vector<std::string> names;
    // Decoding must succeed, and the record's data and size are read from the same preferences.
    EXPECT_TRUE(DecodeJoystickSet(app->Settings().mPrefs.GetData(kJoystickSetRecordId),
                                  app->Settings().mPrefs.GetSize(kJoystickSetRecordId), names));
    return names;
  }

  IsolatedFiles files;
  ManualClock clock;
  ScriptedJoysticks devices;
  std::unique_ptr<RecordingGameApp> app;
};

TEST_F(GameAppJoysticksTest, StartupFindsTheJoysticksWithTheGamesRange) {
  devices.Plug("Stick");
  // The range set before Startup is replaced with the game's own: -100 to 100, centred on 0, with
  // a dead zone of 20.
  gJoystickManager.SetRange(0, 255);
  ASSERT_EQ(app->Startup(), 0u);
  EXPECT_EQ(gJoystickManager.Count(), 1);
  EXPECT_EQ(gJoystickManager.RangeMin(), -100);
  EXPECT_EQ(gJoystickManager.RangeMax(), 100);
  EXPECT_EQ(gJoystickManager.RangeCenter(), 0);
  EXPECT_EQ(gJoystickManager.DeadZone(), 20);
}

TEST_F(GameAppJoysticksTest, RunFrameRunsTheIdleUpdateWithTheElapsedTimeWhileActive) {
  clock.systemMs = 5000;
  // The stopwatch starts at 5000 ms. The following frames give 30 (5030 - 5000), then nothing
  // while inactive, then 1250 (6250 - 5000), and only after that frame does the count start again,
  // so the last frame gives 10.
  app->Display().mFrameStopwatch.Start();
  clock.systemMs += 30;
  app->RunFrame();
  // While inactive, RunFrame makes no idle update, so those 30 ms are counted in the next active
  // frame.
  app->Modes().mActive = 0;
  clock.systemMs += 30;
  app->RunFrame();
  app->Modes().mActive = 1;
  clock.systemMs += 1190;
  app->RunFrame();  // the window's time, taken before the frame rate restarts it
  clock.systemMs += 10;
  app->RunFrame();
  EXPECT_EQ(app->idleUpdates, (std::vector<uint32_t>{30, 1250, 10}));
}

TEST_F(GameAppJoysticksTest, TheIdleUpdatePollsOnlyWhileFlying) {
  int32_t first = devices.Plug("First");
  int32_t second = devices.Plug("Second");
  app->InitJoysticks();
  devices.SetAxis(first, 0, 32767);
  devices.SetButton(second, 2, true);

  // The mode stack is empty here, so nothing is polled and the readings stay at rest.
  app->IdleUpdate(0);
  EXPECT_EQ(gJoystickManager.GetAxis(0, 0, 1), 0);
  EXPECT_EQ(gJoystickManager.IsButtonDown(1, 2, 1), 0u);

  app->Modes().mModeStack.push_back(kModeFlight);
  app->IdleUpdate(0);
  // The first joystick's axis at 32767 reads as 100, the top of the game's range, and button 2 of
  // the second joystick reads as 4.
  EXPECT_EQ(gJoystickManager.GetAxis(0, 0, 1), 100);
  EXPECT_EQ(gJoystickManager.IsButtonDown(1, 2, 1), 4u);
}

struct ChangeCase {
  const char* name;
  bool hasRecord;
  std::vector<std::string> kept;
  std::vector<std::string> present;
  int32_t changed;
};

// Prints only the case name, so a failing case's message stays short.
void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

class JoysticksChangedTest : public GameAppJoysticksTest, public testing::WithParamInterface<ChangeCase> {};

TEST_P(JoysticksChangedTest, ComparesTheNamesAndKeepsThePresentSet) {
  const ChangeCase& c = GetParam();
  // A record is written only when the case has one. Without one, no joysticks counts as unchanged,
  // and any joystick present counts as a change.
  if (c.hasRecord) KeepRecord(c.kept);
  for (const std::string& name : c.present) devices.Plug(name);
  app->InitJoysticks();
  EXPECT_EQ(app->CheckJoysticksChanged(), c.changed);
  // Whatever the answer, the present names are written back, so a second check right away finds no
  // change.
  EXPECT_EQ(KeptNames(), c.present);
  EXPECT_EQ(app->CheckJoysticksChanged(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Sets, JoysticksChangedTest,
    testing::Values(ChangeCase{"NoRecordNoJoysticks", false, {}, {}, 0},
                    ChangeCase{"NoRecordOneJoystick", false, {}, {"Stick"}, 1},
                    ChangeCase{"SameSet", true, {"Stick", "Wheel"}, {"Stick", "Wheel"}, 0},
                    ChangeCase{"AnotherName", true, {"Stick"}, {"Wheel"}, 1},
                    ChangeCase{"AnotherOrder", true, {"Wheel", "Stick"}, {"Stick", "Wheel"}, 1},
                    ChangeCase{"OneMore", true, {"Stick"}, {"Stick", "Stick"}, 1},
                    ChangeCase{"AllGone", true, {"Stick"}, {}, 1}),
    [](const testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

TEST_F(GameAppJoysticksTest, ADamagedRecordCountsAsAChange) {
  // A record that cannot be decoded counts as a change, and it is replaced with the present set,
  // which is empty here.
  const uint8_t damaged[] = {1, 0, 0, 0, 'S'};
  app->Settings().mPrefs.SetData(kJoystickSetRecordId, damaged, sizeof damaged);
  app->InitJoysticks();
  EXPECT_EQ(app->CheckJoysticksChanged(), 1);
  EXPECT_EQ(KeptNames(), std::vector<std::string>{});
}

}  // namespace
