/*
 * Each call makes a new DeviceContext on the surface, so font, colours and pen are set afresh
 * every time. DrawBufferText turns its option bits into DrawText flags. When the text-draw watch
 * is on, it first gathers the text, rectangle, colour and covered pixels, then reports the
 * measured extent before drawing. The pointer overload builds the rectangle and writes it back
 * when measuring. DrawLine keeps one pen between calls.
 */
#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "Drovane/graphics/BackBuffer.h"
#include "Drovane/debug/ErrorReport.h"
#include "Drovane/graphics/TextDrawWatch.h"

// The buffer's drawing through its surface's device context: text and pen lines.

using namespace platform;

namespace {

// Word breaking is always on. kTextCenter is tested first, so center together with right gives
// centred text.
uint32_t TextFormat(uint32_t options) {
  uint32_t format = DT_WORDBREAK;
  if (options & kTextCenter) {
    format |= DT_CENTER;
  } else if (options & kTextRight) {
    format |= DT_RIGHT;
  }
  if (options & kTextVCenter) format |= DT_VCENTER;
  if (options & kTextMeasure) format |= DT_CALCRECT;
  return format;
}

// The text's bytes: length of them, up to its end, or all of it for a negative length.
std::string_view TextOf(const char* text, int32_t length) {
  if (!text) return {};
  // Otherwise strnlen stops at a zero inside the length, so length 10 on "abc" gives 3 bytes.
  if (length < 0) return text;
  return {text, strnlen(text, static_cast<size_t>(length))};
}

// The buffer's pixels under the part of the rectangle on it, row by row.
std::vector<uint8_t> PixelsUnder(CBackBuffer& buffer, const Rect& rect) {
  std::vector<uint8_t> pixels;
  const Rect area{std::max(rect.left, 0), std::max(rect.top, 0), std::min(rect.right, buffer.mWidth),
                  std::min(rect.bottom, buffer.mHeight)};
  // The result is empty when the rectangle misses the buffer or the surface does not lock.
  // Otherwise it holds area.Width() bytes per row, rows top to bottom: a rectangle (-5,0,4,2)
  // gives 4 bytes from each of rows 0 and 1.
  if (area.Width() <= 0 || area.Height() <= 0 || buffer.Lock() == 0) return pixels;
  for (int32_t y = area.top; y < area.bottom; ++y) {
    const uint8_t* row = buffer.mpBits + static_cast<ptrdiff_t>(y) * buffer.mStride;
    pixels.insert(pixels.end(), row + area.left, row + area.right);
  }
  buffer.Unlock();
  return pixels;
}

// Tells the watch the text's extent at the rectangle's width before it is drawn.
void ReportDrawing(DeviceContext& context, TextDrawing drawing) {
  Rect extent = drawing.rect;
  // The measure goes into a copy, so drawing.rect keeps the rectangle as given. The context
  // already holds the chosen font, so the extent matches what is drawn.
  context.DrawText(drawing.text, extent, DT_CALCRECT | DT_WORDBREAK);
  drawing.textWidth = extent.Width();
  drawing.textHeight = extent.Height();
  drawing.lineHeight = context.LineHeight();
  ReportTextDrawing(drawing);
}

}  // namespace

uint32_t CBackBuffer::SetFont(GdiFont* font) {
  mpFont.reset(font);
  return 0;
}

uint32_t CBackBuffer::DrawBufferText(const char* text, int32_t length, uint32_t options, Rect* rect, GdiFont* font) {
  if (!GetSurface()) return kNoSurface;
  if (!rect) return kErrorFailure;
  const std::string_view shown = TextOf(text, length);
  TextDrawing watched;
  // Measuring draws nothing, so it is never reported.
  const bool watching = IsTextDrawWatched() && !(options & kTextMeasure);
  if (watching) {
    watched.text = shown;
    watched.rect = *rect;
    watched.options = options;
    watched.bufferWidth = mWidth;
    watched.bufferHeight = mHeight;
    watched.colour = mTextColor;
    // These pixels are read before the text is drawn, so they are the background the text covers.
    watched.background = PixelsUnder(*this, *rect);
  }
  DeviceContext context(GetSurface());
  if (!context.IsValid()) {
    ReportDirectDrawError(context.Result(), "Error in CBackBuffer::DrawBufferText() after GetDC().");
    return kNoSurface;
  }
  context.SetBackgroundOpaque((options & kTextOpaque) != 0);
  context.SetTextEdged((options & kTextDarkEdge) != 0);
  GdiFont* chosen = font ? font : mpFont.get();
  // A font without a handle leaves the context's own font in place.
  if (chosen && chosen->mhFont) context.SelectFont(chosen->mhFont.get());
  context.SetTextColor(mTextColor);
  if (watching) ReportDrawing(context, std::move(watched));
  // With kTextMeasure, DT_CALCRECT makes this write the extent into *rect. DrawText's own result
  // is not returned.
  context.DrawText(shown, *rect, TextFormat(options));
  return 0;
}

uint32_t CBackBuffer::DrawBufferText(const char* text, uint32_t options, int32_t* pLeft, int32_t* pTop,
                                     int32_t* pRight, int32_t* pBottom, GdiFont* font) {
  if (!GetSurface()) return kNoSurface;
  if (!pLeft || !pTop) return kErrorFailure;
  // For example, a null pRight on a 640-wide buffer gives a right edge of 640.
  Rect rect{*pLeft, *pTop, pRight ? *pRight : mWidth, pBottom ? *pBottom : mHeight};
  const uint32_t result = DrawBufferText(text, -1, options, &rect, font);
  if (result != 0 || !(options & kTextMeasure)) return result;
  *pLeft = rect.left;
  *pTop = rect.top;
  if (pRight) *pRight = rect.right;
  if (pBottom) *pBottom = rect.bottom;
  return 0;
}

uint32_t CBackBuffer::DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t width) {
  if (!GetSurface()) return kNoSurface;
  // Only the low 24 bits are compared, so 0x01FF0000 coming after 0x00FF0000 keeps the old pen.
  if (!mhPen || mPenWidth != width || (mPenColorUsed & 0x00FFFFFF) != (mPenColor & 0x00FFFFFF)) {
    mPenWidth = width;
    mPenColorUsed = mPenColor;
    mhPen = std::make_unique<Pen>(width, mPenColor);
  }
  DeviceContext context(GetSurface());
  if (!context.IsValid()) {
    ReportDirectDrawError(context.Result(), "Error in CBackBuffer::DrawLine() after GetDC().");
    return kErrorFailure;
  }
  context.SelectPen(mhPen.get());
  context.MoveTo(x1, y1);
  context.LineTo(x2, y2);
  return 0;
}
