/*
 * Implements FlatImage's copies and fill on top of the subclass's Lock and Unlock, reaching pixels
 * through mpBits and mStride while an image is locked. Operations on two images hold both locks
 * through a LockedPair. It releases only the locks it got, in reverse order, on every return.
 * ComposeClipped clips and copies rows without scaling. CopyScaled enlarges with integer error
 * terms, and CopyRectTo turns edges into CopyScaled's sizes.
 */
#include "Drovane/graphics/FlatImage.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "Drovane/debug/ErrorReport.h"

using platform::Rect;

int32_t gLockCount = 0;

namespace {

// Locks two images for the span of one operation.
class LockedPair {
public:
  LockedPair(FlatImage& a, FlatImage& b) : mA(a), mB(b) {
    mLockedA = mA.Lock() > 0;
    mLockedB = mB.Lock() > 0;
  }
  ~LockedPair() {
    if (mLockedB) mB.Unlock();
    if (mLockedA) mA.Unlock();
  }
  LockedPair(const LockedPair&) = delete;
  LockedPair& operator=(const LockedPair&) = delete;
  // False when either lock failed or either image has no pixels, so callers can return before
  // writing anything.
  bool Ready() const { return mLockedA && mLockedB && mA.mpBits && mB.mpBits; }

private:
  FlatImage& mA;
  FlatImage& mB;
  bool mLockedA = false;
  bool mLockedB = false;
};

bool Inside(const FlatImage& image, int32_t x, int32_t y, int32_t width, int32_t height) {
  // Sums are taken in 64 bits so x + width cannot overflow; a zero or negative size is outside.
  return x >= 0 && y >= 0 && width > 0 && height > 0 && int64_t{x} + width <= image.mWidth &&
         int64_t{y} + height <= image.mHeight;
}

uint8_t* PixelAt(const FlatImage& image, int32_t x, int32_t y) {
  return image.mpBits + static_cast<ptrdiff_t>(y) * image.mStride + x;
}

}  // namespace

void FlatImage::SetTransparentColor(bool, int32_t) {}

uint32_t FlatImage::ComposeClipped(FlatImage* dest, int32_t x, int32_t y, int32_t clipLeft, int32_t clipTop,
                                   int32_t clipRight, int32_t clipBottom) {
  if (!dest) return kNoError;
  LockedPair locked(*this, *dest);
  if (!locked.Ready()) return kNoError;
  // The visible span is the largest of the left edges and the smallest of the right ones. With x
  // -5, width 20, clip 0-100 and a dest 10 wide, this gives left 0 and right 10, and copying
  // starts at source column 5.
  const int64_t left = std::max<int64_t>({x, clipLeft, 0});
  const int64_t top = std::max<int64_t>({y, clipTop, 0});
  const int64_t right = std::min<int64_t>({int64_t{x} + mWidth, clipRight, dest->mWidth});
  const int64_t bottom = std::min<int64_t>({int64_t{y} + mHeight, clipBottom, dest->mHeight});
  if (right <= left || bottom <= top) return kNoError;
  for (int64_t row = top; row < bottom; ++row) {
    const uint8_t* from = PixelAt(*this, static_cast<int32_t>(left - x), static_cast<int32_t>(row - y));
    std::memcpy(PixelAt(*dest, static_cast<int32_t>(left), static_cast<int32_t>(row)), from,
                static_cast<size_t>(right - left));
  }
  return kNoError;
}

uint32_t FlatImage::CopyScaled(FlatImage* dest, int32_t srcX, int32_t srcY, int32_t srcWidth, int32_t srcHeight,
                               int32_t destX, int32_t destY, int32_t destWidth, int32_t destHeight) {
  // Checked before locking. Because the destination is at least the source size, the error
  // stepping below only repeats pixels and never drops any.
  if (!dest || destWidth < srcWidth || destHeight < srcHeight) return kErrorFailure;
  LockedPair locked(*this, *dest);
  if (!locked.Ready()) return kErrorFailure;
  if (!Inside(*this, srcX, srcY, srcWidth, srcHeight) || !Inside(*dest, destX, destY, destWidth, destHeight)) {
    return kErrorFailure;
  }
  // Error terms step the source once every destWidth / srcWidth pixels across and every
  // destHeight / srcHeight rows down.
  const uint8_t* srcRow = PixelAt(*this, srcX, srcY);
  uint8_t* destRow = PixelAt(*dest, destX, destY);
  // Each row loop writes exactly destWidth pixels and the outer loop writes destHeight rows.
  // Worked across, 2 source pixels a and b into 3: the error goes -3 to -1 (a, stay), then to 1
  // (a, step, back to -2), then to 0 (b, step). Output: a a b.
  int32_t rowError = -destHeight;
  for (int32_t rowsDone = 0; rowsDone < srcHeight;) {
    const uint8_t* from = srcRow;
    uint8_t* to = destRow;
    int32_t columnError = -destWidth;
    for (int32_t passed = 0; passed < srcWidth;) {
      *to++ = *from;
      columnError += srcWidth;
      if (columnError >= 0) {
        columnError -= destWidth;
        ++from;
        ++passed;
      }
    }
    destRow += dest->mStride;
    rowError += srcHeight;
    if (rowError >= 0) {
      rowError -= destHeight;
      srcRow += mStride;
      ++rowsDone;
    }
  }
  return kNoError;
}

uint32_t FlatImage::CopyRectTo(FlatImage* dest, int32_t destLeft, int32_t destTop, int32_t destRight,
                               int32_t destBottom, int32_t srcLeft, int32_t srcTop, int32_t srcRight,
                               int32_t srcBottom) {
  // The parameters list the destination first, but CopyScaled takes the source first; the edges
  // become widths and heights here.
  return CopyScaled(dest, srcLeft, srcTop, srcRight - srcLeft, srcBottom - srcTop, destLeft, destTop,
                    destRight - destLeft, destBottom - destTop);
}

uint32_t FlatImage::FillPixels(int32_t index, const Rect* rect) {
  if (!rect) return kNoError;
  // Clamping comes before locking, so a rectangle outside the image never locks it.
  const int32_t left = std::max(rect->left, 0);
  const int32_t top = std::max(rect->top, 0);
  const int32_t right = std::min(rect->right, mWidth);
  const int32_t bottom = std::min(rect->bottom, mHeight);
  if (right <= left || bottom <= top) return kNoError;
  // A failed lock fills nothing; an image without pixels is unlocked again without being written.
  if (Lock() == 0) return kNoError;
  if (mpBits) {
    for (int32_t y = top; y < bottom; ++y) std::memset(PixelAt(*this, left, y), index & 0xFF, right - left);
  }
  Unlock();
  return kNoError;
}
