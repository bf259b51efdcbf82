#pragma once
#include <algorithm>
#include <sstream>
#include <string>

#include "Drovane/graphics/BackBuffer.h"
#include "Drovane/graphics/TextDrawWatch.h"

// The part of a drawn text's rectangle that lies on its buffer.
inline platform::Rect TextArea(const TextDrawing& drawing) {
  const platform::Rect& r = drawing.rect;
  return {std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, drawing.bufferWidth),
          std::min(r.bottom, drawing.bufferHeight)};
}

// Where the text's lines lie, aligned in its rectangle as the buffer draws them.
inline platform::Rect TextBox(const TextDrawing& drawing) {
  const platform::Rect& r = drawing.rect;
  int32_t left = r.left;
  if (drawing.options & kTextCenter) {
    left = r.left + (r.Width() - drawing.textWidth) / 2;
  } else if (drawing.options & kTextRight) {
    left = r.right - drawing.textWidth;
  }
  const int32_t top = (drawing.options & kTextVCenter) ? r.top + (r.Height() - drawing.textHeight) / 2 : r.top;
  return {left, top, left + drawing.textWidth, top + drawing.textHeight};
}

// Where a drawn text does not fit the part of its rectangle that lies on its buffer, as the
// player would see it cut: empty when every line is whole inside it, else by how much it is
// too wide or too high.
inline std::string TextOverflow(const TextDrawing& drawing) {
  const platform::Rect& r = drawing.rect;
  const platform::Rect area = TextArea(drawing);
  const platform::Rect box = TextBox(drawing);
  const int32_t left = box.left, top = box.top;
  const int32_t wide = std::max(area.left - left, 0) + std::max(left + drawing.textWidth - area.right, 0);
  const int32_t high = std::max(area.top - top, 0) + std::max(top + drawing.textHeight - area.bottom, 0);
  if (wide <= 0 && high <= 0) return {};
  std::ostringstream out;
  if (wide > 0) out << wide << " px too wide";
  if (wide > 0 && high > 0) out << ", ";
  if (high > 0) out << high << " px too high (lines of " << drawing.lineHeight << " px)";
  out << " for {" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "}";
  return out.str();
}

// A text of nothing but blanks and line breaks shows nothing to cut.
inline bool IsBlankText(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\r' || c == '\n'; });
}
