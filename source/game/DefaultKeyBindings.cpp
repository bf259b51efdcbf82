/*
 * Builds the built-in binding list from two constant tables. The 34 keyboard rows become device-0
 * bindings whose class words ClassifyCommand fills in. Each of the nine joystick rows is then
 * repeated for joysticks 1 to 4 with its class words left 0. The list therefore grows by 34 + 4 ×
 * 9 = 70 entries: keyboard rows first in table order, then joystick 1's nine, and so on.
 */
#include <array>
#include <utility>

#include "game/GameCommandId.h"
#include "game/KeyBinding.h"
#include "platform/input/VirtualKeys.h"

namespace {

using platform::VK_ADD;
using platform::VK_DOWN;
using platform::VK_F1;
using platform::VK_LEFT;
using platform::VK_RIGHT;
using platform::VK_SPACE;
using platform::VK_SUBTRACT;
using platform::VK_UP;

// Command and key, in the order the list takes them.
constexpr std::array<std::pair<GameCommandId, int32_t>, 34> kDefaultKeys{{
    {kCommandFireTeargas, 'M'},
    {kCommandLeaveHeli, 'E'},
    {kCommandCameraIn, 'I'},
    {kCommandCameraOut, 'K'},
    {kCommandCameraUp, 'J'},
    {kCommandCameraDown, 'L'},
    {kCommandCameraTiltUp, 'O'},
    {kCommandCameraTiltDown, 'P'},
    {kCommandViewNextMission, 'N'},
    {kCommandCycleChaseViews, 'R'},
    {kCommandMoveForward, VK_UP},
    {kCommandMoveBackward, VK_DOWN},
    {kCommandMoveForward, 'X'},
    {kCommandMoveBackward, 'Z'},
    {kCommandRotateRight, VK_RIGHT},
    {kCommandRotateLeft, VK_LEFT},
    {kCommandIncreaseAltitude, VK_ADD},
    {kCommandDecreaseAltitude, VK_SUBTRACT},
    {kCommandIncreaseAltitude, 'Q'},
    {kCommandDecreaseAltitude, 'W'},
    {kCommandRaiseBucket, 'C'},
    {kCommandLowerBucket, 'V'},
    {kCommandReleaseBucket, 'B'},
    {kCommandLowerWinch, 'G'},
    {kCommandRaiseWinch, 'F'},
    {kCommandWaterCannon, VK_SPACE},
    {kCommandChangeView, 'T'},
    {kCommandDispatchFireTruck, VK_F1},
    {kCommandDispatchAmbulance, VK_F1 + 1},
    {kCommandDispatchPoliceCar, VK_F1 + 2},
    {kCommandDispatchSpare1, VK_F1 + 3},
    {kCommandDispatchSpare2, VK_F1 + 4},
    {kCommandSlideRight, 'A'},
    {kCommandSlideLeft, 'S'}}};

// Control and command of each joystick: both halves of an axis are bound, and the second
// one is the one the joystick table keeps.
constexpr std::array<std::pair<int32_t, GameCommandId>, 9> kDefaultJoystickControls{{
    {0, kCommandRotateLeft},
    {0, kCommandRotateRight},
    {1, kCommandMoveForward},
    {1, kCommandMoveBackward},
    {6, kCommandWaterCannon},
    {7, kCommandFireTeargas},
    {8, kCommandIncreaseAltitude},
    {9, kCommandDecreaseAltitude},
    {10, kCommandJoystickSlide}}};

}  // namespace

// Appends without clearing, so bindings already in the list stay ahead of the defaults. A command
// bound to two keys, such as moving forward on the up arrow and on 'X', gets two entries.
void MakeDefaultKeyBindings(KeyBindingList& list) {
  for (const auto& [command, key] : kDefaultKeys) {
    // The table's key becomes the control word, and modifiers start at 0. The dispatch rows use
    // the codes after VK_F1 as VK_F1 + 1 to + 4.
    KeyBinding binding{kKeyboardDevice, command, key, 0, 0, 0};
    // Filled from the command, so a keyboard default is single-press, continuous or neither
    // exactly as ClassifyCommand says.
    ClassifyCommand(command, &binding.singlePress, &binding.continuous);
    list.push_back(binding);
  }
  // The joystick number doubles as the device word (1 to 4). These bindings skip ClassifyCommand,
  // so singlePress and continuous stay 0.
  for (int32_t joystick = 1; joystick <= kJoystickDevices; ++joystick)
    for (const auto& [control, command] : kDefaultJoystickControls) list.push_back({joystick, command, control, 0, 0, 0});
}
