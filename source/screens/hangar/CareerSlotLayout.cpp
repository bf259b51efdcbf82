/*
 * Turns a slot number into the four pieces of its frame, all read from one table of window
 * rectangles. Destination points are each piece's top left corner. The source rectangles are the
 * same rectangles, shifted down kPlainOffset rows in the frame picture while the slot is not
 * selected.
 */
#include "screens/hangar/CareerSlotLayout.h"

#include <cstddef>

namespace {

using Pieces = std::array<platform::Rect, CareerSlotLayout::kPieces>;

// Left bar, top bar, right bar, bottom bar of each slot's frame, in window coordinates.
constexpr std::array<Pieces, CareerSlotLayout::kSlots> kFramePieces = {{
    {{{54, 51, 77, 216}, {77, 51, 276, 69}, {276, 51, 305, 216}, {77, 180, 276, 216}}},
    {{{312, 51, 339, 216}, {339, 51, 537, 69}, {537, 51, 556, 216}, {339, 180, 556, 216}}},
    {{{54, 217, 77, 382}, {77, 217, 276, 248}, {276, 217, 305, 382}, {77, 359, 276, 382}}},
}};

}  // namespace

CareerSlotLayout::CareerSlotLayout(int32_t slot, bool isSelected)
    : left(slot == 1 ? 0 : 1), top(slot == 2 ? 0 : 1), selected(isSelected), mSlot(slot) {}

std::array<platform::Point, CareerSlotLayout::kPieces> CareerSlotLayout::GetDestPoints() const {
  std::array<platform::Point, kPieces> points{};
  // mSlot indexes the table unchecked, so it must be 0, 1 or 2.
  const Pieces& pieces = kFramePieces[static_cast<size_t>(mSlot)];
  for (size_t i = 0; i < points.size(); ++i) points[i] = {pieces[i].left, pieces[i].top};
  return points;
}

std::array<platform::Rect, CareerSlotLayout::kPieces> CareerSlotLayout::GetSourceRects() const {
  Pieces rects = kFramePieces[static_cast<size_t>(mSlot)];
  if (selected) return rects;
  for (platform::Rect& rect : rects) {
    // For example, slot 1's left bar {312, 51, 339, 216} is read from {312, 411, 339, 576} when
    // unselected.
    rect.top += kPlainOffset;
    rect.bottom += kPlainOffset;
  }
  return rects;
}
