/*
 * Collects the debug labels queued during a frame in a fixed array of 100. P3PersonDrawFigureDebug
 * then draws them while Scroll Lock is toggled on. The queue is always reset afterward.
 */
#include "X/Objects/person/FigureDebug.h"

#include <array>
#include <cstdio>

#include "Drovane/graphics/BackBuffer.h"
#include "Drovane/input/KeyCharacters.h"
#include "platform/input/VirtualKeys.h"

namespace {

std::array<FigureLabel, kMostFigureLabels> gLabels;
int32_t gLabelCount = 0;

}  // namespace

void QueueFigureLabel(int32_t x, int32_t y, const char* text) {
  // Labels beyond the hundredth are dropped silently until the next reset.
  if (gLabelCount >= kMostFigureLabels) return;
  FigureLabel& label = gLabels[static_cast<std::size_t>(gLabelCount++)];
  label.x = x;
  label.y = y;
  // snprintf always terminates the text, cutting it to 19 characters.
  std::snprintf(label.text, sizeof label.text, "%s", text);
}

int32_t QueuedFigureLabels() { return gLabelCount; }

const FigureLabel& QueuedFigureLabel(int32_t index) { return gLabels[static_cast<std::size_t>(index)]; }

void P3PersonDrawFigureDebug(CBackBuffer& buffer) {
  if (IsKeyToggled(platform::VK_SCROLL)) {
    for (int32_t i = 0; i < gLabelCount; ++i) {
      const FigureLabel& label = gLabels[static_cast<std::size_t>(i)];
      int32_t left = label.x;
      int32_t top = label.y;
      buffer.DrawBufferText(label.text, 0, &left, &top, nullptr, nullptr, nullptr);
    }
  }
  // Emptied even when nothing was drawn, so the queue never stays full from one frame to the next.
  gLabelCount = 0;
}
