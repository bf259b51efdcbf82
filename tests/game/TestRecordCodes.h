// The creator and type codes the chunk tests write their record files under, and the tag of
// an auto's chunk.
#pragma once

#include <cstdint>

#include "Drovane/files/FourCharCode.h"

inline constexpr uint32_t kCreator = FourCC("TEST");
inline constexpr uint32_t kType = FourCC("SAVE");
inline constexpr uint32_t kAutoTag = FourCC("AUTO");
