/*
 * Builds an 8-bit display palette from a RIFF palette file. ReadPaletteBytes reads at most the
 * first kPaletteFileSize bytes, ParsePaletteFile checks the header and copies the entries, and
 * LoadPaletteFile falls back to the 3-3-2 cube whenever reading or parsing fails. It then asks the
 * display object lpDD for the palette, so only a missing display object or a failed CreatePalette
 * gives null.
 */
#include "Drovane/graphics/PaletteFile.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "Drovane/debug/DebugLog.h"
#include "Drovane/graphics/DirectDrawObject.h"
#include "platform/files/ByteOrder.h"
#include "platform/files/FileHandle.h"

using platform::PaletteEntry;

namespace {

// Entries follow the "RIFF", "PAL " and "data" tags, two size fields that are not checked, the
// version at 20 and the count at 22.
constexpr size_t kEntriesOffset = 24;
constexpr uint16_t kPaletteVersion = 0x0300;

bool HasTag(const uint8_t* data, size_t offset, const char* tag) { return std::memcmp(data + offset, tag, 4) == 0; }

// Up to the first kPaletteFileSize bytes of the file; empty when it does not open.
std::string ReadPaletteBytes(const char* fileName) {
  std::string bytes;
  if (!fileName) return bytes;
  const int handle = platform::OpenFile(fileName, platform::kFileRead);
  if (handle < 0) return bytes;
  bytes.resize(kPaletteFileSize);
  const int64_t read = platform::ReadFile(handle, bytes.data(), bytes.size());
  platform::CloseFile(handle);
  // A read count of 0 or less leaves the string empty, so parsing fails on its size and the cube
  // is used.
  bytes.resize(read > 0 ? static_cast<size_t>(read) : 0);
  return bytes;
}

}  // namespace

bool ParsePaletteFile(const uint8_t* data, size_t size, PaletteEntries& entries) {
  if (!data || size < kEntriesOffset) return false;
  if (!HasTag(data, 0, "RIFF") || !HasTag(data, 8, "PAL ") || !HasTag(data, 12, "data")) return false;
  const uint16_t count = platform::ReadLE16(data + 22);
  if (platform::ReadLE16(data + 20) != kPaletteVersion || count < 1 || count > 256) return false;
  // Only entries that are really in the bytes are copied, and no more than the count: 100 bytes
  // with a count of 256 give (100 - 24) / 4 = 19 entries.
  const size_t present = std::min<size_t>(count, (std::min(size, kPaletteFileSize) - kEntriesOffset) / 4);
  entries.fill(PaletteEntry{});
  for (size_t i = 0; i < present; ++i) {
    const uint8_t* entry = data + kEntriesOffset + 4 * i;
    entries[i] = {entry[0], entry[1], entry[2], entry[3]};
  }
  return true;
}

PaletteEntries DefaultPalette332() {
  PaletteEntries entries;
  for (int i = 0; i < 256; ++i) {
    // Index bits 7-5 give red and bits 4-2 give green, each scaled from 0-7 to 0-255; bits 1-0
    // give blue, scaled from 0-3. For example, 227 (binary 11100011) gives 255, 0, 255.
    entries[i] = {static_cast<uint8_t>(((i >> 5) & 7) * 255 / 7), static_cast<uint8_t>(((i >> 2) & 7) * 255 / 7),
                  static_cast<uint8_t>((i & 3) * 255 / 3), 0};
  }
  return entries;
}

platform::DisplayPalette* LoadPaletteFile(const char* fileName) {
  const std::string bytes = ReadPaletteBytes(fileName);
  PaletteEntries entries;
  if (!ParsePaletteFile(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), entries)) {
    DebugPrintf("Can't open palette file, using default 332.");
    entries = DefaultPalette332();
  }
  platform::DisplayPalette* palette = nullptr;
  if (!lpDD || lpDD->CreatePalette(platform::kPalette8Bit, entries.data(), &palette) != platform::kResultOk) {
    return nullptr;
  }
  return palette;
}
