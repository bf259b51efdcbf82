// The palette index the data set's pictures leave transparent.
#pragma once

#include <cstdint>

inline constexpr uint8_t kTransparent = 254;
