/*
 * Reads and writes the chunked record-file format over a BinaryFile handle. For reading, it keeps
 * a cursor made of chunk offset, tag, length and index. FirstChunk and NextChunk move that cursor,
 * and ReadChunkHeader checks each header against the bytes left in the file; a bad header sets
 * mError, after which CanWalk stops all walking. For writing, the order is WriteHeader, any number
 * of WriteChunk calls, then FinishWrite, which Close or Flush call to patch the length at offset
 * 20. Every failed write sets mWriteFailed, and Close then refuses to replace the old file.
 */
#include "Drovane/files/RecordFile.h"

#include <algorithm>
#include <cstring>

#include "platform/files/ByteOrder.h"
#include "platform/files/FileHandle.h"
#include "platform/files/WholeFile.h"

using platform::ReadLE32;
using platform::WriteLE32;

RecordFile::RecordFile() {
  mCloseOnDestroy = false;
}

RecordFile::RecordFile(const char* name) : BinaryFile(name) {}

RecordFile::~RecordFile() {
  // Calls Close rather than just closing the handle, so a file still being written is finished and
  // committed on destruction.
  if (IsOpen()) RecordFile::Close();
}

bool RecordFile::ReadAt(int64_t offset, void* buffer, size_t size) {
  bool ok = platform::SeekFile(mHandle, offset, 0) == offset &&
            platform::ReadFile(mHandle, buffer, size) == static_cast<int64_t>(size);
  // Seeks back to the current chunk whatever the outcome, so these random reads never move the
  // walking position.
  platform::SeekFile(mHandle, mChunkOffset, 0);
  return ok;
}

bool RecordFile::Write(const void* data, size_t size) {
  if (platform::WriteFile(mHandle, data, size) == static_cast<int64_t>(size)) return true;
  // A short or failed write is remembered in mWriteFailed, which Close, Flush and CommitNewFile
  // all consult.
  mWriteFailed = true;
  return false;
}

int RecordFile::OpenForRead() {
  if (IsOpen() || !Exists()) return 0;
  if (!Open(nullptr, kModeReadDenyWrite, kPermissionReadWrite, false)) return 0;
  mMode = kReading;
  // A file too short for the 28-byte header is closed again. The header fields are not checked
  // here; callers such as IsResourceFile check them.
  if (!ReadHeader()) {
    BinaryFile::Close();
    return 0;
  }
  FirstChunk();
  return 1;
}

int RecordFile::OpenForWrite(uint32_t creator, uint32_t fileType, uint32_t typeVersion, int permission) {
  if (IsOpen() || mName.empty()) return 0;
  // New content goes to a temporary sibling, so the existing file is untouched until Close
  // commits.
  std::string temporary = platform::TemporarySibling(mName);
  mHandle = platform::OpenFile(temporary,
                               platform::kFileReadWrite | platform::kFileCreate | platform::kFileTruncate,
                               permission);
  if (!IsOpen()) return 0;
  mTemporaryName = temporary;
  mMode = kWriting;
  mWriteFailed = false;
  // The header written here carries a length of 28; FinishWrite overwrites it with the real
  // length.
  WriteHeader(creator, fileType, typeVersion);
  FirstChunk();
  return 1;
}

int RecordFile::OpenForAppend() {
  if (IsOpen()) return 0;
  if (!Open(nullptr, kModeReadWrite, kPermissionReadWrite, true)) return 0;
  mMode = kWriting;
  mWriteFailed = false;
  // An existing file whose header reads with the right magic keeps that header. Otherwise a header
  // with creator, type and version 1 is written at offset 0.
  if (!ReadHeader() || mHeader.magic != kMagic) WriteHeader(1, 1, 1);
  platform::SeekFile(mHandle, 0, 2);
  return 1;
}

int RecordFile::Close() {
  if (!IsOpen()) return 0;
  // An unfinished write is finished first, so the header length is correct before the file is
  // committed or closed.
  if (mMode == kWriting && !mFinished) FinishWrite();
  // A temporary name means the file came from OpenForWrite; the commit takes over the handle, and
  // its result is Close's result.
  if (!mTemporaryName.empty()) return CommitNewFile();
  // For a read or append file, Close also fails when any earlier write failed.
  bool ok = mMode != kWriting || !mWriteFailed;
  return BinaryFile::Close() && ok;
}

int RecordFile::Flush() {
  if (!IsOpen() || mMode != kWriting) return 0;
  if (!mFinished) FinishWrite();
  // The bytes of the temporary file reach the disk, but the file is not renamed. mFinished stops
  // Close from finishing a second time.
  if (!mWriteFailed && !platform::FlushFile(mHandle)) mWriteFailed = true;
  return !mWriteFailed;
}

int RecordFile::Abandon() {
  if (!IsOpen()) return 0;
  // Without a temporary file there is nothing to back out: the file is closed and 0 returned.
  if (mTemporaryName.empty()) {
    BinaryFile::Close();
    return 0;
  }
  platform::CloseFile(mHandle);
  mHandle = -1;
  const bool removed = platform::RemoveFile(mTemporaryName);
  mTemporaryName.clear();
  mMode = kNotOpened;
  return removed;
}

int RecordFile::CommitNewFile() {
  // The handle and temporary name are taken out before the commit, so this object counts as closed
  // whatever the commit does. The commit is told whether every write succeeded.
  int handle = mHandle;
  mHandle = -1;
  std::string temporary = std::move(mTemporaryName);
  mTemporaryName.clear();
  return platform::CommitTemporarySibling(handle, !mWriteFailed, temporary, mName);
}

int32_t RecordFile::GetChunkDataSize() const {
  // The length includes the 8-byte chunk header, so a chunk of length 20 holds 12 data bytes.
  return HasChunk() ? mChunkLength - kChunkHeaderSize : 0;
}

int RecordFile::IsComplete() {
  if (!IsOpen() && !OpenForRead()) return 0;
  // A file opened here is left open.
  return platform::FileLength(mHandle) == static_cast<int64_t>(mHeader.fileLength);
}

int RecordFile::ReadHeader() {
  if (!IsOpen()) return 0;
  uint8_t bytes[kHeaderSize];
  // Reads the 28 header bytes from offset 0; the seven fields follow at 4-byte steps,
  // little-endian.
  bool ok = platform::SeekFile(mHandle, 0, 0) == 0 &&
            platform::ReadFile(mHandle, bytes, sizeof bytes) == kHeaderSize;
  if (!ok) return 0;
  mHeader.magic = ReadLE32(bytes);
  mHeader.formatVersion = ReadLE32(bytes + 4);
  mHeader.creator = ReadLE32(bytes + 8);
  mHeader.fileType = ReadLE32(bytes + 12);
  mHeader.typeVersion = ReadLE32(bytes + 16);
  mHeader.fileLength = ReadLE32(bytes + 20);
  mHeader.reserved = ReadLE32(bytes + 24);
  return 1;
}

int RecordFile::ReadChunkHeader() {
  // The current chunk is cleared first, so any failure leaves HasChunk false and stepping or
  // reading refuses.
  mChunkTag = 0;
  mChunkLength = 0;
  if (!CanWalk()) return 0;
  // Example: in a 100-byte file, a chunk at offset 92 leaves 8 bytes and its header fits; a chunk
  // at offset 96 leaves 4 bytes and sets the error.
  int64_t left = platform::FileLength(mHandle) - mChunkOffset;
  if (left <= 0) return 0;  // the normal end of the chunks
  if (left < kChunkHeaderSize) {
    mError = true;  // a header cut short
    return 0;
  }
  uint8_t bytes[kChunkHeaderSize];
  if (!ReadAt(mChunkOffset, bytes, sizeof bytes)) return 0;
  auto length = static_cast<int32_t>(ReadLE32(bytes + 4));
  // The length must cover its own header without passing the end. With 40 bytes left, a length of
  // 4 or 41 sets the error while 40 is taken as the last chunk. A word of 0x80000000 or more turns
  // negative in the cast and fails the first test.
  if (length < kChunkHeaderSize || length > left) {
    mError = true;
    return 0;
  }
  mChunkTag = ReadLE32(bytes);
  mChunkLength = length;
  return 1;
}

namespace {

// Reads one header field through a pointer to member. A closed file is opened, read and closed
// again; the header stays in mHeader afterwards.
template <typename Field>
uint32_t ReadHeaderField(RecordFile& file, const RecordFileHeader& header, Field field) {
  if (file.IsOpen()) return header.*field;
  if (!file.OpenForRead()) return 0;
  uint32_t value = header.*field;
  file.Close();
  return value;
}

}  // namespace

uint32_t RecordFile::GetCreator() {
  return ReadHeaderField(*this, mHeader, &RecordFileHeader::creator);
}

uint32_t RecordFile::GetFileType() {
  return ReadHeaderField(*this, mHeader, &RecordFileHeader::fileType);
}

uint32_t RecordFile::GetTypeVersion() {
  return ReadHeaderField(*this, mHeader, &RecordFileHeader::typeVersion);
}

int RecordFile::ReadChunkRecord(void* record, size_t size) {
  // size counts the 8-byte prefix. Tag and length are copied in host byte order by memcpy, not
  // converted to little-endian.
  if (size < kChunkHeaderSize || !record || !CanWalk() || !HasChunk()) return 0;
  auto* bytes = static_cast<uint8_t*>(record);
  std::memcpy(bytes, &mChunkTag, sizeof mChunkTag);
  std::memcpy(bytes + 4, &mChunkLength, sizeof mChunkLength);
  // Copies the smaller of the room after the prefix and the chunk's data: size 20 with 30 data
  // bytes copies 12.
  size_t n = std::min(size - kChunkHeaderSize, static_cast<size_t>(GetChunkDataSize()));
  // With no data or no room left, the call succeeds once the prefix is filled.
  return n == 0 || ReadAt(mChunkOffset + kChunkHeaderSize, bytes + kChunkHeaderSize, n);
}

int RecordFile::ReadChunkData(void* buffer, size_t size) {
  if (!buffer || !CanWalk() || !HasChunk()) return 0;
  size_t n = std::min(size, static_cast<size_t>(GetChunkDataSize()));
  // Unlike ReadChunkRecord, zero bytes to read returns 0, so an empty chunk always reads as a
  // failure here.
  return n > 0 && ReadAt(mChunkOffset + kChunkHeaderSize, buffer, n);
}

int RecordFile::FirstChunk() {
  if (!CanWalk()) return 0;
  // The first chunk starts right after the 28-byte header. ReadChunkHeader's result is ignored, so
  // this returns 1 even for a file with no chunks; callers check HasChunk or GetChunkLength.
  mChunkOffset = kHeaderSize;
  mChunkIndex = 0;
  platform::SeekFile(mHandle, mChunkOffset, 0);
  ReadChunkHeader();
  return 1;
}

int RecordFile::NextChunk() {
  if (!CanWalk()) return 0;
  int64_t old = mChunkOffset;
  // With no current chunk, either at the end or after a rejected header, there is no length to
  // step by.
  if (!HasChunk()) return 0;
  // Example: a chunk at offset 28 with length 20 leads to the next chunk at offset 48.
  int64_t next = old + mChunkLength;
  if (platform::SeekFile(mHandle, next, 0) != next) {
    platform::SeekFile(mHandle, old, 0);
    return 0;
  }
  mChunkOffset = next;
  if (ReadChunkHeader()) {
    ++mChunkIndex;
    return 1;
  }
  // The chunk offset stays past the end, so a further step fails the same way.
  platform::SeekFile(mHandle, old, 0);
  return 0;
}

uint32_t RecordFile::PreviousChunk() {
  // Chunk lengths only chain forwards, so the walk restarts from the first chunk; at index 0 it
  // stays at 0.
  GoToChunk(mChunkIndex > 0 ? mChunkIndex - 1 : 0);
  return mChunkIndex;
}

int RecordFile::GoToChunk(uint32_t n) {
  if (!FirstChunk()) return 0;
  // Once a step passes the last chunk there is no current chunk, and every further step fails
  // without moving.
  for (uint32_t i = 0; i < n; ++i) NextChunk();
  return 1;
}

int RecordFile::FindChunk(uint32_t tag) {
  if (!FirstChunk()) return 0;
  // The first chunk is tested here because FindNextChunk starts after the current one.
  if (HasChunk() && mChunkTag == tag) return 1;
  return FindNextChunk(tag);
}

int RecordFile::FindNextChunk(uint32_t tag) {
  // Without a match, the cursor is left past the last chunk with no current chunk.
  while (NextChunk())
    if (mChunkTag == tag) return 1;
  return 0;
}

uint32_t RecordFile::CountChunks() {
  bool opened = false;
  if (!IsOpen()) {
    if (!OpenForRead()) return 0;
    opened = true;
  }
  uint32_t count = 0;
  if (FirstChunk() && HasChunk()) {
    // The count starts at 1 for the first chunk. After a bad header it counts only the chunks
    // before it. The cursor is put back on the first chunk afterwards.
    for (count = 1; NextChunk();) ++count;
    FirstChunk();
  }
  // Only a file opened by this call is closed again.
  if (opened) Close();
  return count;
}

int RecordFile::WriteChunkRecord(void* record, size_t dataSize) {
  // The length is stored into the caller's record in host order, while WriteChunk then writes tag
  // and length little-endian.
  if (mMode != kWriting || !IsOpen() || !record || dataSize > kMaxChunkData) return 0;
  auto* bytes = static_cast<uint8_t*>(record);
  auto length = static_cast<int32_t>(dataSize + kChunkHeaderSize);
  std::memcpy(bytes + 4, &length, sizeof length);
  uint32_t tag;
  std::memcpy(&tag, bytes, sizeof tag);
  return WriteChunk(tag, bytes + kChunkHeaderSize, dataSize);
}

int RecordFile::WriteChunk(uint32_t tag, const void* data, size_t size) {
  // kMaxChunkData keeps size + 8 within a signed 32-bit length. data may be null only when size is
  // 0.
  if (mMode != kWriting || !IsOpen() || size > kMaxChunkData || (size > 0 && !data)) return 0;
  // Any new chunk clears mFinished, so Close rewrites the length field afterwards.
  mFinished = false;
  uint8_t header[kChunkHeaderSize];
  WriteLE32(header, tag);
  WriteLE32(header + 4, static_cast<uint32_t>(size + kChunkHeaderSize));
  return Write(header, sizeof header) && Write(data, size);
}

int RecordFile::WriteHeader(uint32_t creator, uint32_t fileType, uint32_t typeVersion) {
  if (mMode != kWriting || !IsOpen()) return 0;
  mHeader = {kMagic, kFormatVersion, creator, fileType, typeVersion, kHeaderSize, 1};
  mFinished = false;
  uint8_t bytes[kHeaderSize];
  const uint32_t fields[] = {mHeader.magic,       mHeader.formatVersion, mHeader.creator,
                             mHeader.fileType,    mHeader.typeVersion,   mHeader.fileLength,
                             mHeader.reserved};
  for (size_t i = 0; i < 7; ++i) WriteLE32(bytes + 4 * i, fields[i]);
  // The header always goes to offset 0, including in a file opened for appending.
  if (platform::SeekFile(mHandle, 0, 0) != 0) {
    mWriteFailed = true;
    return 0;
  }
  return Write(bytes, sizeof bytes);
}

int RecordFile::FinishWrite() {
  if (mMode != kWriting || !IsOpen()) return 0;
  // The current position counts as the end of the data. Anything after it is cut off, and the
  // position must fit the 32-bit length field.
  int64_t end = platform::SeekFile(mHandle, 0, 1);
  bool ok = end >= kHeaderSize && end <= 0xFFFFFFFF && platform::TruncateFile(mHandle, end);
  if (ok) {
    uint8_t length[4];
    WriteLE32(length, static_cast<uint32_t>(end));
    // The length is the sixth header word, at offset 20.
    ok = platform::SeekFile(mHandle, 20, 0) == 20 && Write(length, sizeof length);
  }
  // mFinished is set even on failure, so Close does not retry; the failure stays recorded in
  // mWriteFailed.
  mFinished = true;
  // Moves back to the end so that later chunks follow the data.
  platform::SeekFile(mHandle, 0, 2);
  if (!ok) mWriteFailed = true;
  return ok;
}

int ReadTaggedChunk(RecordFile& file, uint32_t tag, void* buffer, size_t size) {
  file.FirstChunk();
  if (!file.FindNextChunk(tag)) return 0;
  return file.ReadChunkData(buffer, size);
}

int ReadNextTaggedChunk(RecordFile& file, uint32_t tag, void* buffer, size_t size) {
  if (!file.FindNextChunk(tag)) return 0;
  return file.ReadChunkData(buffer, size);
}

int WriteTaggedChunk(RecordFile& file, uint32_t tag, const void* data, size_t size) {
  return file.WriteChunk(tag, data, size);
}
