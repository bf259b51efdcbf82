/*
 * Loads the day or night sky bitmap into a top-down byte array and copies it into a view, shifted
 * sideways by the camera's heading and wrapping past the picture's right edge. FollowDayNight
 * reloads when the world's night flag differs from the loaded picture's or no picture is loaded,
 * so a failed read is tried again on the next call. A failed Load leaves no picture, and RowsDrawn
 * and Draw then do nothing.
 */
#include "shell/modes/SkyBackdrop.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "Drovane/graphics/BitmapFileReader.h"
#include "Drovane/files/DataPaths.h"
#include "Drovane/debug/DebugLog.h"
#include "game/world/WorldGlobals.h"

namespace {

constexpr int32_t kHeadingTenthsPerTurn = 3600;

// A row of `width` pixels read from a picture row `sourceWidth` wide from column `start` on,
// starting over at its left end whenever it runs out: whole runs at a time.
void CopyRowWrapped(const uint8_t* source, int32_t sourceWidth, int32_t start, uint8_t* target, int32_t width) {
  // Each pass copies what fits before the source row ends, then restarts at column 0: 640 pixels
  // from column 500 of a 600-wide row copy 100, then 540.
  for (int32_t column = 0, x = start; column < width; x = 0) {
    const int32_t run = std::min(width - column, sourceWidth - x);
    std::memcpy(target + column, source + x, static_cast<size_t>(run));
    column += run;
  }
}

}  // namespace

bool SkyBackdrop::Load(int32_t night) {
  mNight = night ? 1 : 0;
  mPixels.clear();
  // The old picture is dropped first, so a failed read leaves no picture rather than the other
  // one.
  mWidth = mHeight = 0;
  const char* name = mNight ? kNightSkyFile : kDaySkyFile;
  std::string path, bytes;
  BitmapLayout layout;
  if (!gDataPaths.GetPathString(kDataBitmaps, 0, name, path) || !ReadBitmapFile(path.c_str(), bytes, layout)) {
    DebugPrintf("The sky \"%s\" could not be read.\n", name);
    return false;
  }
  mPixels.resize(static_cast<size_t>(layout.width) * static_cast<size_t>(layout.height));
  for (int32_t y = 0; y < layout.height; ++y) {
    // Row y of the picture, found through RowOffset, goes to y * width in mPixels, top-down as
    // Draw reads it.
    const auto* row = reinterpret_cast<const uint8_t*>(bytes.data()) + layout.RowOffset(y);
    std::copy(row, row + layout.width, mPixels.begin() + static_cast<ptrdiff_t>(y) * layout.width);
  }
  mWidth = layout.width;
  mHeight = layout.height;
  return true;
}

void SkyBackdrop::FollowDayNight() {
  const int32_t night = gNightFlag ? 1 : 0;
  if (night != mNight || !HasPicture()) Load(night);
}

int32_t SkyBackdrop::RowsDrawn(int32_t height, bool halfSize) const {
  if (mWidth <= 0) return 0;
  // Half size reads every second picture row, so a 200-row picture covers 100 view rows, capped at
  // the view's height.
  return std::clamp(mHeight / (halfSize ? 2 : 1), 0, std::max(height, 0));
}

void SkyBackdrop::Draw(uint8_t* pixels, int32_t pitch, int32_t width, int32_t height, int32_t heading,
                       bool halfSize) const {
  if (!pixels || mWidth <= 0 || width <= 0) return;
  const int32_t step = halfSize ? 2 : 1;
  const int32_t rows = RowsDrawn(height, halfSize);
  // The heading is brought into 0..3599 even when negative: -900 gives 2700, which on a 1024-wide
  // picture shifts by 2700 * 1024 / 3600 = 768 columns.
  const int64_t turned = (static_cast<int64_t>(heading) % kHeadingTenthsPerTurn + kHeadingTenthsPerTurn) %
                         kHeadingTenthsPerTurn;
  const int32_t shift = static_cast<int32_t>(turned * mWidth / kHeadingTenthsPerTurn);
  for (int32_t y = 0; y < rows; ++y) {
    // In half size, view row y reads picture row 2y and every second texel from the shift on,
    // wrapping at the picture's width.
    const uint8_t* source = mPixels.data() + static_cast<ptrdiff_t>(y) * step * mWidth;
    uint8_t* target = pixels + static_cast<ptrdiff_t>(y) * pitch;
    if (step == 1) {
      CopyRowWrapped(source, mWidth, shift, target, width);
      continue;
    }
    int32_t x = shift;
    for (int32_t column = 0; column < width; ++column) {
      target[column] = source[x];
      x += step;
      while (x >= mWidth) x -= mWidth;
    }
  }
}
