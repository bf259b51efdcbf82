/*
 * Keeps the one text-drawing watch in a function-local static; reports reach it only while it is
 * set.
 */
#include "Drovane/graphics/TextDrawWatch.h"

#include <utility>

namespace {

TextDrawWatch& Watch() {
  static TextDrawWatch watch;
  return watch;
}

}  // namespace

void SetTextDrawWatch(TextDrawWatch watch) { Watch() = std::move(watch); }

void ReportTextDrawing(const TextDrawing& drawing) {
  if (Watch()) Watch()(drawing);
}

bool IsTextDrawWatched() { return static_cast<bool>(Watch()); }
