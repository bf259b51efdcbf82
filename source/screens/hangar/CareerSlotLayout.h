#pragma once
#include <array>
#include <cstdint>

#include "platform/window/WindowMessages.h"

// The frame around one career slot: four pieces, lit while the slot is selected. The lit
// pieces lie in the frame picture where the window shows them; the plain ones 360 rows
// lower.
class CareerSlotLayout {
public:
  static constexpr int32_t kSlots = 3;
  static constexpr int32_t kPieces = 4;
  static constexpr int32_t kPlainOffset = 360;

  CareerSlotLayout() = default;
  CareerSlotLayout(int32_t slot, bool selected);
  virtual ~CareerSlotLayout() = default;

  // Each piece's top left corner in the window.
  std::array<platform::Point, kPieces> GetDestPoints() const;
  // Each piece's rectangle in the frame picture.
  std::array<platform::Rect, kPieces> GetSourceRects() const;

  // Where the slot sits: its frame is the left and the top one of the window's.
  int32_t left = 1;
  int32_t top = 1;
  bool selected = false;

private:
  int32_t mSlot = 0;
};
