/*
 * Builds a whole city file in memory and saves it in one call. The file is the header followed by
 * every chunk of the table in order, taken from a heap copy of the arrays whose MISC words are the
 * collected ones.
 */
#include <memory>
#include <vector>

#include "Drovane/files/FourCharCode.h"
#include "game/city/ByteRunCoding.h"
#include "game/city/CityArrays.h"
#include "game/city/CityChunks.h"
#include "game/city/CityFile.h"
#include "game/city/CityMiscWords.h"
#include "platform/files/BigEndian.h"
#include "platform/files/WholeFile.h"

namespace {

void AppendBE32(std::vector<uint8_t>& bytes, uint32_t value) {
  uint8_t field[4];
  platform::WriteBE32(field, value);
  bytes.insert(bytes.end(), field, field + 4);
}

void AppendChunk(std::vector<uint8_t>& file, const CityArrays& city, const CityChunk& chunk) {
  uint8_t decoded[kLargestCityChunk];
  LoadCityChunk(city, chunk, decoded);
  // For a run-coded chunk the length written is that of the coded bytes, not chunk.size.
  std::vector<uint8_t> data = chunk.runCoded ? EncodeByteRuns(decoded, chunk.size)
                                             : std::vector<uint8_t>(decoded, decoded + chunk.size);
  AppendBE32(file, chunk.tag);
  AppendBE32(file, static_cast<uint32_t>(data.size()));
  file.insert(file.end(), data.begin(), data.end());
}

std::vector<uint8_t> CityFileBytes(const CityArrays& city) {
  auto written = std::make_unique<CityArrays>(city);
  CollectMiscWords(city, written->MiscInfo);
  std::vector<uint8_t> file;
  AppendBE32(file, FourCC("FORM"));
  // The FORM length is unknown until every chunk is appended, so it starts as 0 and is patched
  // below.
  AppendBE32(file, 0);
  AppendBE32(file, FourCC("MVDH"));
  for (const CityChunk& chunk : CityChunks()) AppendChunk(file, *written, chunk);
  // The length excludes the FORM tag and its own field but counts MVDH, matching the reader's
  // check that the length plus 8 fits the file.
  platform::WriteBE32(file.data() + 4, static_cast<uint32_t>(file.size() - 8));
  return file;
}

}  // namespace

bool CityFileWrite(const std::string& path, const CityArrays& city, int permission) {
  std::vector<uint8_t> file = CityFileBytes(city);
  return platform::SaveWholeFile(path, file.data(), file.size(), permission);
}
