#include "shell/files/SavedGameChunks.h"

#include <array>
#include <cstring>

#include "Drovane/debug/DebugLog.h"
#include "Drovane/files/RecordFile.h"
#include "shell/files/FileErrors.h"

int32_t ReadCityNameData(RecordFile& file, std::string& name) {
  const auto size = static_cast<size_t>(file.GetChunkDataSize());
  std::array<char, kCityNameChunkMax> bytes{};
  const bool fits = size >= 1 && size <= bytes.size() && file.ReadChunkData(bytes.data(), size);
  const void* zero = fits ? std::memchr(bytes.data(), 0, size) : nullptr;
  const std::string read = zero ? std::string(bytes.data()) : std::string();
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
