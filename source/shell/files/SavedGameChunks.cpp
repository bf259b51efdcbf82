/*
 * Reads two of a saved game's own chunks: the city file's name and the city's byte sum.
 * ReadCityNameData reads whatever chunk is current, so ReadCityNameChunk calls FindChunk first.
 * Both readers return file-error codes.
 */
#include "shell/files/SavedGameChunks.h"

#include <array>
#include <cstring>

#include "Drovane/debug/DebugLog.h"
#include "Drovane/files/RecordFile.h"
#include "platform/files/ByteOrder.h"
#include "shell/files/FileErrors.h"

int32_t ReadCityNameData(RecordFile& file, std::string& name) {
  const auto size = static_cast<size_t>(file.GetChunkDataSize());
  std::array<char, kCityNameChunkMax> bytes{};
  // A size of 0 or over 260 is refused before anything is read, so the read cannot run past the
  // buffer.
  const bool fits = size >= 1 && size <= bytes.size() && file.ReadChunkData(bytes.data(), size);
  const void* zero = fits ? std::memchr(bytes.data(), 0, size) : nullptr;
  // The string stops at the first zero. For example, 9 bytes "CITY.mv2" plus a zero give
  // "CITY.mv2", and any bytes after the zero are ignored.
  const std::string read = zero ? std::string(bytes.data()) : std::string();
  // The name must be a bare file name, because callers join it to the saved game's own folder.
  if (!zero || read.empty() || read.find_first_of("\\/") != std::string::npos) {
    DebugPrintf("A saved game's city name (%zu bytes) is not a file name.\n", size);
    return kFileErrorBadData;
  }
  name = read;
  return kFileErrorNone;
}

int32_t ReadCityNameChunk(RecordFile& file, std::string& name) {
  if (!file.FindChunk(kCityNameTag)) return kFileErrorIncomplete;
  return ReadCityNameData(file, name);
}

int32_t ReadCitySumChunk(RecordFile& file, uint32_t& sum) {
  // Zeroed first, so a missing chunk and a bad one both leave 0.
  sum = 0;
  if (!file.FindChunk(kCitySumTag)) return kFileErrorNone;
  uint8_t bytes[4];
  if (file.GetChunkDataSize() != sizeof bytes || !file.ReadChunkData(bytes, sizeof bytes)) {
    DebugPrintf("A saved game's city sum is not 4 bytes.\n");
    return kFileErrorBadData;
  }
  sum = platform::ReadLE32(bytes);
  return kFileErrorNone;
}
