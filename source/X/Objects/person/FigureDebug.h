#pragma once
#include <cstdint>

class CBackBuffer;

// The figures' debug labels: each drawn person queues its id (and, on a mission, its kind and
// mission id) at its screen point; the flight frame draws the queue after the 3D view.
constexpr int32_t kMostFigureLabels = 100;
constexpr int32_t kFigureLabelLength = 20;  // with its terminating zero

struct FigureLabel {
  int32_t x = 0;
  int32_t y = 0;
  char text[kFigureLabelLength] = {};
};

// Queues the label (cut to 19 characters); nothing when 100 are queued.
void QueueFigureLabel(int32_t x, int32_t y, const char* text);
int32_t QueuedFigureLabels();
const FigureLabel& QueuedFigureLabel(int32_t index);

// P3PersonDrawFigureDebug: while Scroll Lock is on, draws every queued label at its point on
// the buffer; always empties the queue.
void P3PersonDrawFigureDebug(CBackBuffer& buffer);
