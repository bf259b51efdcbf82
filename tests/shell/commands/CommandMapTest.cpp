/*
 * Tests CommandMap, which builds look-up tables for keys and joystick controls from a binding
 * list, keeps a state and a held list for each command, and reads joystick axes and buttons into
 * command values. The key tests go through GameCommander's look-ups. The expectations below show
 * the binding fields in order: keys (0) or joystick controls (1), then the command, the key or
 * control, the modifier row and the single-press mark.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Drovane/input/JoystickManager.h"
#include "Drovane/input/KeyboardState.h"
#include "game/GameCommandId.h"
#include "platform/input/ScriptedJoysticks.h"
#include "platform/input/VirtualKeys.h"
#include "shell/commands/CommandMap.h"
#include "shell/commands/GameCommander.h"
#include "shell/modes/CockpitScreen.h"

using namespace platform;

namespace {

// Copies the held list into a vector in its own order, head first, so tests can compare it with an
// expected vector.
std::vector<int32_t> HeldCommands(const CommandMap& map) {
  std::vector<int32_t> held;
  for (ByteList::Node* node = map.HeldCommands().Head(); node; node = node->next) held.push_back(node->value);
  return held;
}

TEST(CommandMapTest, RebuildTablesEntersEachBindingInItsRows) {
  CommandMap map;
  map.Bindings() = {{0, kCommandMoveForward, VK_UP, 0, 0, 1},     {0, kCommandChangeView, 'T', 2, 1, 0},
                    {0, kCommandEnterHangar, 'H', 0, 0, 0},       {0, kCommandPaletteView, 'P', 6, 0, 0},
                    {1, kCommandWaterCannon, 6, 0, 0, 0},         {5, kCommandIncreaseAltitude, 3, 0, 0, 0}};
  map.RebuildTables();
  struct Case {
    uint32_t key, modifiers;
    uint8_t command;
  };
  // The VK_UP entry is the only one whose last field is 1, and it answers in rows 0 and 1; 'H'
  // answers only in row 0. 'P', bound in row 6, also answers in row 14. Key 300 lies beyond the
  // table and gives kCommandNone.
  const Case cases[] = {{VK_UP, 0, kCommandMoveForward},
                        {VK_UP, 1, kCommandMoveForward},
                        {VK_UP, 2, kCommandNone},
                        {VK_UP, 3, kCommandNone},
                        {'T', 2, kCommandChangeView},
                        {'T', 0, kCommandNone},
                        {'T', 3, kCommandNone},
                        {'H', 0, kCommandEnterHangar},
                        {'H', 1, kCommandNone},
                        {'P', 6, kCommandPaletteView},
                        {'P', 14, kCommandPaletteView},
                        {300, 0, kCommandNone}};
  for (const Case& c : cases) EXPECT_EQ(map.CommandForKey(c.key, c.modifiers), c.command) << c.key << "," << c.modifiers;
  // A joystick entry is read back by joystick and control number, and the single-press mark is
  // read back for each command.
  EXPECT_EQ(map.CommandForControl(0, 6), kCommandWaterCannon);
  EXPECT_EQ(map.GetSinglePress(kCommandChangeView), 1);
  EXPECT_EQ(map.GetSinglePress(kCommandMoveForward), 0);
}

TEST(CommandMapTest, ALaterBindingOverwritesAnEarlierOne) {
  CommandMap map;
  KeyBindingList& list = map.Bindings();
  AddFixedFlightBindings(list);
  list.push_back({0, kCommandWaterCannon, 'H', 0, 0, 0});  // the player's binding takes the hangar's fixed key
  MakeDefaultKeyBindings(list);
  // Entries go into the tables in list order, so the player's later entry takes the fixed hangar
  // key. The default joystick entries fill the same controls on each of the four joysticks
  // checked.
  map.RebuildTables();
  EXPECT_EQ(map.CommandForKey('H', 0), kCommandWaterCannon);
  for (int32_t joystick = 0; joystick < 4; ++joystick) {
    EXPECT_EQ(map.CommandForControl(joystick, 0), kCommandRotateRight);
    EXPECT_EQ(map.CommandForControl(joystick, 1), kCommandMoveBackward);
    EXPECT_EQ(map.CommandForControl(joystick, 10), kCommandJoystickSlide);
  }
}

TEST(CommandMapTest, BindingsOutsideTheTablesAreSkipped) {
  CommandMap map;
  // Key 256 and key -1 lie outside the key table, and controls 14 and -1 lie outside the control
  // table. Key 0 is checked so that any of them entered at a wrapped-around index would show; the
  // in-range 'A' still goes in.
  map.Bindings() = {{0, kCommandMoveForward, 256, 0, 0, 1}, {0, kCommandMoveForward, -1, 0, 0, 0},
                    {1, kCommandMoveForward, 14, 0, 0, 0},  {1, kCommandMoveForward, -1, 0, 0, 0},
                    {0, kCommandMoveForward, 'A', 0, 0, 0}};
  map.RebuildTables();
  EXPECT_EQ(map.CommandForKey(0, 0), kCommandNone);
  EXPECT_EQ(map.CommandForKey(0, 1), kCommandNone);
  EXPECT_EQ(map.CommandForKey('A', 0), kCommandMoveForward);
}

TEST(CommandMapTest, StatesOutsideZeroToNinetyNineAreLeftAlone) {
  CommandMap map;
  // Hold leaves kCommandPaletteView at state 0, and command 150 is likewise ignored, so neither of
  // them joins the held list.
  map.Hold(kCommandPaletteView);
  map.SetStateBits(150, 0x20);
  map.Hold(kCommandMoveForward);
  map.SetStateBits(kCommandLowerBucket, 0x20);
  EXPECT_EQ(map.GetState(kCommandPaletteView), 0);
  EXPECT_EQ(map.GetState(kCommandMoveForward), 1);
  EXPECT_EQ(map.GetState(kCommandLowerBucket), 0x20);
  EXPECT_EQ(HeldCommands(map), std::vector<int32_t>{kCommandMoveForward});
  // Clearing bit 5 takes 0x20 from kCommandLowerBucket and empties the held list.
  // kCommandMoveForward keeps its state of 1.
  map.ClearStateBit(5);
  EXPECT_EQ(map.GetState(kCommandLowerBucket), 0);
  EXPECT_EQ(map.GetState(kCommandMoveForward), 1);
  EXPECT_TRUE(HeldCommands(map).empty());
}

// Keys pressed and released through the commander's look-ups over the flight bindings.
class KeySequenceTest : public testing::Test {
protected:
  // Clears the global keyboard so that keys left by earlier tests add no modifiers. Then it adds
  // Control+Y as a single-press command to the defaults before the tables are built.
  void SetUp() override {
    gKeyboardState.ClearAll();
    MakeDefaultKeyBindings(map.Bindings());
    map.Bindings().push_back({0, kCommandDispatchFireTruck, 'Y', 2, 1, 0});  // single-press under Control
    map.RebuildTables();
  }
  void TearDown() override { gKeyboardState.ClearAll(); }

  // Marks the key down before the look-up, so the modifier row is read with that key counted.
  int32_t Press(uint32_t key) {
    gKeyboardState.SetKeyDown(key);
    int32_t command = -1, singlePress = -1;
    GameCommander::KeyDownToCommand(key, map, &command, &singlePress);
    lastSinglePress = singlePress;
    return command;
  }
  void Release(uint32_t key) {
    gKeyboardState.SetKeyUp(key);
    GameCommander::KeyUpToCommand(key, map);
  }

  CommandMap map;
  int32_t lastSinglePress = -1;
};

TEST_F(KeySequenceTest, AContinuousCommandAnswersWithAndWithoutShift) {
  EXPECT_EQ(Press(VK_UP), kCommandMoveForward);
  EXPECT_EQ(lastSinglePress, 0);
  Release(VK_UP);
  EXPECT_EQ(map.GetState(kCommandMoveForward), 0);
  Press(VK_SHIFT);
  EXPECT_EQ(Press(VK_UP), kCommandMoveForward);
  EXPECT_EQ(map.GetState(kCommandMoveForward), 1);
  // Pressing Control with Up still held moves the look-up to row 3, where Up has no command, so
  // forward's state drops to 0.
  Press(VK_CONTROL);  // Shift+Control is no row of a continuous command
  EXPECT_EQ(map.GetState(kCommandMoveForward), 0);
}

// A key tapped between two world steps still reaches the next step, and only that one.
TEST_F(KeySequenceTest, AKeyTappedBetweenStepsCountsAsPressedUntilTheStepEnds) {
  Press(VK_UP);
  Release(VK_UP);
  EXPECT_EQ(map.GetState(kCommandMoveForward), 0);
  // The tap leaves state 0 but a pressed-since-step mark, which ClearPressedSinceStep removes;
  // ClearStates also removes it below.
  EXPECT_TRUE(map.PressedSinceStep(kCommandMoveForward));
  map.ClearPressedSinceStep();
  EXPECT_FALSE(map.PressedSinceStep(kCommandMoveForward));
  // Held across the step's end, it stays on by its state alone.
  Press(VK_UP);
  map.ClearPressedSinceStep();
  EXPECT_EQ(map.GetState(kCommandMoveForward), 1);
  EXPECT_FALSE(map.PressedSinceStep(kCommandMoveForward));
  map.ClearStates();
  Press(VK_UP);
  map.ClearStates();
  EXPECT_FALSE(map.PressedSinceStep(kCommandMoveForward)) << "a map cleared of its keys forgets their presses too";
}

TEST_F(KeySequenceTest, ASinglePressCommandAnswersOnlyInItsRow) {
  // Plain Y has no binding. The single-press entry answers only in Control's row, where
  // lastSinglePress is 1, and under Shift it is gone again.
  EXPECT_EQ(Press('Y'), kCommandNone);
  Release('Y');
  Press(VK_CONTROL);
  EXPECT_EQ(Press('Y'), kCommandDispatchFireTruck);
  EXPECT_EQ(lastSinglePress, 1);
  Release('Y');
  Release(VK_CONTROL);
  Press(VK_SHIFT);
  EXPECT_EQ(Press('Y'), kCommandNone);
}

TEST_F(KeySequenceTest, ShiftPressedWhileUpIsHeldKeepsForward) {
  Press(VK_UP);
  int32_t command = -1, singlePress = -1;
  // Shift goes down through the commander while Up is held. Shift gives no command of its own, and
  // Up's Shift row keeps forward held both before and after Shift is released.
  gKeyboardState.SetKeyDown(VK_SHIFT);
  GameCommander::KeyDownToCommand(VK_SHIFT, map, &command, &singlePress);
  EXPECT_EQ(command, kCommandNone);
  EXPECT_EQ(map.GetState(kCommandMoveForward), 1);
  EXPECT_EQ(HeldCommands(map), std::vector<int32_t>{kCommandMoveForward});
  Release(VK_SHIFT);
  EXPECT_EQ(map.GetState(kCommandMoveForward), 1);
}

TEST_F(KeySequenceTest, AReleaseUnderOtherModifiersReleasesTheCurrentRowsCommand) {
  map.Bindings().push_back({0, kCommandViewNextMission, 'M', 2, 1, 0});  // Control+M: the next mission; M alone fires tear gas
  map.RebuildTables();
  Press('M');
  EXPECT_EQ(map.GetState(kCommandFireTeargas), 1);
  gKeyboardState.SetKeyDown(VK_CONTROL);  // pressed without a look-up, as after a lost key message
  Release('M');
  EXPECT_EQ(map.GetState(kCommandFireTeargas), 1);  // the Control row's command is released, not the pressed one
  EXPECT_EQ(map.GetState(kCommandViewNextMission), 0);
}

TEST_F(KeySequenceTest, AnAutoRepeatReturnsTheCommandAgain) {
  // A second key down with no key up between them returns the command again, but the held list
  // keeps only one entry for it. Held commands stay in order of press, and a release removes only
  // its own command.
  EXPECT_EQ(Press(VK_SPACE), kCommandWaterCannon);
  EXPECT_EQ(Press(VK_SPACE), kCommandWaterCannon);
  EXPECT_EQ(HeldCommands(map), std::vector<int32_t>{kCommandWaterCannon});
  EXPECT_EQ(Press(VK_LEFT), kCommandRotateLeft);
  EXPECT_EQ(HeldCommands(map), (std::vector<int32_t>{kCommandWaterCannon, kCommandRotateLeft}));
  Release(VK_SPACE);
  EXPECT_EQ(HeldCommands(map), std::vector<int32_t>{kCommandRotateLeft});
}

class PollJoysticksTest : public testing::Test {
protected:
  // Points joystick reads at the scripted devices. TearDown clears the backend, so no later test
  // reads them.
  void SetUp() override {
    SetJoystickBackend(&devices);
    MakeDefaultKeyBindings(map.Bindings());
    map.RebuildTables();
  }
  void TearDown() override { SetJoystickBackend(nullptr); }

  // Enumerate runs after the devices are plugged. Values then run from -100 to 100, with a dead
  // zone of 20.
  void Enumerate() {
    joysticks.Enumerate();
    joysticks.SetRange(-100, 100);
    joysticks.SetDeadZone(20);
  }

  ScriptedJoysticks devices;
  JoystickManager joysticks;
  CommandMap map;
};

TEST_F(PollJoysticksTest, TheStrongestAxisWinsWithItsSign) {
  int32_t first = devices.Plug("first");
  int32_t second = devices.Plug("second");
  Enumerate();
  // Both sticks push axis 0. The second stick's larger reading wins and keeps its minus sign, so
  // the command's value equals the reading of joystick 1, below -80.
  devices.SetAxis(first, 0, 16000);
  devices.SetAxis(second, 0, -30000);
  devices.SetAxis(first, 1, 100);  // inside the dead zone
  map.PollJoysticks(joysticks);
  EXPECT_EQ(map.GetValue(kCommandRotateRight), joysticks.GetAxis(1, 0, 0));
  EXPECT_LT(map.GetValue(kCommandRotateRight), -80);
  EXPECT_EQ(map.GetValue(kCommandRotateLeft), 0);  // X drives the second command of its pair
  EXPECT_EQ(map.GetValue(kCommandMoveBackward), 0);
}

TEST_F(PollJoysticksTest, AButtonGivesTheRangesUpperEnd) {
  int32_t device = devices.Plug("stick");
  Enumerate();
  // Button 0 gives 100, the top of the range, and an axis at 20000 reads past the dead zone.
  // Returning both to rest brings both values back to 0 on the next poll.
  devices.SetButton(device, 0, true);
  devices.SetAxis(device, 0, 20000);
  map.PollJoysticks(joysticks);
  EXPECT_EQ(map.GetValue(kCommandWaterCannon), 100);
  EXPECT_GT(map.GetValue(kCommandRotateRight), 20);
  devices.SetButton(device, 0, false);
  devices.SetAxis(device, 0, 0);
  map.PollJoysticks(joysticks);
  EXPECT_EQ(map.GetValue(kCommandWaterCannon), 0);
  EXPECT_EQ(map.GetValue(kCommandRotateRight), 0);
}

TEST_F(PollJoysticksTest, WithoutJoysticksTheValuesStay) {
  // With nothing plugged or enumerated, polling leaves kCommandRotateRight's value at 0.
  map.PollJoysticks(joysticks);
  EXPECT_EQ(map.GetValue(kCommandRotateRight), 0);
}

}  // namespace
