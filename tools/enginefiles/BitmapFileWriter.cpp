/*
 * Collects 8-bit images and serializes them as one file: an 8-byte tag, the image count, a zero
 * word, a directory of width, height and offset for each image, then each image's header, its
 * row-offset table and its pixels. Save writes Build's bytes.
 */
#include "enginefiles/BitmapFileWriter.h"

#include "enginefiles/ByteWriter.h"
#include "pel3d/files/ResourceFileFormat.h"
#include "platform/files/FileHandle.h"
#include "platform/files/WholeFile.h"

namespace {

const char kBitmapFileTag[] = "PEL3DBMP";

}  // namespace

bool BitmapFileWriter::AddBitmap(uint32_t width, uint32_t height, const std::vector<uint8_t>& pixels,
                                 uint32_t flags) {
  // The product is formed in 64 bits so that large sizes cannot wrap and pass by accident.
  if (pixels.size() != uint64_t{width} * height) return false;
  mImages.push_back({width, height, flags, pixels});
  return true;
}

std::vector<uint8_t> BitmapFileWriter::Build() const {
  ByteWriter out;
  out.Text(kBitmapFileTag, 8);
  out.U32(static_cast<uint32_t>(mImages.size()));
  out.U32(0);
  // The first image starts right after the header and the directory. The loop then advances by
  // each image's header, one word per row and its pixels; for example, a 4 x 3 image moves the
  // next offset by kBitmapHeaderSize + 3 * kRowOffsetSize + 12.
  uint32_t offset = kBitmapFileHeaderSize + static_cast<uint32_t>(mImages.size()) * kBitmapDirectoryEntrySize;
  for (const Image& image : mImages) {
    out.U32(image.width);
    out.U32(image.height);
    out.U32(offset);
    offset += kBitmapHeaderSize + image.height * kRowOffsetSize + static_cast<uint32_t>(image.pixels.size());
  }
  for (const Image& image : mImages) {
    out.U32(image.width);
    out.U32(image.height);
    out.U32(image.flags);
    // Row offsets count from the start of the image's pixels: 0, 4, 8 for a 4-wide image.
    for (uint32_t row = 0; row < image.height; ++row) out.U32(row * image.width);
    out.Bytes(image.pixels);
  }
  return out.Result();
}

bool BitmapFileWriter::Save(const std::string& gamePath) const {
  std::vector<uint8_t> bytes = Build();
  return platform::SaveWholeFile(gamePath, bytes.data(), bytes.size(), platform::kPermissionReadableByAll);
}
