/*
 * Loads a bitmap font and measures and wraps text with it. Load reads the description, which fills
 * the cell, advance and name tables, then loads the glyph picture, finds each glyph's ink and
 * reports a missing or damaged description. This order matters: ink bounds need the picture, and
 * the check needs its size. The per-glyph vectors share one index, the character code minus
 * mStartCharacter. The measuring and line-breaking functions read only the tables, so they work
 * even when the picture did not load.
 */
#include "Drovane/text/BitmapFont.h"

#include <algorithm>

#include "Drovane/files/DataSetFault.h"
#include "Drovane/files/PathHelpers.h"
#include "platform/files/FileHandle.h"

using platform::Rect;

namespace {

// A cell the glyph picture holds whole, with room for at least one pixel.
bool CellInside(const Rect& cell, int32_t width, int32_t height) {
  // Rejects empty and inverted cells and any cell that crosses the picture's edge, so reads inside
  // it stay within the bitmap.
  return cell.left >= 0 && cell.top >= 0 && cell.left < cell.right && cell.top < cell.bottom &&
         cell.right <= width && cell.bottom <= height;
}

Rect InkOfCell(const uint8_t* bits, int32_t stride, const Rect& cell, uint8_t background) {
  const int32_t w = cell.Width();
  const int32_t h = cell.Height();
  // The minimums start past the cell and the maximums at 0. If no pixel differs from the
  // background, maxX stays below minX, since CellInside guarantees a width of at least 1.
  int32_t minX = w, minY = h, maxX = 0, maxY = 0;
  for (int32_t y = 0; y < h; ++y) {
    const uint8_t* row = bits + static_cast<ptrdiff_t>(cell.top + y) * stride + cell.left;
    for (int32_t x = 0; x < w; ++x) {
      if (row[x] == background) continue;
      minX = std::min(minX, x);
      minY = std::min(minY, y);
      maxX = std::max(maxX, x);
      maxY = std::max(maxY, y);
    }
  }
  if (maxX < minX) return {};
  // The result is half-open and relative to the cell. Ink at x 2..5 and y 1..6 gives {2, 1, 6, 7}.
  return {minX, minY, maxX + 1, maxY + 1};
}

}  // namespace

BitmapFont::BitmapFont(std::string descriptionFileName, int32_t language)
    : mDescriptionFileName(std::move(descriptionFileName)), mLanguage(language) {}

CBackBuffer* BitmapFont::Load() { return ReadDescription(); }

void BitmapFont::Unload() { DestroyGlyphBuffer(); }

CBackBuffer* BitmapFont::CreateGlyphBuffer() {
  // The picture is cached. Later calls return it as it is until DestroyGlyphBuffer.
  if (mpGlyphBuffer) return mpGlyphBuffer.get();
  // A description that names no picture (missing or damaged) has no glyphs to read.
  if (mImageFileName.empty()) return nullptr;
  std::string directory;
  GetDirectoryPart(mDescriptionFileName, directory);
  const std::string imagePath = directory + mImageFileName;
  mpGlyphBuffer = std::make_unique<CBackBuffer>(imagePath.c_str());
  // A picture with no size, or one that cannot be locked, is kept and returned without a
  // transparent colour.
  if (mpGlyphBuffer->mWidth <= 0 || mpGlyphBuffer->mHeight <= 0 || mpGlyphBuffer->Lock() == 0) {
    return mpGlyphBuffer.get();
  }
  // The background is the picture's first byte, its pixel (0, 0). The buffer is unlocked before
  // the colour is set.
  const uint8_t background = mpGlyphBuffer->mpBits[0];
  mpGlyphBuffer->Unlock();
  mpGlyphBuffer->SetTransparentColor(true, background);
  return mpGlyphBuffer.get();
}

void BitmapFont::DestroyGlyphBuffer() { mpGlyphBuffer.reset(); }

CBackBuffer* BitmapFont::ReadDescription() {
  platform::ProfileFile profile;
  profile.Load(mDescriptionFileName);
  FontDescription description = ReadFontDescription(profile);
  mPitch = description.pitch;
  mHeight = description.height;
  mLanguage = description.language;
  mCharacterSet = description.characterSet;
  mStartCharacter = description.startCharacter;
  mCharacterCount = description.characterCount;
  mImageFileName = description.imageFileName;
  mCellRects = std::move(description.cells);
  mAdvanceWidths.clear();
  // An inverted cell has nothing to advance over.
  for (const Rect& cell : mCellRects) mAdvanceWidths.push_back(static_cast<uint8_t>(std::max(cell.Width(), 0)));
  // Reading the description fills mCellRects, so the picture and the ink bounds are built
  // afterwards, in that order.
  CreateGlyphBuffer();
  ComputeInkBounds();
  CheckDescription();
  return mpGlyphBuffer.get();
}

// A description that is there but gives no characters, or characters outside its picture,
// is named as damaged, and one that is missing as missing; the text is then drawn with what
// is left.
void BitmapFont::CheckDescription() const {
  if (!platform::RegularFileExists(mDescriptionFileName)) {
    ReportUnreadableDataFile(mDescriptionFileName);
    return;
  }
  // An empty image name also covers the case where CreateGlyphBuffer gave up.
  if (mCellRects.empty() || mImageFileName.empty()) {
    ReportDamagedDataFile(mDescriptionFileName, "it describes no characters");
    return;
  }
  if (!mpGlyphBuffer || mpGlyphBuffer->mWidth <= 0 || mpGlyphBuffer->mHeight <= 0) return;
  for (size_t i = 0; i < mCellRects.size(); ++i) {
    if (CellInside(mCellRects[i], mpGlyphBuffer->mWidth, mpGlyphBuffer->mHeight)) continue;
    // Only the first cell outside the picture is reported. Its character number is the start plus
    // the index, so start 32 and index 3 report character 35.
    ReportDamagedDataFile(mDescriptionFileName, "character " + std::to_string(mStartCharacter + int64_t(i)) +
                                                    " lies outside its picture");
    return;
  }
}

void BitmapFont::ComputeInkBounds() {
  // Every rect starts empty and matches the cells one for one. Cells that are skipped, or all of
  // them if the lock fails, therefore draw no pixels.
  mInkRects.assign(mCellRects.size(), Rect{});
  if (!mpGlyphBuffer || mpGlyphBuffer->mWidth <= 0 || mpGlyphBuffer->mHeight <= 0) return;
  if (mpGlyphBuffer->Lock() == 0) return;
  const uint8_t background = mpGlyphBuffer->mpBits[0];
  for (size_t i = 0; i < mCellRects.size(); ++i) {
    const Rect& cell = mCellRects[i];
    if (!CellInside(cell, mpGlyphBuffer->mWidth, mpGlyphBuffer->mHeight)) continue;
    mInkRects[i] = InkOfCell(mpGlyphBuffer->mpBits, mpGlyphBuffer->mStride, cell, background);
  }
  mpGlyphBuffer->Unlock();
}

bool BitmapFont::InRange(uint8_t c) const {
  const int64_t code = c;
  // Checked in 64 bits so that the start plus the count cannot overflow. Start 32 with 95 cells
  // accepts the codes 32..126.
  return code >= mStartCharacter && code < int64_t{mStartCharacter} + static_cast<int64_t>(mCellRects.size());
}

int32_t BitmapFont::MeasureRun(const char* text, int32_t length) const {
  int32_t width = 0;
  for (int32_t i = 0; i < length && text[i] != '\0'; ++i) width += Advance(static_cast<uint8_t>(text[i]));
  return width;
}

int32_t BitmapFont::MeasureText(const char* text, int32_t length, int32_t& outCount) const {
  int32_t kept = std::max(length, 0);
  while (kept > 0) {
    // Trims from the end every trailing space and every character outside the font. "Hi  " with
    // length 4 keeps 2. This scan does not stop at a NUL.
    const auto c = static_cast<uint8_t>(text[kept - 1]);
    if (InRange(c) && !IsSpace(c)) break;
    --kept;
  }
  outCount = kept;
  int32_t width = 0;
  for (int32_t i = 0; i < kept; ++i) width += Advance(static_cast<uint8_t>(text[i]));
  return width;
}

int32_t BitmapFont::FindLineBreak(const char* text, int32_t length, int32_t vodWidth) const {
  int32_t width = 0;
  int32_t count = 0;
  int32_t breakAt = 0;
  // With every advance at 5 and vodWidth 20, "ab cd" adds a, b and ' ' (15, breakAt 3), then c
  // (20), then d (25), and the loop exits. The line is "ab ", 3 characters. The rest of the run is
  // returned whole only if the width still fits when it is reached.
  while (width <= vodWidth) {
    if (count >= length || text[count] == '\0') return count;
    const auto c = static_cast<uint8_t>(text[count]);
    if (IsLineBreak(c)) {
      breakAt = count + 1;
      break;
    }
    width += Advance(c);
    ++count;
    // The break comes after the space or hyphen, so a hyphen stays on the line it ends.
    if (IsWordBreak(c) && width <= vodWidth) breakAt = count;
  }
  if (breakAt == 0) {
    // No word break fitted: the first word makes the line, whole.
    while (breakAt < length && text[breakAt] != '\0') {
      const auto c = static_cast<uint8_t>(text[breakAt++]);
      if (IsWordBreak(c) || IsLineBreak(c)) break;
    }
  }
  while (breakAt < length && IsSpace(static_cast<uint8_t>(text[breakAt]))) ++breakAt;
  return breakAt;
}

int32_t BitmapFont::CountLines(const char* text, int32_t length, int32_t vodWidth) const {
  int32_t lines = 0;
  for (int32_t at = 0; at < length;) {
    const int32_t count = FindLineBreak(text + at, length - at, vodWidth);
    // Each call consumes at least one character unless it meets a NUL. A return of 0 therefore
    // ends the loop instead of spinning on it.
    if (count == 0) break;
    at += count;
    ++lines;
  }
  return lines;
}

int32_t BitmapFont::FindWrapWidth(const char* text, int32_t length, int32_t vodHeight) const {
  if (mHeight < 1) return 1;
  // With line height 12 and vodHeight 50, 4 lines are allowed. A run of 0 lines fits at the first
  // width, 20.
  const int32_t allowed = vodHeight / mHeight;
  for (int32_t width = 20; width < 4000; width += 10) {
    if (CountLines(text, length, width) <= allowed) return width;
  }
  return 1;
}
