/*
 * Tests the key binding rules one at a time. They cover how each command is classed as
 * single-press or continuous, which commands come in opposite pairs, which keys are reserved,
 * which commands can be bound, which bindings are valid, and what the default list holds.
 * IsValidKeyBinding takes its binding by reference and sets the class words of a binding it
 * accepts, so the tests hand it copies.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/GameCommandId.h"
#include "game/KeyBinding.h"
#include "platform/input/VirtualKeys.h"

using namespace platform;

namespace {

// Every command, including the unknown -3, returns 1 and sets both outputs; starting them at -1
// shows any output left unset.
TEST(KeyBindingTest, ClassifyCommand) {
  struct Case {
    int32_t command, singlePress, continuous;
  };
  const Case cases[] = {{kCommandNone, 0, 0},
                        {kCommandLeaveScreen, 0, 0},
                        {kCommandFireTeargas, 0, 1},
                        {kCommandLeaveHeli, 1, 0},
                        {kCommandCycleChaseViews, 1, 0},
                        {kCommandRotateLeft, 0, 1},
                        {kCommandDecreaseAltitude, 0, 1},
                        {kCommandLowerBucket, 0, 0},
                        {kCommandRaiseWinch, 0, 0},
                        {kCommandWaterCannon, 0, 1},
                        {kCommandChangeView, 1, 0},
                        {kCommandDispatchSpare2, 1, 0},
                        {kCommandJoystickSlide, 0, 0},
                        {kCommandCameraTiltDown, 0, 0},
                        {kCommandGameSettings, 0, 0},
                        {kCommandSystemReport, 0, 0},
                        {-3, 0, 0}};
  for (const Case& c : cases) {
    int32_t singlePress = -1, continuous = -1;
    EXPECT_EQ(ClassifyCommand(c.command, &singlePress, &continuous), 1);
    EXPECT_EQ(singlePress, c.singlePress) << c.command;
    EXPECT_EQ(continuous, c.continuous) << c.command;
  }
}

// Each pair is checked in both directions; commands with no partner, including the first one past
// the bindable range, give 0.
TEST(KeyBindingTest, GetOppositeCommand) {
  const int32_t pairs[][2] = {{kCommandRotateLeft, kCommandRotateRight},   {kCommandMoveForward, kCommandMoveBackward},
                              {kCommandSlideLeft, kCommandSlideRight},     {kCommandIncreaseAltitude, kCommandDecreaseAltitude},
                              {kCommandLowerBucket, kCommandRaiseBucket},  {kCommandLowerWinch, kCommandRaiseWinch},
                              {kCommandCameraIn, kCommandCameraOut},       {kCommandCameraUp, kCommandCameraDown},
                              {kCommandCameraTiltUp, kCommandCameraTiltDown}};
  for (const auto& pair : pairs) {
    EXPECT_EQ(GetOppositeCommand(pair[0]), pair[1]);
    EXPECT_EQ(GetOppositeCommand(pair[1]), pair[0]);
  }
  const int32_t alone[] = {kCommandNone,        kCommandFireTeargas,   kCommandCycleChaseViews,    kCommandReleaseBucket,
                           kCommandWaterCannon, kCommandJoystickSlide, kCommandCameraTiltDown + 1, kCommandGameSettings};
  for (int32_t command : alone)
    EXPECT_EQ(GetOppositeCommand(command), 0) << command;
}

TEST(KeyBindingTest, ReservedKeys) {
  // Keys are matched by exact code: 256 + 27 is not reserved, though 27 is.
  for (int32_t key : {144, 44, 27, 17, 18}) EXPECT_TRUE(IsReservedKey(key)) << key;
  for (int32_t key : {0, 16, int32_t{'A'}, int32_t{VK_UP}, int32_t{VK_F1}, 256 + 27}) EXPECT_FALSE(IsReservedKey(key)) << key;
  std::vector<int32_t> keys;
  GetReservedKeys(keys);
  // The reserved keys come back in a fixed order, followed by a 0 that IsReservedKey itself does
  // not accept.
  EXPECT_EQ(keys, (std::vector<int32_t>{144, 44, 27, 17, 18, 0}));
}

// The edges of the bindable range: kCommandLeaveScreen just below it, kCommandFireTeargas first,
// and kCommandCameraTiltDown last.
TEST(KeyBindingTest, BindableCommands) {
  EXPECT_FALSE(IsBindableCommand(kCommandLeaveScreen));
  EXPECT_TRUE(IsBindableCommand(kCommandFireTeargas));
  EXPECT_TRUE(IsBindableCommand(kCommandCameraTiltDown));
  EXPECT_FALSE(IsBindableCommand(kCommandCameraTiltDown + 1));
}

TEST(KeyBindingTest, IsValidKeyBinding) {
  struct Case {
    const char* name;
    KeyBinding binding;
    bool valid;
  };
  // From these cases: device 0 is the keyboard, with codes from 0 to 255 and Esc excluded; devices
  // 1 to 4 accept controls from 0 to 13. Modifiers must be 0, and the command must be bindable.
  const Case cases[] = {
      {"keyboard", {0, kCommandMoveForward, VK_UP, 0, 0, 0}, true},
      {"joystick 4 control 13", {4, kCommandWaterCannon, 13, 0, 0, 0}, true},
      {"device 5", {5, kCommandMoveForward, 0, 0, 0, 0}, false},
      {"device -1", {-1, kCommandMoveForward, 0, 0, 0, 0}, false},
      {"Esc", {0, kCommandMoveForward, VK_ESCAPE, 0, 0, 0}, false},
      {"joystick control 14", {1, kCommandMoveForward, 14, 0, 0, 0}, false},
      {"joystick control -1", {1, kCommandMoveForward, -1, 0, 0, 0}, false},
      {"modifiers", {0, kCommandMoveForward, 'A', 1, 0, 0}, false},
      {"the command after the bindable ones", {0, kCommandCameraTiltDown + 1, 'A', 0, 0, 0}, false},
      {"leaving a screen", {0, kCommandLeaveScreen, 'A', 0, 0, 0}, false},
      {"keyboard control 256", {0, kCommandMoveForward, 256, 0, 0, 0}, false},
      {"keyboard control -1", {0, kCommandMoveForward, -1, 0, 0, 0}, false},
  };
  for (const Case& c : cases) {
    // A copy, because validation may rewrite the class words.
    KeyBinding binding = c.binding;
    EXPECT_EQ(IsValidKeyBinding(binding), c.valid) << c.name;
  }
}

TEST(KeyBindingTest, AnAcceptedBindingGetsTheClassWordsOfItsCommand) {
  // The class words 7, 7 are replaced by kCommandChangeView's own 1 and 0.
  KeyBinding binding{0, kCommandChangeView, 'T', 0, 7, 7};
  ASSERT_TRUE(IsValidKeyBinding(binding));
  EXPECT_EQ(binding.singlePress, 1);
  EXPECT_EQ(binding.continuous, 0);
}

TEST(KeyBindingTest, Defaults) {
  KeyBindingList list;
  MakeDefaultKeyBindings(list);
  // 34 keyboard bindings, then 9 for each of 4 joysticks; joystick n is device n + 1, and its
  // ninth binding is the slide on control 10.
  ASSERT_EQ(list.size(), 34u + 4 * 9);
  EXPECT_EQ(list[0], (KeyBinding{0, kCommandFireTeargas, 'M', 0, 0, 1}));
  EXPECT_EQ(list[10], (KeyBinding{0, kCommandMoveForward, VK_UP, 0, 0, 1}));
  EXPECT_EQ(list[16], (KeyBinding{0, kCommandIncreaseAltitude, VK_ADD, 0, 0, 1}));
  EXPECT_EQ(list[26], (KeyBinding{0, kCommandChangeView, 'T', 0, 1, 0}));
  EXPECT_EQ(list[31], (KeyBinding{0, kCommandDispatchSpare2, VK_F1 + 4, 0, 1, 0}));
  EXPECT_EQ(list[33], (KeyBinding{0, kCommandSlideLeft, 'S', 0, 0, 1}));
  for (int32_t joystick = 0; joystick < 4; ++joystick) {
    const KeyBinding* first = &list[34 + 9 * joystick];
    EXPECT_EQ(first[0], (KeyBinding{joystick + 1, kCommandRotateLeft, 0, 0, 0, 0}));
    EXPECT_EQ(first[1], (KeyBinding{joystick + 1, kCommandRotateRight, 0, 0, 0, 0}));
    EXPECT_EQ(first[8], (KeyBinding{joystick + 1, kCommandJoystickSlide, 10, 0, 0, 0}));
  }
  // Taken by value, so validating does not touch the list.
  for (KeyBinding binding : list) EXPECT_TRUE(IsValidKeyBinding(binding)) << binding.command;
}

}  // namespace
