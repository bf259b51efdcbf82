/*
 * Carries out the in-memory 8-bit surface: a byte array with padded rows, plus locking, a
 * device-context flag, a colour key, and the palette and clipper it holds references to. Blt takes
 * the destination (the whole surface when null) and asks VisiblePart which part may be drawn. It
 * then fills that part or copies into it through the PixelCopy routines, stretched when the sizes
 * differ and keyed when asked for and the source has a key. Lock and GetDC keep separate flags.
 */
#include <algorithm>
#include <cstddef>
#include <cstring>

#include "platform/display/MemoryDisplay.h"
#include "platform/display/PixelCopy.h"

namespace platform {

namespace {

// Zero or negative width or height counts as empty.
bool IsEmpty(const Rect& rect) { return rect.right <= rect.left || rect.bottom <= rect.top; }

Rect Intersect(const Rect& a, const Rect& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}

}  // namespace

// Rows are padded to a multiple of 4 bytes: width 5 gives pitch 8, and width 8 stays 8.
MemorySurface::MemorySurface(int32_t width, int32_t height, uint32_t caps)
    : mWidth(width), mHeight(height), mPitch((width + 3) & ~3), mCaps(caps),
      mPixels(static_cast<size_t>(mPitch) * static_cast<size_t>(height)) {}

MemorySurface::~MemorySurface() {
  // Drops the references that SetPalette and SetClipper took.
  if (mpPalette) mpPalette->Release();
  if (mpClipper) mpClipper->Release();
}

ResultCode MemorySurface::Lock(SurfaceDesc& desc) {
  // A second Lock before Unlock is refused, and lockCalls counts only successful locks.
  if (mLocked) return kDisplaySurfaceBusy;
  mLocked = true;
  ++lockCalls;
  desc = {mWidth, mHeight, mPitch, mPixels.data()};
  return kResultOk;
}

ResultCode MemorySurface::Unlock(const void* bits) {
  if (!mLocked) return kDisplayGeneric;
  // Null bits unlock whatever was locked. Any other pointer must be the one Lock handed out.
  if (bits && bits != mPixels.data()) return kDisplayInvalidParams;
  mLocked = false;
  ++unlockCalls;
  return kResultOk;
}

bool MemorySurface::Contains(const Rect& rect) const {
  return rect.left >= 0 && rect.top >= 0 && rect.right <= mWidth && rect.bottom <= mHeight;
}

bool MemorySurface::VisiblePart(const Rect& destRect, Rect& visible) const {
  Rect clip;
  // With a clipper the destination is never refused: it is cut to the clip rectangle (or the whole
  // surface) and to the surface, and may come out empty. Without a clipper, any part outside the
  // surface refuses the whole blit.
  if (mpClipper) {
    if (!mpClipper->GetClipRect(clip)) clip = Whole();
    visible = Intersect(Intersect(destRect, clip), Whole());
    return true;
  }
  visible = destRect;
  return Contains(destRect);
}

ResultCode MemorySurface::Blt(const Rect* destRect, DisplaySurface* source, const Rect* srcRect,
                              uint32_t flags, const BltFx* fx) {
  const Rect dest = destRect ? *destRect : Whole();
  if (IsEmpty(dest)) return kDisplayInvalidRect;
  Rect visible;
  if (!VisiblePart(dest, visible)) return kDisplayInvalidRect;
  if (flags & kBltColorFill) {
    if (!fx) return kDisplayInvalidParams;
    // The fill index is the low byte of fillColor. An empty visible part still reports success.
    if (!IsEmpty(visible)) Fill(visible, static_cast<uint8_t>(fx->fillColor));
    return kResultOk;
  }
  // Only another MemorySurface can be a source. Its rectangle must lie wholly inside it, with or
  // without a clipper.
  auto* from = dynamic_cast<MemorySurface*>(source);
  if (!from) return kDisplayInvalidParams;
  const Rect src = srcRect ? *srcRect : from->Whole();
  if (IsEmpty(src) || !from->Contains(src)) return kDisplayInvalidRect;
  // Keying needs both kBltKeySrc and a key set earlier on the source.
  if (!IsEmpty(visible)) Copy(dest, visible, *from, src, (flags & kBltKeySrc) && from->mHasKey);
  return kResultOk;
}

void MemorySurface::Fill(const Rect& rect, uint8_t index) {
  for (int32_t y = rect.top; y < rect.bottom; ++y) {
    std::memset(&mPixels[static_cast<size_t>(y) * mPitch + rect.left], index, rect.Width());
  }
}

void MemorySurface::Copy(const Rect& destRect, const Rect& visible, const MemorySurface& source, const Rect& srcRect,
                         bool keyed) {
  // A copy within this surface reads from a snapshot, so writing the destination cannot change
  // source pixels that have not been read yet.
  ConstPixelRows from = &source == this ? Snapshot(srcRect) : source.RowsAt(srcRect.left, srcRect.top);
  PixelRows to{&mPixels[static_cast<size_t>(visible.top) * mPitch + visible.left], mPitch};
  const PixelKey key{source.mKey.low, source.mKey.high};
  // The offsets show how far clipping moved the visible part into destRect. For example, destRect
  // left -3 clipped to 0 gives column 3.
  const int32_t column = visible.left - destRect.left;
  const int32_t row = visible.top - destRect.top;
  const Stretch across{destRect.Width(), srcRect.Width()};
  const Stretch down{destRect.Height(), srcRect.Height()};
  // Different sizes go to the stretcher, which uses the offsets to map each visible pixel back to
  // its source position.
  if (across.destSpan != across.sourceSpan || down.destSpan != down.sourceSpan) {
    CopyPixelsStretched(from, to, visible.Width(), visible.Height(), column, row, across, down, keyed ? &key : nullptr);
    return;
  }
  // At equal sizes the source start moves by the same offsets, skipping the pixels that were
  // clipped off.
  from.first += static_cast<ptrdiff_t>(row) * from.pitch + column;
  if (keyed) {
    CopyPixelsKeyed(from, to, visible.Width(), visible.Height(), key);
  } else {
    CopyPixels(from, to, visible.Width(), visible.Height());
  }
}

ConstPixelRows MemorySurface::RowsAt(int32_t x, int32_t y) const {
  return {mPixels.data() + static_cast<size_t>(y) * mPitch + x, mPitch};
}

// A blit within one surface reads from a copy of its source rectangle, so overlapping
// rectangles come out whole.
ConstPixelRows MemorySurface::Snapshot(const Rect& rect) {
  const int32_t width = rect.Width();
  // The buffer is reused between blits, and its pitch is the rectangle's width with no padding.
  mSnapshot.resize(static_cast<size_t>(width) * static_cast<size_t>(rect.Height()));
  CopyPixels(RowsAt(rect.left, rect.top), {mSnapshot.data(), width}, width, rect.Height());
  return {mSnapshot.data(), width};
}

// Memory surfaces have no back buffer, so Flip always fails.
ResultCode MemorySurface::Flip() { return kDisplayNoFlipHardware; }

ResultCode MemorySurface::SetColorKey(const ColorKey* key) {
  // Null removes the key, so keyed blits from this surface then copy every pixel.
  mHasKey = key != nullptr;
  if (key) mKey = *key;
  return kResultOk;
}

ResultCode MemorySurface::SetPalette(DisplayPalette* palette) {
  // AddRef comes before Release so that setting the current palette again cannot drop it to zero
  // and delete it.
  if (palette) palette->AddRef();
  if (mpPalette) mpPalette->Release();
  mpPalette = palette;
  return kResultOk;
}

ResultCode MemorySurface::SetClipper(DisplayClipper* clipper) {
  if (clipper) clipper->AddRef();
  if (mpClipper) mpClipper->Release();
  mpClipper = clipper;
  return kResultOk;
}

ResultCode MemorySurface::GetSize(int32_t& width, int32_t& height) const {
  width = mWidth;
  height = mHeight;
  return kResultOk;
}

ResultCode MemorySurface::GetDC(SurfaceDesc& desc) {
  // Only one context at a time: a second GetDC fails until ReleaseDC.
  if (mHasDC) return kDisplaySurfaceBusy;
  mHasDC = true;
  desc = {mWidth, mHeight, mPitch, mPixels.data()};
  return kResultOk;
}

ResultCode MemorySurface::ReleaseDC() {
  // Releasing without a context is refused, and the flag stays clear.
  if (!mHasDC) return kDisplayGeneric;
  mHasDC = false;
  return kResultOk;
}

}  // namespace platform
