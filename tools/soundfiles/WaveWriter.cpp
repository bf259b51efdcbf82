/*
 * Assembles a RIFF WAVE file in memory from sample bytes, a PCM format description, and extra
 * chunks placed before the format chunk or after the data chunk. It can also damage the result in
 * chosen ways. Build writes the RIFF header with a zero size, then the chunks in order, then
 * patches in the real size. After that, the flags in mDamage can shorten the format, drop the data
 * chunk, inflate sizes past the end or cut the data. Save builds the bytes and writes them to a
 * game path.
 */
#include "soundfiles/WaveWriter.h"

#include "enginefiles/ByteWriter.h"
#include "platform/files/FileHandle.h"
#include "platform/files/WholeFile.h"

namespace {

constexpr uint16_t kPcm = 1;
constexpr uint32_t kExtraClaimed = 4096;
constexpr size_t kShortFormatSize = 14;

// Returns where the chunk's size field stands, for damage that rewrites it.
size_t WriteChunk(ByteWriter& out, const std::string& tag, const std::vector<uint8_t>& bytes) {
  out.Text(tag, 4);
  size_t sizeField = out.Size();
  out.U32(static_cast<uint32_t>(bytes.size()));
  out.Bytes(bytes);
  // RIFF chunks start on even offsets, so an odd body gets a pad byte that its size field does not
  // count.
  if (bytes.size() % 2 != 0) out.U8(0);
  return sizeField;
}

}  // namespace

WaveWriter::WaveWriter(uint16_t channels, uint16_t bitsPerSample, uint32_t samplesPerSecond)
    : mChannels(channels), mBitsPerSample(bitsPerSample), mSamplesPerSecond(samplesPerSecond) {}

void WaveWriter::SetSampleBytes(std::vector<uint8_t> bytes) { mSamples = std::move(bytes); }

void WaveWriter::SetSamples16(const std::vector<int16_t>& samples) {
  ByteWriter out;
  for (int16_t sample : samples) out.U16(static_cast<uint16_t>(sample));
  mSamples = out.Result();
}

bool WaveWriter::AddChunkBefore(const std::string& tag, const std::vector<uint8_t>& bytes) {
  return AddChunk(mBefore, tag, bytes);
}

bool WaveWriter::AddChunkAfter(const std::string& tag, const std::vector<uint8_t>& bytes) {
  return AddChunk(mAfter, tag, bytes);
}

bool WaveWriter::AddChunk(std::vector<Chunk>& chunks, const std::string& tag, const std::vector<uint8_t>& bytes) {
  // A tag must be exactly 4 characters, the width of a chunk id; any other length adds nothing and
  // returns false.
  if (tag.size() != 4) return false;
  chunks.push_back({tag, bytes});
  return true;
}

std::vector<uint8_t> WaveWriter::FormatBytes() const {
  // For example, 2 channels of 16 bits give a block align of 4 and, at 44100 Hz, a byte rate of
  // 176400.
  uint16_t blockAlign = static_cast<uint16_t>(mChannels * mBitsPerSample / 8);
  ByteWriter out;
  out.U16(kPcm);
  out.U16(mChannels);
  out.U32(mSamplesPerSecond);
  out.U32(mSamplesPerSecond * blockAlign);
  out.U16(blockAlign);
  out.U16(mBitsPerSample);
  std::vector<uint8_t> bytes = out.Result();
  // The short form keeps 14 of the 16 bytes, dropping the bits-per-sample field.
  if (mDamage & kWaveShortFormat) bytes.resize(kShortFormatSize);
  return bytes;
}

std::vector<uint8_t> WaveWriter::Build() const {
  ByteWriter out;
  out.Text("RIFF", 4);
  out.U32(0);
  out.Text("WAVE", 4);
  for (const Chunk& chunk : mBefore) WriteChunk(out, chunk.tag, chunk.bytes);
  WriteChunk(out, "fmt ", FormatBytes());
  size_t dataSizeField = 0;
  size_t dataEnd = 0;
  if (!(mDamage & kWaveNoData)) {
    dataSizeField = WriteChunk(out, "data", mSamples);
    // dataEnd is just past the samples, that is, past the 4-byte size field and the body. The pad
    // byte of an odd body lies beyond it.
    dataEnd = dataSizeField + 4 + mSamples.size();
  }
  for (const Chunk& chunk : mAfter) WriteChunk(out, chunk.tag, chunk.bytes);
  // The RIFF size counts everything after its first 8 bytes, which are "RIFF" and the size itself.
  out.PatchU32(4, out.Size() - 8);

  // When the data chunk is written, its size field follows the 12-byte header, so it is never 0; a
  // 0 therefore means there is no data chunk.
  if (dataSizeField && (mDamage & kWaveSizesPastEnd)) {
    out.PatchU32(4, out.Size() - 8 + kExtraClaimed);
    out.PatchU32(dataSizeField, static_cast<uint32_t>(mSamples.size()) + kExtraClaimed);
  }
  std::vector<uint8_t> bytes = out.Result();
  // Cutting keeps the first half of the samples: with 100 sample bytes the file ends 50 bytes
  // before dataEnd, which also drops the pad and any chunks after the data.
  if (dataSizeField && (mDamage & kWaveCutData)) bytes.resize(dataEnd - mSamples.size() / 2);
  return bytes;
}

bool WaveWriter::Save(const std::string& gamePath) const {
  std::vector<uint8_t> bytes = Build();
  return platform::SaveWholeFile(gamePath, bytes.data(), bytes.size(), platform::kPermissionReadableByAll);
}
