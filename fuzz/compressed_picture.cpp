// The compressed-picture file through the picture, and its bytes straight through the row
// decoders, into a small image at several places and clips.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "Drovane/graphics/CompressedPicture.h"
#include "Drovane/graphics/CompressedRows.h"
#include "Drovane/graphics/MemoryImage.h"
#include "FuzzFolder.h"
#include "platform/files/FilePath.h"

namespace {

// Where a draw puts the picture's origin in the 48 x 32 image, and the clip box it is held to;
// Draw takes the fields in this order.
struct Placement {
  int32_t x, y, clipLeft, clipTop, clipRight, clipBottom;
};

// The whole image as the clip; an origin above and left of the corner with an inset clip; an
// origin near the bottom-right with a clip far wider than the image; and a clip box one unit
// across.
constexpr Placement kPlacements[] = {
    {0, 0, 0, 0, 48, 32}, {-5, -3, 2, 1, 40, 30}, {40, 28, -100, -100, 100, 100}, {3, 2, 10, 10, 11, 11}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The folder is entered once for the whole run and the result kept static; a failed change
  // aborts rather than letting inputs run elsewhere.
  static const bool inFolder = chdir(platform::ResolvePath(FuzzFolder()).c_str()) == 0;
  if (!inFolder) std::abort();
  WriteFuzzFile("pic00001.mxs", data, size);
  MemoryImage image(48, 32, 0);
  if (image.Lock() == 0) std::abort();
  CompressedPicture picture(1);
  if (picture.Lock() > 0) {
    for (const Placement& p : kPlacements) {
      picture.Draw(&image, p.x, p.y, p.clipLeft, p.clipTop, p.clipRight, p.clipBottom);
    }
    picture.Unlock();
  }
  // The decoders' key is the first input byte, so it comes from the bytes they decode; an empty
  // input gives key 0 and an empty range.
  const uint8_t key = size > 0 ? data[0] : 0;
  DecodeRowsUnclipped(image.mpBits, image.mStride, data, data + size, image.mHeight, image.mWidth, key);
  // The clipped decoder keeps columns 7 to width minus 7, which is 7 to 41 in the 48-pixel image.
  DecodeRowsClipped(image.mpBits, image.mStride, data, data + size, 7, image.mWidth - 7, image.mHeight, key);
  image.Unlock();
  return 0;
}
