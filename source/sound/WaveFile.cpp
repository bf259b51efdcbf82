/*
 * Reads RIFF WAVE files through the platform RIFF reader. OpenWaveFile descends into the outer
 * chunk, checks the WAVE form, parses "fmt " and ascends out of it. SeekWaveData then seeks back
 * to the RIFF data and finds "data", checking the size its header announces against the file's
 * length. ReadWaveData reads portions and counts the chunk's size down. Every step returns kWaveOk
 * or an error code, which ReportWaveFault turns into a message.
 */
#include "sound/WaveFile.h"

#include "Drovane/files/DataSetFault.h"
#include "platform/files/ByteOrder.h"

using platform::RiffChunk;
using platform::RiffFile;
using platform::RiffId;

namespace {

// The PCM fields take 16 bytes; formats that carry the 2-byte extra count need 18.
constexpr uint32_t kFormatBytes = 16;
constexpr uint32_t kFormatWithExtraBytes = 18;

// Little-endian fields at offsets 0, 2, 4, 8, 12 and 14.
WaveFormat ParseFormat(const uint8_t* bytes) {
  WaveFormat format;
  format.formatTag = platform::ReadLE16(bytes);
  format.channels = platform::ReadLE16(bytes + 2);
  format.samplesPerSecond = platform::ReadLE32(bytes + 4);
  format.averageBytesPerSecond = platform::ReadLE32(bytes + 8);
  format.blockAlign = platform::ReadLE16(bytes + 12);
  format.bitsPerSample = platform::ReadLE16(bytes + 14);
  return format;
}

// Reads the "fmt " chunk the file stands in; the extra count only for formats other than PCM.
uint32_t ReadFormat(RiffFile& file, const RiffChunk& formatChunk, WaveFormat& format) {
  uint8_t bytes[kFormatBytes];
  if (file.Read(bytes, kFormatBytes) != kFormatBytes) return kWaveBadFormat;
  WaveFormat read = ParseFormat(bytes);
  if (read.formatTag != platform::kWaveFormatPcm) {
    uint8_t extra[2];
    // A non-PCM chunk of only 16 bytes cannot hold the extra count and fails.
    if (formatChunk.size < kFormatWithExtraBytes || file.Read(extra, 2) != 2) return kWaveBadFormat;
    read.extraSize = platform::ReadLE16(extra);
  }
  // The caller's format is written only on success.
  format = read;
  return kWaveOk;
}

uint32_t DescendFormat(RiffFile& file, WaveFormat& format, RiffChunk& riffChunk) {
  uint32_t result = file.Descend(riffChunk, nullptr, 0);
  if (result != kWaveOk) return result;
  if (riffChunk.id != RiffId("RIFF") || riffChunk.formType != RiffId("WAVE")) return kWaveNotWave;
  RiffChunk formatChunk;
  formatChunk.id = RiffId("fmt ");
  result = file.Descend(formatChunk, &riffChunk, platform::kRiffFindChunk);
  if (result != kWaveOk) return result;
  // A format chunk shorter than the 16 PCM bytes is rejected.
  if (formatChunk.size < kFormatBytes) return kWaveNotWave;
  result = ReadFormat(file, formatChunk, format);
  if (result != kWaveOk) return result;
  // Leaves the reader standing after the format chunk.
  return file.Ascend(formatChunk);
}

// The size the chunk's header announces: the reader cuts it to what the file holds.
bool AnnouncedSize(RiffFile& file, const RiffChunk& chunk, uint32_t& size) {
  uint8_t bytes[4];
  // The four bytes just before the data offset are the chunk's size field; an offset under 4 would
  // seek before the file's start.
  if (chunk.dataOffset < 4 || file.Seek(chunk.dataOffset - 4, 0) < 0 || file.Read(bytes, 4) != 4) return false;
  size = platform::ReadLE32(bytes);
  // Seeks back so the file stands at the first sample byte again.
  return file.Seek(chunk.dataOffset, 0) >= 0;
}

}  // namespace

uint32_t OpenWaveFile(const std::string& fileName, WaveFileHandle& file, WaveFormat& format, RiffChunk& riffChunk) {
  file = RiffFile::Open(fileName);
  if (!file) return kWaveCannotOpen;
  uint32_t result = DescendFormat(*file, format, riffChunk);
  if (result != kWaveOk) file.reset();
  return result;
}

uint32_t SeekWaveData(RiffFile& file, RiffChunk& dataChunk, const RiffChunk& riffChunk) {
  // The +4 skips the RIFF data's four-byte form type, so the search starts at the first sub-chunk;
  // calling this again rewinds a stream.
  if (file.Seek(static_cast<int64_t>(riffChunk.dataOffset) + 4, 0) < 0) return platform::kRiffCannotSeek;
  RiffChunk found;
  found.id = RiffId("data");
  uint32_t result = file.Descend(found, &riffChunk, platform::kRiffFindChunk);
  if (result != kWaveOk) return result;
  uint32_t announced = 0;
  if (!AnnouncedSize(file, found, announced)) return platform::kRiffCannotRead;
  // The sum is taken in 64 bits so it cannot wrap. For example, offset 44 plus 1000 announced
  // against a 500-byte file gives 1044 > 500, which is truncated.
  if (static_cast<uint64_t>(found.dataOffset) + announced > file.Size()) return kWaveTruncated;
  // dataChunk is left unchanged on any failure.
  dataChunk = found;
  return kWaveOk;
}

uint32_t ReadWaveData(RiffFile& file, uint32_t count, uint8_t* destination, RiffChunk& dataChunk,
                      uint32_t& bytesRead) {
  bytesRead = 0;
  // For example, asking for 4096 with 1000 left reads 1000 and leaves the size at 0; the next call
  // returns kWaveOk with nothing read.
  uint32_t wanted = count < dataChunk.size ? count : dataChunk.size;
  if (wanted == 0) return kWaveOk;
  int64_t read = file.Read(destination, wanted);
  if (read < 0) return platform::kRiffCannotRead;
  // A short read leaves the chunk's size unreduced.
  if (read < wanted) return kWaveTruncated;
  dataChunk.size -= wanted;
  bytesRead = wanted;
  return kWaveOk;
}

uint32_t ReportWaveFault(const std::string& fileName, uint32_t result) {
  switch (result) {
    case kWaveOk: break;
    case kWaveCannotOpen: ReportUnreadableDataFile(fileName); break;
    case kWaveNotWave: ReportDamagedDataFile(fileName, "it is not a WAVE file"); break;
    case kWaveBadFormat: ReportDamagedDataFile(fileName, "its format chunk is wrong"); break;
    case kWaveTruncated: ReportDamagedDataFile(fileName, "its samples are cut short"); break;
    // Any code not listed here is the RIFF reader's own.
    default: ReportDamagedDataFile(fileName, "its chunks run past its end"); break;
  }
  return result;
}

uint32_t CloseWaveFile(WaveFileHandle& file) {
  file.reset();
  return kWaveOk;
}
