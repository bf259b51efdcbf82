/*
 * Wraps a run-time file handle in which -1 means closed. Open and Create check the name first,
 * then ask Exists before touching the file, and each stores the handle it gets. The destructor
 * closes an open file unless mCloseOnDestroy is cleared. FileByteSum reads a file through the
 * class.
 */
#include "Drovane/files/BinaryFile.h"

#include <cstring>
#include <vector>

#include "Drovane/debug/DebugLog.h"
#include "platform/files/FileHandle.h"
#include "platform/files/FilePath.h"

namespace {

// The mode word's bits that the platform's open takes as they are.
constexpr uint16_t kPassedModeBits = 0x3 | 0x8 | 0x200 | 0x400;

}  // namespace

BinaryFile::BinaryFile(const char* name) {
  if (name && NameFits(name)) mName = name;
}

BinaryFile::~BinaryFile() {
  // The qualified call runs this class's Close even when a derived class overrides it, because the
  // derived part is already gone by this point.
  if (mCloseOnDestroy && IsOpen()) BinaryFile::Close();
}

bool BinaryFile::NameFits(const char* name) {
  if (std::strlen(name) < platform::kMaxPath) return true;
  DebugPrintf("File name too long: %.60s...\n", name);
  return false;
}

int BinaryFile::Open(const char* name, uint16_t mode, int permission, bool create) {
  // An open file keeps its handle and its name; the name argument is ignored.
  if (IsOpen()) return 1;
  if (name) {
    if (!name[0] || !NameFits(name)) return 0;
    mName = name;
  }
  if (mName.empty()) return 0;
  // A missing file is made through Create with the stored name, so it opens for reading and
  // writing whatever mode was asked.
  if (!Exists()) return create ? Create(nullptr, permission) : 0;
  mHandle = platform::OpenFile(mName, mode & kPassedModeBits, permission);
  return IsOpen();
}

int BinaryFile::Create(const char* name, int permission) {
  if (IsOpen()) return 0;
  if (name) {
    if (!name[0] || !NameFits(name)) return 0;
    mName = name;
  }
  if (mName.empty() || Exists()) return 0;
  mHandle = platform::OpenFile(mName,
                               platform::kFileReadWrite | platform::kFileCreate |
                                   platform::kFileTruncate | platform::kFileExclusive,
                               permission);
  return IsOpen();
}

int BinaryFile::Close() {
  if (!IsOpen()) return 0;
  int result = platform::CloseFile(mHandle);
  // The handle is dropped even when closing fails, so the object counts as closed; the result is 1
  // only when the platform returned 0.
  mHandle = -1;
  return result == 0;
}

int64_t BinaryFile::GetLength() {
  if (IsOpen()) return platform::FileLength(mHandle);
  // The temporary open is closed again, so the object ends closed, as it started.
  if (!Open(nullptr, kModeRead, kPermissionReadWrite, false)) return -1;
  int64_t length = platform::FileLength(mHandle);
  Close();
  return length;
}

int BinaryFile::Exists(const char* name) const {
  const std::string path = name ? std::string(name) : mName;
  // An over-long path simply counts as not existing; unlike NameFits, it writes no debug line.
  return !path.empty() && path.size() < platform::kMaxPath && platform::RegularFileExists(path);
}

int BinaryFile::SetName(const char* name) {
  if (IsOpen()) return 0;
  // A name that does not fit leaves none, so a later open fails instead of finding the
  // file named before.
  if (name) mName = NameFits(name) ? name : "";
  return 1;
}

uint32_t FileByteSum(const char* name) {
  BinaryFile file(name);
  if (!file.Open(nullptr, BinaryFile::kModeRead, BinaryFile::kPermissionReadWrite, false)) return 0;
  std::vector<uint8_t> buffer(32000);
  uint32_t sum = 0;
  for (;;) {
    int64_t got = platform::ReadFile(file.GetHandle(), buffer.data(), buffer.size());
    // A read that returns 0 or less ends the loop. The sum wraps modulo 2^32.
    if (got <= 0) break;
    for (int64_t i = 0; i < got; ++i) sum += buffer[static_cast<size_t>(i)];
  }
  return sum;
}
