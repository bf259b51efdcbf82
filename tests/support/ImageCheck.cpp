/*
 * Checks test frames against PNG references in a golden folder shared by every check in the
 * process. A frame is rendered to RGB through the game palette, then compared pixel for pixel,
 * with named text regions compared loosely instead. On a mismatch, or when no reference can be
 * read, the render is written beside the reference as an ".actual.png" file; on a match any such
 * file left from before is removed. ScopedGoldenFolder swaps that folder for a test and puts it
 * back.
 */
#include "support/ImageCheck.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "imagefiles/PngFile.h"

namespace {

// A function-local static, so every check and every ScopedGoldenFolder reads and writes this one
// path.
std::filesystem::path& GoldenFolder() {
  static std::filesystem::path folder = HALVORINE_GOLDEN_DIR;
  return folder;
}

bool Inside(const platform::Rect& r, int32_t x, int32_t y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// Left-out pixels take palette entry 0 instead of the frame's index, so whatever is drawn there
// never reaches the comparison. The reserve covers three bytes a pixel, e.g. 640x480 gives 921600.
RgbImage Render(const FrameView& frame, const GamePaletteColours& palette, const std::vector<platform::Rect>& leftOut) {
  RgbImage image{frame.width, frame.height, {}};
  image.pixels.reserve(static_cast<size_t>(frame.width) * static_cast<size_t>(frame.height) * 3);
  for (int32_t y = 0; y < frame.height; ++y) {
    for (int32_t x = 0; x < frame.width; ++x) {
      const bool hidden =
          std::any_of(leftOut.begin(), leftOut.end(), [&](const platform::Rect& r) { return Inside(r, x, y); });
      const platform::Rgb& colour = palette[hidden ? 0 : frame.bits[static_cast<ptrdiff_t>(y) * frame.stride + x]];
      image.pixels.insert(image.pixels.end(), {colour.red, colour.green, colour.blue});
    }
  }
  return image;
}

// Rows are packed with no padding: x=2, y=1 in a 4-wide image starts at byte (1*4+2)*3 = 18.
const uint8_t* PixelAt(const RgbImage& image, int32_t x, int32_t y) {
  return &image.pixels[(static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 3];
}

bool SameColour(const uint8_t* a, const uint8_t* b) { return std::equal(a, a + 3, b); }

// Whether the image has the colour at (x, y) or at one of its eight neighbours.
bool ColourNear(const RgbImage& image, int32_t x, int32_t y, const uint8_t* colour) {
  // The window is clamped to the image, so a corner pixel checks only four pixels, itself
  // included.
  for (int32_t ny = std::max(y - 1, 0); ny <= std::min(y + 1, image.height - 1); ++ny) {
    for (int32_t nx = std::max(x - 1, 0); nx <= std::min(x + 1, image.width - 1); ++nx) {
      if (SameColour(PixelAt(image, nx, ny), colour)) return true;
    }
  }
  return false;
}

// How many pixels of a text region have no match within one pixel in the other picture.
int32_t LooseDifferences(const RgbImage& expected, const RgbImage& actual, const platform::Rect& r) {
  int32_t count = 0;
  // The region is clamped to the picture; both pictures have the same size here because
  // FirstDifference checks that first.
  for (int32_t y = std::max(r.top, 0); y < std::min(r.bottom, actual.height); ++y) {
    for (int32_t x = std::max(r.left, 0); x < std::min(r.right, actual.width); ++x) {
      // Checking both ways counts a stroke that is missing in either picture, not only an extra
      // one.
      if (!ColourNear(expected, x, y, PixelAt(actual, x, y)) || !ColourNear(actual, x, y, PixelAt(expected, x, y))) {
        ++count;
      }
    }
  }
  return count;
}

// Where the pixels first differ outside the text regions, or the first text region that
// differs more than it may; an empty text when they match.
std::string FirstDifference(const RgbImage& expected, const RgbImage& actual, const std::vector<TextRegion>& texts = {}) {
  if (expected.width != actual.width || expected.height != actual.height) {
    return "size " + std::to_string(actual.width) + "x" + std::to_string(actual.height) + ", expected " +
           std::to_string(expected.width) + "x" + std::to_string(expected.height);
  }
  // Pixels outside every text region must match exactly; the first one that differs ends the
  // search.
  for (int32_t y = 0; y < actual.height; ++y) {
    for (int32_t x = 0; x < actual.width; ++x) {
      const bool text = std::any_of(texts.begin(), texts.end(), [&](const TextRegion& t) { return Inside(t.area, x, y); });
      if (!text && !SameColour(PixelAt(expected, x, y), PixelAt(actual, x, y))) {
        return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") differs";
      }
    }
  }
  for (const TextRegion& text : texts) {
    // Integer division: a 200x20 region allows 4, while a 50x10 region gives 0 and so falls back
    // to 2.
    const int32_t allowed = std::max(text.area.Width() * text.area.Height() / 1000, 2);
    const int32_t differing = LooseDifferences(expected, actual, text.area);
    if (differing > allowed) {
      return "text \"" + text.name + "\": " + std::to_string(differing) + " pixels differ, at most " +
             std::to_string(allowed) + " may";
    }
  }
  return "";
}

// Compares the rendered frame with the reference; on a mismatch writes it beside it.
testing::AssertionResult CompareWithReference(const RgbImage& actual, const std::string& name,
                                              const std::vector<TextRegion>& texts) {
  const std::filesystem::path& folder = GoldenFolder();
  const std::string expectedPath = (folder / (name + ".png")).string();
  const std::string actualPath = (folder / (name + ".actual.png")).string();
  RgbImage expected;
  std::string problem;
  // When the reference cannot be read, `problem` keeps whatever ReadPng put in it and the render
  // is written out.
  if (ReadPng(expectedPath, expected, problem)) {
    problem = FirstDifference(expected, actual, texts);
    if (problem.empty()) {
      std::error_code ignored;
      // A stale actual image from an earlier failing run goes once the check passes; a failed
      // removal is ignored.
      std::filesystem::remove(actualPath, ignored);
      return testing::AssertionSuccess();
    }
  }
  std::string writeProblem;
  if (!WritePng(actualPath, actual, writeProblem)) {
    return testing::AssertionFailure() << name << ": " << problem << "; and " << actualPath
                                       << " could not be written: " << writeProblem;
  }
  return testing::AssertionFailure() << name << ": " << problem << "\n  expected " << expectedPath << "\n  actual   "
                                     << actualPath;
}

}  // namespace

// The previous folder is saved before the swap, so nested scopes put folders back in reverse
// order.
ScopedGoldenFolder::ScopedGoldenFolder(const std::filesystem::path& folder) : mPrevious(GoldenFolder()) {
  GoldenFolder() = folder;
}

ScopedGoldenFolder::~ScopedGoldenFolder() { GoldenFolder() = mPrevious; }

testing::AssertionResult MatchesGoldenImage(const FrameView& frame, const GamePaletteColours& palette,
                                            const std::string& name, const std::vector<platform::Rect>& leftOut) {
  // An empty frame is refused here, before Render would read through its pointer.
  if (!frame.bits || frame.width <= 0 || frame.height <= 0) {
    return testing::AssertionFailure() << name << ": no pixels to compare";
  }
  // No text regions, so every pixel outside the left-out rectangles must match exactly.
  return CompareWithReference(Render(frame, palette, leftOut), name, {});
}

testing::AssertionResult MatchesGoldenImageWithText(const FrameView& frame, const GamePaletteColours& palette,
                                                    const std::string& name, const std::vector<TextRegion>& texts,
                                                    const std::vector<platform::Rect>& leftOut) {
  if (!frame.bits || frame.width <= 0 || frame.height <= 0) {
    return testing::AssertionFailure() << name << ": no pixels to compare";
  }
  return CompareWithReference(Render(frame, palette, leftOut), name, texts);
}

testing::AssertionResult MatchesTextChecksum(const FrameView& frame, const GamePaletteColours& palette,
                                             const std::string& name, uint32_t expected) {
  // FNV-1a offset basis; each step XORs in one palette index and multiplies by the FNV prime. Only
  // width bytes of each row are hashed, so stride padding never changes the sum, and the palette
  // plays no part in it.
  uint32_t checksum = 2166136261u;
  for (int32_t y = 0; y < frame.height; ++y) {
    for (int32_t x = 0; x < frame.width; ++x) {
      checksum = (checksum ^ frame.bits[static_cast<ptrdiff_t>(y) * frame.stride + x]) * 16777619u;
    }
  }
  const std::string actualPath = (GoldenFolder() / (name + ".actual.png")).string();
  std::error_code ignored;
  if (checksum == expected) {
    std::filesystem::remove(actualPath, ignored);
    return testing::AssertionSuccess();
  }
  std::string writeProblem;
  // The outcome of the write is not checked; any text it leaves in writeProblem is appended to the
  // failure.
  WritePng(actualPath, Render(frame, palette, {}), writeProblem);
  char numbers[64];
  std::snprintf(numbers, sizeof numbers, "checksum 0x%08X, expected 0x%08X", checksum, expected);
  return testing::AssertionFailure() << name << ": " << numbers << "; the text as drawn is in " << actualPath << " "
                                     << writeProblem;
}
