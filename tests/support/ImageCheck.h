#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "imagefiles/GamePalette.h"
#include "support/PaletteWords.h"
#include "platform/window/WindowMessages.h"

// An 8-bit frame or a region of one: the first pixel and the bytes from row to row.
struct FrameView {
  const uint8_t* bits = nullptr;
  int32_t width = 0;
  int32_t height = 0;
  int32_t stride = 0;
};

// Renders the frame through the palette and compares it with tests/golden/<name>.png. On a
// mismatch, or with no reference yet, writes what was drawn as <name>.actual.png beside it
// and fails naming both. The left-out rectangles (text drawn by the TrueType service, which
// has checksums of its own) are painted index 0 before the comparison.
testing::AssertionResult MatchesGoldenImage(const FrameView& frame, const GamePaletteColours& palette,
                                            const std::string& name,
                                            const std::vector<platform::Rect>& leftOut = {});

// A region of a picture where the TrueType service drew text, named for the report.
struct TextRegion {
  std::string name;
  platform::Rect area;
};

// The same check with the text drawn in the reference too, compared loosely inside the text
// regions so that a font library or font package update does not fail it while a changed or
// moved text still does: there a pixel matches when the other picture has its colour within
// one pixel of it, and at most one pixel in a thousand of a region (at least two) may not.
// Left-out rectangles (what differs from run to run) are painted index 0 as above.
testing::AssertionResult MatchesGoldenImageWithText(const FrameView& frame, const GamePaletteColours& palette,
                                                    const std::string& name, const std::vector<TextRegion>& texts,
                                                    const std::vector<platform::Rect>& leftOut = {});

// Points the checks at another folder of references for the life of the object. The check's
// own tests work on a private copy: the same test may run in two processes at once, and each
// must find the pictures it left.
class ScopedGoldenFolder {
public:
  explicit ScopedGoldenFolder(const std::filesystem::path& folder);
  ~ScopedGoldenFolder();
  ScopedGoldenFolder(const ScopedGoldenFolder&) = delete;
  ScopedGoldenFolder& operator=(const ScopedGoldenFolder&) = delete;

private:
  std::filesystem::path mPrevious;
};

// Text drawn by the TrueType service: compares the frame's checksum (FNV-1a over its rows)
// with the expected one. On a mismatch writes the frame as <name>.actual.png in the golden
// folder and fails naming the actual checksum, so a font library update changes only these
// rows.
testing::AssertionResult MatchesTextChecksum(const FrameView& frame, const GamePaletteColours& palette,
                                             const std::string& name, uint32_t expected);

// The same for any image that locks to mpBits and mStride (a back buffer, a memory image).
template <class Image>
testing::AssertionResult MatchesGoldenImage(Image& image, const GamePaletteColours& palette, const std::string& name,
                                            const std::vector<platform::Rect>& leftOut = {}) {
  if (image.Lock() == 0) return testing::AssertionFailure() << name << ": the image does not lock";
  const FrameView frame{image.mpBits, image.mWidth, image.mHeight, image.mStride};
  testing::AssertionResult result = MatchesGoldenImage(frame, palette, name, leftOut);
  image.Unlock();
  return result;
}

// The region of a frame; it must lie inside it.
inline FrameView FrameRegion(const FrameView& frame, const platform::Rect& region) {
  return {frame.bits + static_cast<ptrdiff_t>(region.top) * frame.stride + region.left, region.Width(),
          region.Height(), frame.stride};
}

