/*
 * Reads 8-bit uncompressed bitmap files and checks their headers before any offset in them is
 * used. CheckLayout goes through the 14-byte file header and then the information header, filling
 * BitmapLayout as it goes and returning the first field that fails, so a failed layout may be
 * partly written. ReadBitmapFile loads the whole file into the caller's string, which the layout's
 * offsets point into. LoadBitmapPalette uses that string to copy out the colour table.
 */
#include "Drovane/graphics/BitmapFileReader.h"

#include "Drovane/debug/DebugLog.h"
#include "Drovane/debug/ErrorReport.h"
#include "Drovane/files/DataSetFault.h"
#include "platform/files/ByteOrder.h"
#include "platform/files/FileHandle.h"
#include "platform/files/WholeFile.h"

namespace {

constexpr size_t kFileHeaderSize = 14;
constexpr uint32_t kMinInfoHeaderSize = 40;

using platform::RangeFits;
using platform::ReadLE16;
using platform::ReadLE32;

// What is wrong with the bytes as a bitmap file, or null when they are one.
const char* CheckLayout(const uint8_t* data, size_t size, BitmapLayout& layout) {
  if (!data || size < kFileHeaderSize + kMinInfoHeaderSize) return "file size";
  if (data[0] != 'B' || data[1] != 'M') return "signature";
  const uint8_t* info = data + kFileHeaderSize;
  const uint32_t infoSize = ReadLE32(info);
  if (infoSize < kMinInfoHeaderSize || !RangeFits(kFileHeaderSize, infoSize, size)) return "header size";
  const int32_t width = static_cast<int32_t>(ReadLE32(info + 4));
  const int32_t height = static_cast<int32_t>(ReadLE32(info + 8));
  // Bytes 14, 16 and 32 of the information header hold the bit count, the compression and the
  // number of colours used, as in the standard Windows bitmap information header.
  if (ReadLE16(info + 14) != 8) return "bit count";
  if (ReadLE32(info + 16) != 0) return "compression";
  if (width < 1 || width > kMaxBitmapSide) return "width";
  if (height == 0 || height < -kMaxBitmapSide || height > kMaxBitmapSide) return "height";
  const uint32_t used = ReadLE32(info + 32);
  if (used > 256) return "colour count";
  layout.width = width;
  layout.height = height < 0 ? -height : height;
  layout.topDown = height < 0;
  // A count of 0 colours used stands for a full table of 256 entries.
  layout.colourCount = used == 0 ? 256 : used;
  layout.colourTableOffset = kFileHeaderSize + infoSize;
  if (!RangeFits(layout.colourTableOffset, layout.colourCount * 4, size)) return "colour table";
  layout.pixelOffset = ReadLE32(data + 10);
  // Rows are padded to four bytes, so width 5 gives 8 bytes per row.
  layout.rowBytes = (static_cast<size_t>(width) + 3) & ~size_t{3};
  if (!RangeFits(layout.pixelOffset, layout.rowBytes * static_cast<size_t>(layout.height), size)) {
    return "pixel offset";
  }
  return nullptr;
}

}  // namespace

bool ReadBitmapLayout(const uint8_t* data, size_t size, BitmapLayout& layout, std::string& badField) {
  const char* problem = CheckLayout(data, size, layout);
  if (problem) badField = problem;
  return problem == nullptr;
}

bool ReadBitmapFile(const char* fileName, std::string& bytes, BitmapLayout& layout) {
  if (!fileName) return false;
  if (!platform::ReadWholeFile(fileName, bytes, kMaxBitmapFileSize)) {
    ReportUnreadableDataFile(fileName);
    return false;
  }
  std::string badField;
  if (ReadBitmapLayout(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), layout, badField)) return true;
  ReportDamagedDataFile(fileName, "its " + badField + " is wrong");
  return false;
}

uint32_t LoadBitmapPalette(const char* fileName, uint32_t* entries) {
  std::string bytes;
  BitmapLayout layout;
  if (!entries || !ReadBitmapFile(fileName, bytes, layout)) return kErrorFailure;
  const auto* table = reinterpret_cast<const uint8_t*>(bytes.data()) + layout.colourTableOffset;
  // Read little-endian, an entry's blue, green, red and spare bytes become spare<<24 | red<<16 |
  // green<<8 | blue. Only colourCount entries are written; the rest of entries is left as it was.
  for (uint32_t i = 0; i < layout.colourCount; ++i) entries[i] = ReadLE32(table + 4 * i);
  return kNoError;
}
