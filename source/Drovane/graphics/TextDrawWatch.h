#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/display/DisplayDevice.h"

// A look at every text a back buffer draws, for checks that the game's texts fit the
// rectangles they are given: the text, its rectangle, the buffer's size and the extent the
// text takes when it is broken into lines at that rectangle's width.
struct TextDrawing {
  std::string text;
  platform::Rect rect;
  // The back buffer's text options (kTextCenter, kTextRight, kTextVCenter).
  uint32_t options = 0;
  int32_t bufferWidth = 0;
  int32_t bufferHeight = 0;
  // The widest line and the lines' height.
  int32_t textWidth = 0;
  int32_t textHeight = 0;
  int32_t lineHeight = 0;
  // The text's colour (0x00RRGGBB) and the palette indexes under the rectangle's part on the
  // buffer, row by row, before the text is drawn.
  uint32_t colour = 0;
  std::vector<uint8_t> background;
};

using TextDrawWatch = std::function<void(const TextDrawing&)>;

// Installs the watch (an empty one removes it); main thread only.
void SetTextDrawWatch(TextDrawWatch watch);
// Tells the watch, when there is one, what is about to be drawn.
void ReportTextDrawing(const TextDrawing& drawing);
bool IsTextDrawWatched();
