/*
 * Tests that the helicopter tool commands reach the services that carry them out: the dispatch
 * commands reach the emergency dispatcher, and the announcement commands reach the sound loader.
 * The fixture puts the application in flight mode, gives the player a helicopter at cell (12, 34)
 * through the gCurrentHeli global, and installs a recording dispatcher and a recording sound
 * service. TearDown removes both and clears the helicopter in reverse order.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Drovane/app/ProgramEntry.h"
#include "game/GameCommandId.h"
#include "game/career/GameState.h"
#include "game/city/CellRecords.h"
#include "game/heli/fleet/HeliRec.h"
#include "game/heli/flight/HeliServices.h"
#include "game/heli/tools/HeliCommand.h"
#include "game/world/WorldGlobals.h"
#include "platform/system/Clock.h"
#include "platform/window/MessageQueue.h"
#include "shell/app/GameApp.h"
#include "shell/app/GameAppModes.h"

namespace {

// Dispatch is a plain function rather than an object, so it records into this global, which SetUp
// clears before each test.
std::vector<std::array<int32_t, 4>> gDispatched;

void Dispatch(int32_t kind, int32_t state, int32_t x, int32_t y) { gDispatched.push_back({kind, state, x, y}); }

// The sounds the megaphone loads, and nothing played.
class LoadedSounds : public HeliServices {
public:
  // Each loaded sound is kept as "number file", for example "12 mevac.wav".
  void ReplaceSound(int32_t number, const char* fileName) override {
    files.push_back(std::to_string(number) + " " + fileName);
  }
  void PlaySound(int32_t, const Vec3&) override {}
  std::vector<std::string> files;
};

// The application over the player's helicopter in cell (12, 34), the megaphone owned.
class GameAppHeliToolsTest : public testing::Test {
protected:
  void SetUp() override {
    platform::SetClockSource(&clock);
    platform::ClearMessageQueue();
    StoreCommandLine("");
    app = std::make_unique<CGameApp>();
    // The helicopter's commands act in flight only.
    app->Modes().mModeStack.push_back(kModeFlight);
    ResetGameState();
    // The record is read, changed and written back, so every other field keeps the value
    // ResetGameState gave it.
    GameRecord record = GetGameRecord();
    record.equipment = 0x2;
    SetGameRecord(record);
    heli.flags = kHeliPlayerControl;
    heli.cellX = 12;
    heli.cellY = 34;
    // The body part points at the fixture's own object, which lives as long as the test.
    heli.parts[kHeliPartBody] = &body;
    gCurrentHeli = &heli;
    gDispatched.clear();
    InstallEmergencyDispatcher(Dispatch);
    InstallHeliServices(&sounds);
  }
  void TearDown() override {
    InstallHeliServices(nullptr);
    InstallEmergencyDispatcher(nullptr);
    gCurrentHeli = nullptr;
    ResetGameState();
    app.reset();
    platform::ClearMessageQueue();
    platform::SetClockSource(nullptr);
  }

  platform::ManualClock clock;
  std::unique_ptr<CGameApp> app;
  HeliRec heli;
  dyobj body;
  LoadedSounds sounds;
};

TEST_F(GameAppHeliToolsTest, TheDispatchCommandsSendTheirVehiclesToTheHelicoptersTile) {
  // The four commands from fire truck to the second spare are each sent once, in order.
  for (int32_t command = kCommandDispatchFireTruck; command <= kCommandDispatchSpare2; ++command)
    app->ExecuteCommand(command);
  // Each entry is kind, state, then the cell. Every vehicle goes to the helicopter's cell (12,
  // 34), and only the third is sent with state 3.
  const std::vector<std::array<int32_t, 4>> expected = {{1, 4, 12, 34}, {2, 4, 12, 34}, {3, 3, 12, 34}, {4, 4, 12, 34}};
  EXPECT_EQ(gDispatched, expected);
}

TEST_F(GameAppHeliToolsTest, TheAnnouncementCommandsSpeakThroughTheMegaphone) {
  for (int32_t command = kCommandPullOver; command <= kCommandFourthAnnouncement; ++command)
    app->ExecuteCommand(command);
  // Every announcement loads into sound number 12. The first and third announcements load the same
  // file.
  const std::vector<std::string> expected = {"12 mevac.wav", "12 mpolic.wav", "12 mevac.wav", "12 firealrt.wav"};
  EXPECT_EQ(sounds.files, expected);
}

}  // namespace
