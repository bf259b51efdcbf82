#pragma once
#include <cstdint>

#include "StringIds.h"
#include "game/GameCommandId.h"
#include "platform/input/VirtualKeys.h"

// The string ids of the commands' and the keys' names, which run in the table by command id
// and by virtual-key code.

// Fire teargas is the first command with a name; commands 0 and 1 have none.
inline uint32_t CommandNameString(int32_t command) {
  return kStringCommandFireTeargas - uint32_t{kCommandFireTeargas} + static_cast<uint32_t>(command);
}

// Backspace is the key with the lowest code that has a name.
inline uint32_t KeyNameString(int32_t key) {
  return kStringKeyBack - uint32_t{platform::VK_BACK} + static_cast<uint32_t>(key);
}
