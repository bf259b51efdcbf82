/*
 * Tests HeliCommand's emergency dispatch. A recording dispatcher, installed through
 * InstallEmergencyDispatcher, collects the kind, the state and the helicopter's tile for each
 * request, while DispatchFailures counts the refused requests. SetUp installs the dispatcher after
 * the world starts and flies the player's model 1 over tile (40, 52); TearDown removes it again.
 */
#include <array>
#include <vector>

#include "HeliToolWorld.h"
#include "game/GameCommandId.h"
#include "game/heli/tools/HeliCommand.h"
#include "game/traffic/services/DispatchFailSound.h"

namespace {

// A free function cannot hold state, so the record lives in a global that each SetUp clears.
std::vector<std::array<int32_t, 4>> gDispatched;

void Dispatch(int32_t kind, int32_t state, int32_t x, int32_t y) { gDispatched.push_back({kind, state, x, y}); }

class DispatchCommand : public HeliToolWorld {
protected:
  void SetUp() override {
    HeliToolWorld::SetUp();
    gDispatched.clear();
    InstallEmergencyDispatcher(Dispatch);
    Flying(1, 40, 52, Units(60));
  }
  void TearDown() override {
    InstallEmergencyDispatcher(nullptr);
    HeliToolWorld::TearDown();
  }
};

TEST_F(DispatchCommand, CommandsHandTheirKindStateAndTheHelicoptersTile) {
  // Every command id in the range is sent, but only four of them dispatch; the third one carries
  // state 3 instead of 4.
  for (int32_t command = kCommandChangeView; command <= kCommandJoystickSlide; ++command) HeliCommand(command);
  const std::vector<std::array<int32_t, 4>> expected = {{1, 4, 40, 52}, {2, 4, 40, 52}, {3, 3, 40, 52}, {4, 4, 40, 52}};
  EXPECT_EQ(gDispatched, expected);
}

// On foot the request fails with the dispatch's failure sound; without a world's dispatcher
// (no world started) the commands stay silent.
TEST_F(DispatchCommand, NothingIsSentWithoutADispatcherOrAHelicopterFlown) {
  // The failure counter is not reset between tests, so the test compares against the count at its
  // start.
  const int32_t failures = DispatchFailures();
  // With no player control, and then with no current helicopter, each request fails, adding two
  // failures.
  heli->flags = 0;
  HeliCommand(kCommandDispatchFireTruck);
  heli->flags = kHeliPlayerControl;
  gCurrentHeli = nullptr;
  HeliCommand(kCommandDispatchAmbulance);
  EXPECT_EQ(DispatchFailures(), failures + 2);
  gCurrentHeli = heli;
  // Without a dispatcher nothing is recorded and the failure count stays where it was.
  InstallEmergencyDispatcher(nullptr);
  HeliCommand(kCommandDispatchPoliceCar);
  EXPECT_TRUE(gDispatched.empty());
  EXPECT_EQ(DispatchFailures(), failures + 2);
}

}  // namespace
