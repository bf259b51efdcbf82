/*
 * Wraps an off-screen display surface in system memory with a counted lock, bitmap loading,
 * clipped and stretched blits, colour fills and palette updates. Constructors call ResetFields and
 * then CreateSurface, which adds width × height to gSurfaceMemory; ReleaseSurface subtracts it
 * again. Lock and Unlock nest: only the outermost pair touches the surface, while gLockCount
 * follows every level. All drawing goes through Blit, which uses the front or back surface of each
 * buffer according to mUseBackSurface. The Compose variants differ in clipping, keying and error
 * reporting.
 */
#include "Drovane/graphics/BackBuffer.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "Drovane/graphics/BitmapFileReader.h"
#include "Drovane/graphics/DirectDrawObject.h"
#include "Drovane/debug/ErrorReport.h"
#include "Drovane/app/WinWindow.h"

using namespace platform;

// A running total of width × height over the surfaces created: a 640 × 480 surface adds 307200,
// counted in pixels.
int32_t gSurfaceMemory = 0;

namespace {

constexpr uint32_t kSurfaceCaps = kSurfaceOffscreenPlain | kSurfaceSystemMemory;
constexpr const char* kComposeFailed = "Error in CBackBuffer::Compose() after pDestSurface->Blt().";

// A width or height of zero or less is empty: {10, 0, 10, 5} draws nothing.
bool IsEmpty(const Rect& rect) { return rect.right <= rect.left || rect.bottom <= rect.top; }

// The pixels of a checked bitmap file into a locked image of the same size.
void CopyBitmapRows(const std::string& bytes, const BitmapLayout& layout, FlatImage& image) {
  // Copies width bytes per row, so each pixel is one byte on both sides. Rows go to y × stride in
  // the image and to RowOffset(y) in the file bytes, so padding and row order may differ between
  // the two.
  const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
  for (int32_t y = 0; y < layout.height; ++y) {
    std::memcpy(image.mpBits + static_cast<ptrdiff_t>(y) * image.mStride, data + layout.RowOffset(y),
                static_cast<size_t>(layout.width));
  }
}

}  // namespace

CBackBuffer::CBackBuffer() { ResetFields(); }

CBackBuffer::CBackBuffer(const char* imageFileName) {
  ResetFields();
  // A null name leaves the buffer without a surface.
  if (!imageFileName) return;
  mImageFileName = imageFileName;
  std::string bytes;
  BitmapLayout layout;
  if (!ReadBitmapFile(imageFileName, bytes, layout)) return;
  // The surface takes the bitmap's size, which lets LoadImageFile reload the same file later under
  // its size check.
  CreateSurface(layout.width, layout.height);
  if (!GetSurface() || Lock() == 0) return;
  CopyBitmapRows(bytes, layout, *this);
  Unlock();
}

CBackBuffer::CBackBuffer(int32_t width, int32_t height) {
  ResetFields();
  CreateSurface(width, height);
  if (Lock() > 0) Unlock();
}

CBackBuffer::~CBackBuffer() {
  // A buffer destroyed while locked unlocks its surface once and takes all of its lock levels off
  // gLockCount.
  if (mLockCount > 0 && mpBits) {
    if (DisplaySurface* surface = GetSurface()) surface->Unlock(mpBits);
    gLockCount -= mLockCount;
  }
  ReleaseSurface(mpFrontSurface);
  ReleaseSurface(mpBackSurface);
}

void CBackBuffer::ResetFields() {
  mpFrontSurface = nullptr;
  mpBackSurface = nullptr;
  mImageFileName.clear();
  mUseBackSurface = false;
  mTransparent = false;
  mColorIndex = 0;
  mTransparentIndex = 0;
  mRect = Rect{};
  mpPalette = nullptr;
  mSurfaceDesc = SurfaceDesc{};
  mBltFx = BltFx{};
  mpFont.reset();
  mTextColor = 0;
  mPenColor = 0;
  mhPen.reset();
  mPenWidth = 0;
  mPenColorUsed = 0;
}

void CBackBuffer::CreateSurface(int32_t width, int32_t height) {
  mWidth = width;
  mHeight = height;
  mRect = {0, 0, width, height};
  // Without the display object the result is kDisplayCurrentlyNotAvailable, which is reported like
  // a failed create. gSurfaceMemory counts only surfaces actually created.
  const ResultCode result =
      lpDD ? lpDD->CreateSurface(width, height, kSurfaceCaps, &mpFrontSurface) : kDisplayCurrentlyNotAvailable;
  if (result != kResultOk) {
    mpFrontSurface = nullptr;
    ReportDirectDrawError(result, "Error in CBackBuffer::CBackBuffer() after CreateSurface().");
    return;
  }
  gSurfaceMemory += width * height;
}

void CBackBuffer::ReleaseSurface(DisplaySurface*& surface) {
  if (!surface) return;
  surface->Release();
  surface = nullptr;
  // Subtracts the current mWidth × mHeight, so the total only balances while these still hold the
  // size the surface was created with.
  gSurfaceMemory -= mWidth * mHeight;
}

DisplaySurface* CBackBuffer::GetSurface() const { return mUseBackSurface ? mpBackSurface : mpFrontSurface; }

int32_t CBackBuffer::Lock() {
  // A nested lock only counts up; the pointer from the outermost lock stays in mpBits.
  if (mLockCount > 0) {
    ++gLockCount;
    return ++mLockCount;
  }
  DisplaySurface* surface = GetSurface();
  if (!surface) return 0;
  ResultCode result;
  // Retries for as long as the surface reports that it is still drawing, with no limit.
  do {
    result = surface->Lock(mSurfaceDesc);
  } while (result == kDisplayWasStillDrawing);
  if (result != kResultOk) {
    ReportDirectDrawError(result, "Error in CBackBuffer::Lock() after Lock().");
    return 0;
  }
  // mpBits and mStride are valid only between the outermost Lock and its Unlock.
  mpBits = mSurfaceDesc.bits;
  mStride = mSurfaceDesc.pitch;
  ++gLockCount;
  return ++mLockCount;
}

int32_t CBackBuffer::Unlock() {
  // An inner Unlock only counts down; the surface is unlocked at the last level.
  if (mLockCount >= 2) {
    --gLockCount;
    return --mLockCount;
  }
  DisplaySurface* surface = GetSurface();
  if (!mpBits || !surface) return 0;
  const ResultCode result = surface->Unlock(mpBits);
  if (result != kResultOk) {
    ReportDirectDrawError(result, "Error in CBackBuffer::Unlock() after Unlock().");
    return 0;
  }
  --gLockCount;
  if (--mLockCount == 0) mpBits = nullptr;
  return mLockCount;
}

void CBackBuffer::SetTransparentColor(bool on, int32_t index) {
  // Turning keying off leaves the surface's colour key in place; only mTransparent stops blits
  // from using it.
  if (!on) {
    mTransparent = false;
    return;
  }
  mTransparent = true;
  mTransparentIndex = index;
  // The low and high key are equal, so exactly one palette index is transparent.
  const ColorKey key{static_cast<uint32_t>(index), static_cast<uint32_t>(index)};
  if (DisplaySurface* surface = GetSurface()) surface->SetColorKey(&key);
}

uint32_t CBackBuffer::Blit(CBackBuffer* dest, const Rect& destRect, const Rect& srcRect, bool keyed) {
  DisplaySurface* source = GetSurface();
  DisplaySurface* target = dest ? dest->GetSurface() : nullptr;
  if (!source || !target) return kNoSurface;
  // The blit waits for the surface, copies with a raster operation, and keys on the source colour
  // only when keyed is set.
  const uint32_t flags = kBltWait | kBltRop | (keyed ? kBltKeySrc : 0);
  mBltFx.rop = kRopSourceCopy;
  return target->Blt(&destRect, source, &srcRect, flags, &mBltFx);
}

uint32_t CBackBuffer::ClippedBlit(CBackBuffer* dest, int32_t x, int32_t y, const Rect& src, bool keyed) {
  if (!dest) return kNoSurface;
  const int64_t w = int64_t{src.right} - src.left;
  const int64_t h = int64_t{src.bottom} - src.top;
  // A source lying wholly outside dest returns kNoError without drawing. The sums use 64 bits so
  // that large coordinates cannot overflow.
  if (x >= dest->mWidth || y >= dest->mHeight || x + w < 0 || y + h < 0) return kNoError;
  if (!GetSurface()) return kNoSurface;
  // Whatever passes an edge of dest is cut from both rectangles.
  const int64_t cutRight = std::max<int64_t>(x + w - dest->mWidth, 0);
  const int64_t cutBottom = std::max<int64_t>(y + h - dest->mHeight, 0);
  // Example: dest 100 wide, x = -10 and a source 0..30 give cutLeft 10 and cutRight 0, so dest
  // gets 0..20 and the source supplies 10..30.
  const int32_t cutLeft = std::max(-x, 0);
  const int32_t cutTop = std::max(-y, 0);
  const Rect to{x + cutLeft, y + cutTop, static_cast<int32_t>(x + w - cutRight), static_cast<int32_t>(y + h - cutBottom)};
  const Rect from{src.left + cutLeft, src.top + cutTop, static_cast<int32_t>(src.right - cutRight),
                  static_cast<int32_t>(src.bottom - cutBottom)};
  if (IsEmpty(to)) return kNoError;
  return Blit(dest, to, from, keyed);
}

uint32_t CBackBuffer::Compose(CBackBuffer* dest, int32_t x, int32_t y, int32_t srcLeft, int32_t srcTop,
                              int32_t srcRight, int32_t srcBottom) {
  const uint32_t result = ClippedBlit(dest, x, y, {srcLeft, srcTop, srcRight, srcBottom}, mTransparent);
  // Only blitter failures are reported; a missing surface is returned without a report.
  if (result != kResultOk && result != kNoSurface) ReportDirectDrawError(result, kComposeFailed);
  return result;
}

uint32_t CBackBuffer::CopyTo(CBackBuffer* dest, int32_t destLeft, int32_t destTop, int32_t destRight,
                             int32_t destBottom, int32_t srcLeft, int32_t srcTop, int32_t srcRight, int32_t srcBottom) {
  // Stretches the source rectangle into the destination without clipping, keyed by mTransparent.
  return ComposeStretched(dest, {destLeft, destTop, destRight, destBottom}, {srcLeft, srcTop, srcRight, srcBottom});
}

// The window and coordinates are ignored; the front surface is flipped.
uint32_t CBackBuffer::Swap(WinWindow*, int32_t, int32_t) {
  if (!mpFrontSurface) return kNoSurface;
  const ResultCode result = mpFrontSurface->Flip();
  if (result != kResultOk) {
    ReportDirectDrawError(result, "Error in CBackBuffer::Swap() after mpFrontSurface->Flip(NULL, DDFLIP_WAIT).");
  }
  return result;
}

uint32_t CBackBuffer::ComposeToWindow(WinWindow* window, int32_t srcLeft, int32_t srcTop, int32_t srcRight,
                                      int32_t srcBottom, int32_t x, int32_t y) {
  if (!window) return kNoSurface;
  // Draws into the window's back buffer with clipping and without colour keying.
  return ClippedBlit(window->mpBackBuffer, x, y, {srcLeft, srcTop, srcRight, srcBottom}, false);
}

uint32_t CBackBuffer::ComposeAtPoint(CBackBuffer* dest, const Point& point, const Rect& rect) {
  return Compose(dest, point.x, point.y, rect.left, rect.top, rect.right, rect.bottom);
}

uint32_t CBackBuffer::ComposeStretched(CBackBuffer* dest, const Rect& destRect, const Rect& srcRect) {
  return Blit(dest, destRect, srcRect, mTransparent);
}

uint32_t CBackBuffer::ComposeAll(CBackBuffer* dest, bool useKey) {
  const Rect whole{0, 0, mWidth, mHeight};
  // Keys only when both mTransparent and useKey are set.
  const uint32_t result = Blit(dest, whole, whole, mTransparent && useKey);
  if (result != kResultOk && result != kNoSurface) ReportDirectDrawError(result, kComposeFailed);
  return result;
}

uint32_t CBackBuffer::ComposeAtPointUnclipped(CBackBuffer* dest, const Point& point, const Rect& rect) {
  return ComposeUnclipped(dest, point.x, point.y, rect.left, rect.top, rect.right, rect.bottom);
}

uint32_t CBackBuffer::ComposeUnclipped(CBackBuffer* dest, int32_t x, int32_t y, int32_t srcLeft, int32_t srcTop,
                                       int32_t srcRight, int32_t srcBottom) {
  // The destination is the source's size placed at (x, y), with no clipping.
  const Rect to{x, y, x + (srcRight - srcLeft), y + (srcBottom - srcTop)};
  const uint32_t result = Blit(dest, to, {srcLeft, srcTop, srcRight, srcBottom}, mTransparent);
  if (result != kResultOk && result != kNoSurface) ReportDirectDrawError(result, kComposeFailed);
  // Returns 1 whatever the blit gave; failures reach only the error report.
  return 1;
}

uint32_t CBackBuffer::FillRect(uint32_t color, const Rect* rect) {
  DisplaySurface* surface = GetSurface();
  if (!surface) return kNoSurface;
  mBltFx.fillColor = color;
  Rect area = mRect;
  if (rect) {
    // Clips the fill to the buffer: on a 640 × 480 buffer, {-5, 10, 700, 20} fills {0, 10, 640,
    // 20}.
    area = {std::max(rect->left, 0), std::max(rect->top, 0), std::min(rect->right, mRect.right),
            std::min(rect->bottom, mRect.bottom)};
  }
  if (IsEmpty(area)) return kNoError;
  const ResultCode result = surface->Blt(&area, nullptr, nullptr, kBltWait | kBltColorFill, &mBltFx);
  if (result != kResultOk) ReportDirectDrawError(result, "Error in CBackBuffer::FillRect() after Blt().");
  // Fill failures are reported, but the result is kNoError either way.
  return kNoError;
}

uint32_t CBackBuffer::LoadImageFile() {
  std::string bytes;
  BitmapLayout layout;
  if (!ReadBitmapFile(mImageFileName.c_str(), bytes, layout)) return kErrorImageFile;
  // A bitmap whose size differs from the surface is refused with kErrorImageFile.
  if (layout.width != mWidth || layout.height != mHeight || Lock() == 0) return kErrorImageFile;
  CopyBitmapRows(bytes, layout, *this);
  Unlock();
  return kNoError;
}

void CBackBuffer::SetPaletteEntries(int32_t start, int32_t count, const uint32_t* entries) {
  // start + count may not pass 256: start 250 with count 6 is accepted, count 7 is refused.
  if (!mpPalette || !entries || start < 0 || count <= 0 || start > 256 || count > 256 - start) return;
  PaletteEntry converted[256];
  for (int32_t i = 0; i < count; ++i) {
    // entries is indexed from start, so the caller passes the whole table. Bits 16–23, 8–15 and
    // 0–7 fill the first three fields, with the reserved and no-collapse flags.
    const uint32_t colour = entries[start + i];
    converted[i] = {static_cast<uint8_t>(colour >> 16), static_cast<uint8_t>(colour >> 8), static_cast<uint8_t>(colour),
                    kPaletteReserved | kPaletteNoCollapse};
  }
  mpPalette->SetEntries(static_cast<uint32_t>(start), static_cast<uint32_t>(count), converted);
}
