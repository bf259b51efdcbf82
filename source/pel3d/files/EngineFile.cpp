/*
 * Wraps a platform file handle for reading: the constructor opens it and the destructor closes it,
 * so the file is closed on every return path of its user. Read and Seek succeed only when the full
 * size was read or the exact offset was reached.
 */
#include "pel3d/files/EngineFile.h"

#include "platform/files/FileHandle.h"

EngineFile::EngineFile(const std::string& path) : mHandle(platform::OpenFile(path, platform::kFileRead)) {}

EngineFile::~EngineFile() {
  // A negative handle means the open failed, so there is nothing to close.
  if (mHandle >= 0) platform::CloseFile(mHandle);
}

int64_t EngineFile::Length() const { return platform::FileLength(mHandle); }

bool EngineFile::Read(void* destination, uint64_t size) {
  return platform::ReadFile(mHandle, destination, size) == static_cast<int64_t>(size);
}

bool EngineFile::Seek(uint64_t offset) {
  return platform::SeekFile(mHandle, static_cast<int64_t>(offset), 0) == static_cast<int64_t>(offset);
}
