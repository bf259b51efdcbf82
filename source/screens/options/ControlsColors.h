#pragma once
#include <cstdint>

// The colours of the controls screens' buttons and titles, 0x00RRGGBB.
constexpr uint32_t ControlsTextColor = 0xDA850A;       // orange
constexpr uint32_t ControlsHighlightColor = 0xFFDA6F;  // gold
