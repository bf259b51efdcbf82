/*
 * Holds the fixed tables behind key bindings (opposite command pairs, single-press and continuous
 * commands, reserved keys) and the checks built on them. ClassifyCommand and GetOppositeCommand
 * look a command up in those tables. IsValidKeyBinding combines the control check, the modifier
 * rule and the bindable command range, and then overwrites a binding's class words from its
 * command, so the stored words always match the command's class.
 */
#include "game/KeyBinding.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#include "game/GameCommandId.h"
#include "platform/input/VirtualKeys.h"

namespace {

// Searched in both directions: GetOppositeCommand(15), raise bucket, returns 14, lower bucket, and
// GetOppositeCommand(14) returns 15.
constexpr std::array<std::pair<GameCommandId, GameCommandId>, 9> kOppositePairs{{
    {kCommandRotateLeft, kCommandRotateRight},
    {kCommandMoveForward, kCommandMoveBackward},
    {kCommandSlideLeft, kCommandSlideRight},
    {kCommandIncreaseAltitude, kCommandDecreaseAltitude},
    {kCommandLowerBucket, kCommandRaiseBucket},
    {kCommandLowerWinch, kCommandRaiseWinch},
    {kCommandCameraIn, kCommandCameraOut},
    {kCommandCameraUp, kCommandCameraDown},
    {kCommandCameraTiltUp, kCommandCameraTiltDown}}};

// Commands a key gives once a press.
constexpr std::array<GameCommandId, 9> kSinglePressCommands{
    kCommandLeaveHeli,         kCommandViewNextMission,   kCommandCycleChaseViews,
    kCommandChangeView,        kCommandDispatchFireTruck, kCommandDispatchAmbulance,
    kCommandDispatchPoliceCar, kCommandDispatchSpare1,    kCommandDispatchSpare2};

// Commands that act while their key is held.
constexpr std::array<GameCommandId, 10> kContinuousCommands{
    kCommandFireTeargas,      kCommandRotateLeft,       kCommandRotateRight, kCommandMoveForward,
    kCommandMoveBackward,     kCommandSlideLeft,        kCommandSlideRight,  kCommandIncreaseAltitude,
    kCommandDecreaseAltitude, kCommandWaterCannon};

// Checked only for keyboard bindings. A joystick control number equal to one of these codes is not
// affected.
constexpr std::array<int32_t, 5> kReservedKeys{
    platform::VK_NUMLOCK, platform::VK_SNAPSHOT, platform::VK_ESCAPE, platform::VK_CONTROL, platform::VK_MENU};

// A linear search; the tables hold at most ten entries.
template <size_t N>
bool IsOneOf(int32_t command, const std::array<GameCommandId, N>& commands) {
  return std::find(commands.begin(), commands.end(), command) != commands.end();
}

// Device 0 needs a key code from 0 to 255 that is not reserved. Devices 1 to 4 need a control from
// 0 to 13. Any other device, such as 5 or -1, fails.
bool IsValidControl(const KeyBinding& binding) {
  if (binding.device == kKeyboardDevice)
    return binding.control >= 0 && binding.control < kKeyCodes && !IsReservedKey(binding.control);
  return binding.device >= 1 && binding.device <= kJoystickDevices && binding.control >= 0 &&
         binding.control < kJoystickControls;
}

}  // namespace

// A command in neither list gets 0 and 0. Example: kCommandFireTeargas (2) gives singlePress 0 and
// continuous 1. No command is in both lists.
int32_t ClassifyCommand(int32_t command, int32_t* singlePress, int32_t* continuous) {
  *singlePress = IsOneOf(command, kSinglePressCommands) ? 1 : 0;
  *continuous = IsOneOf(command, kContinuousCommands) ? 1 : 0;
  // The result is the same for every command; callers read only the two out-words.
  return 1;
}

int32_t GetOppositeCommand(int32_t command) {
  for (const auto& [first, second] : kOppositePairs) {
    if (command == first) return second;
    if (command == second) return first;
  }
  // 0 is kCommandNone, so "no opposite" cannot be mistaken for a real command.
  return 0;
}

// Ids 2 to 32 inclusive. Leave screen (1), the megaphone (34 on) and the debug commands (201 on)
// are refused.
bool IsBindableCommand(int32_t command) { return command >= kFirstBindableCommand && command <= kLastBindableCommand; }

bool IsReservedKey(int32_t key) { return std::find(kReservedKeys.begin(), kReservedKeys.end(), key) != kReservedKeys.end(); }

// assign drops whatever the vector held. The trailing 0 makes six entries for the five keys.
void GetReservedKeys(std::vector<int32_t>& keys) {
  keys.assign(kReservedKeys.begin(), kReservedKeys.end());
  keys.push_back(0);
}

// Non-const because an accepted binding's class words are replaced from its command, and the words
// read from the file are discarded. A refused binding is left as it was.
bool IsValidKeyBinding(KeyBinding& binding) {
  if (!IsValidControl(binding) || binding.modifiers != 0 || !IsBindableCommand(binding.command)) return false;
  ClassifyCommand(binding.command, &binding.singlePress, &binding.continuous);
  return true;
}
