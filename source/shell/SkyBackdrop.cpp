/*
 * Loads the day or night sky picture into a packed array of 8-bit pixels and copies it onto a
 * target surface, shifted sideways by the heading so that one full turn scrolls once around the
 * picture. FollowDayNight reloads whenever the world's night flag differs from the loaded sky or
 * no picture is held. Draw does nothing while no picture is loaded.
 */
#include "shell/SkyBackdrop.h"

#include <algorithm>
#include <string>

#include "Drovane/graphics/BitmapFileReader.h"
#include "Drovane/files/DataPaths.h"
#include "Drovane/debug/DebugLog.h"
#include "game/world/WorldGlobals.h"

namespace {

// Headings count tenths of a degree, so 3600 is one full turn.
constexpr int32_t kHeadingTenthsPerTurn = 3600;

}  // namespace

bool SkyBackdrop::Load(int32_t night) {
  // The state is reset before reading, so a failed read leaves width 0 and Draw then draws
  // nothing.
  mNight = night ? 1 : 0;
  mPixels.clear();
  mWidth = mHeight = 0;
  const char* name = mNight ? kNightSkyFile : kDaySkyFile;
  std::string path, bytes;
  BitmapLayout layout;
  if (!gDataPaths.GetPathString(kDataBitmaps, 0, name, path) || !ReadBitmapFile(path.c_str(), bytes, layout)) {
    DebugPrintf("The sky \"%s\" could not be read.\n", name);
    return false;
  }
  mPixels.resize(static_cast<size_t>(layout.width) * static_cast<size_t>(layout.height));
  // Rows are copied one at a time because the file's rows start at RowOffset(y); the copy keeps
  // exactly width bytes per row.
  for (int32_t y = 0; y < layout.height; ++y) {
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

void SkyBackdrop::Draw(uint8_t* pixels, int32_t pitch, int32_t width, int32_t height, int32_t heading,
                       bool halfSize) const {
  if (!pixels || mWidth <= 0 || width <= 0) return;
  const int32_t step = halfSize ? 2 : 1;
  // At half size every second row and column is read, so the source gives at most half its rows.
  const int32_t rows = std::min(height, mHeight / step);
  // The double modulo maps any heading into 0..3599; for example, -900 becomes 2700.
  const int64_t turned = (static_cast<int64_t>(heading) % kHeadingTenthsPerTurn + kHeadingTenthsPerTurn) %
                         kHeadingTenthsPerTurn;
  // For example, width 640 and heading 900 give shift 160.
  const int32_t shift = static_cast<int32_t>(turned * mWidth / kHeadingTenthsPerTurn);
  for (int32_t y = 0; y < rows; ++y) {
    const uint8_t* source = mPixels.data() + static_cast<ptrdiff_t>(y) * step * mWidth;
    uint8_t* target = pixels + static_cast<ptrdiff_t>(y) * pitch;
    int32_t x = shift;
    for (int32_t column = 0; column < width; ++column) {
      target[column] = source[x];
      x += step;
      while (x >= mWidth) x -= mWidth;
    }
  }
}
