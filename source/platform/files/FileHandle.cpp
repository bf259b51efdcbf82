/*
 * Wraps POSIX calls for the game's files. Every game path is resolved to a system path first.
 * Operations that change the disk ask the fault hook beforehand, and each file opened for reading
 * is reported to the read watcher. An open that fails stores a reason for its thread, which
 * LastFileFailure returns until the next failure. Handles are plain descriptors, and reads and
 * writes loop over partial transfers and interrupts.
 */
#include "platform/files/FileHandle.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/files/FileFaults.h"
#include "platform/files/FilePath.h"
#include "platform/files/WrittenFiles.h"

namespace platform {
namespace {

// Kept per thread so one thread's failure never overwrites another's reason; it is set only on
// failure and never cleared.
thread_local std::string gLastFailure;

// Folders are made as any program makes them: open to all, less the umask.
constexpr mode_t kFolderPermission = 0777;

// Opening never waits: a FIFO without a writer would hold the game until one came.
int SystemFlags(uint32_t flags) {
  // O_CLOEXEC keeps descriptors out of programs this process starts; O_NONBLOCK stays set on the
  // returned handle.
  int system = O_CLOEXEC | O_NONBLOCK;
  switch (flags & kFileAccessMask) {
    case kFileWrite: system |= O_WRONLY; break;
    case kFileReadWrite: system |= O_RDWR; break;
    // Any access value other than write or read-write, read included, opens the file read-only.
    default: system |= O_RDONLY; break;
  }
  if (flags & kFileAppend) system |= O_APPEND;
  if (flags & kFileCreate) system |= O_CREAT;
  if (flags & kFileTruncate) system |= O_TRUNC;
  if (flags & kFileExclusive) system |= O_EXCL;
  return system;
}

bool StatPath(const std::string& gamePath, struct stat& info) {
  std::string path = ResolvePath(gamePath);
  return !path.empty() && stat(path.c_str(), &info) == 0;
}

// Always returns -1, so callers can return its result as the failed handle.
int Fail(const std::string& reason) {
  gLastFailure = reason;
  return -1;
}

// Only regular files are data; anything else is closed again with the reason.
int KeepRegularFile(int handle) {
  struct stat info;
  // errno is saved first because close may change it.
  if (fstat(handle, &info) != 0) {
    int error = errno;
    close(handle);
    return Fail(std::strerror(error));
  }
  if (S_ISREG(info.st_mode)) return handle;
  close(handle);
  return Fail(S_ISDIR(info.st_mode) ? "is a folder" : "is not a regular file");
}

}  // namespace

int OpenFile(const std::string& gamePath, uint32_t flags, int permission) {
  std::string path = ResolvePath(gamePath);
  if (path.empty()) return Fail("empty name");
  // An open for reading that creates or truncates also counts as writing, since it changes the
  // disk too.
  const bool writing = (flags & kFileAccessMask) != kFileRead || (flags & (kFileCreate | kFileTruncate));
  if (writing && FileOperationFails(FileOperation::kOpenForWriting, gamePath)) return Fail(std::strerror(errno));
  // Only the permission bits pass through, and the process umask still narrows them on creation.
  mode_t mode = static_cast<mode_t>(permission) & 0777;
  int handle = open(path.c_str(), SystemFlags(flags), mode);
  // A create that fails for a missing folder is retried once, after CreateUserDataFolderFor
  // reports success for the path.
  if (handle < 0 && errno == ENOENT && (flags & kFileCreate) && CreateUserDataFolderFor(path))
    handle = open(path.c_str(), SystemFlags(flags), mode);
  // A folder is reported in the same words KeepRegularFile uses.
  if (handle < 0) return Fail(errno == EISDIR ? "is a folder" : std::strerror(errno));
  // The watcher is told the system path before the regular-file check, so a folder opened for
  // reading is reported before it is refused.
  if (!writing) TellFileRead(path);
  return KeepRegularFile(handle);
}

const std::string& LastFileFailure() {
  return gLastFailure;
}

int CloseFile(int handle) {
  // A negative handle fails without calling close.
  if (handle < 0) return -1;
  return close(handle) == 0 ? 0 : -1;
}

// Returns fewer than size bytes only at end of file: asking for 100 bytes with 40 left returns 40.
// An error returns -1 even after a partial read.
int64_t ReadFile(int handle, void* buffer, size_t size) {
  size_t done = 0;
  while (done < size) {
    ssize_t n = read(handle, static_cast<char*>(buffer) + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return -1;
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  return static_cast<int64_t>(done);
}

int64_t WriteFile(int handle, const void* data, size_t size) {
  if (FileOperationFails(FileOperation::kWrite, {})) return -1;
  size_t done = 0;
  while (done < size) {
    ssize_t n = write(handle, static_cast<const char*>(data) + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    // A write of zero bytes counts as a failure, since retrying it could loop forever.
    if (n <= 0) return -1;
    done += static_cast<size_t>(n);
  }
  return static_cast<int64_t>(done);
}

int64_t SeekFile(int handle, int64_t offset, int origin) {
  // An origin of 1 seeks from the current position and 2 from the end; every other value seeks
  // from the start.
  int whence = origin == 1 ? SEEK_CUR : origin == 2 ? SEEK_END : SEEK_SET;
  off_t position = lseek(handle, static_cast<off_t>(offset), whence);
  return position < 0 ? -1 : static_cast<int64_t>(position);
}

int64_t FileLength(int handle) {
  struct stat info;
  if (fstat(handle, &info) != 0) return -1;
  return static_cast<int64_t>(info.st_size);
}

bool TruncateFile(int handle, int64_t length) {
  // Negative lengths are refused before ftruncate is called.
  return length >= 0 && ftruncate(handle, static_cast<off_t>(length)) == 0;
}

bool FlushFile(int handle) {
  if (FileOperationFails(FileOperation::kFlush, {})) return false;
  return fsync(handle) == 0;
}

bool RegularFileExists(const std::string& gamePath) {
  struct stat info;
  return StatPath(gamePath, info) && S_ISREG(info.st_mode);
}

bool FolderExists(const std::string& gamePath) {
  struct stat info;
  return StatPath(gamePath, info) && S_ISDIR(info.st_mode);
}

bool NameExists(const std::string& gamePath) {
  std::string path = ResolvePath(gamePath);
  struct stat info;
  // lstat does not follow links, so a link whose target is missing still counts as an existing
  // name.
  return !path.empty() && lstat(path.c_str(), &info) == 0;
}

bool ReplaceFile(const std::string& fromGamePath, const std::string& toGamePath) {
  if (FileOperationFails(FileOperation::kRename, toGamePath)) return false;
  std::string from = ResolvePath(fromGamePath);
  std::string to = ResolvePath(toGamePath);
  if (from.empty() || to.empty()) return false;
  struct stat target;
  // The target's mode is copied onto the new file before the rename so the replacement keeps its
  // permissions; a failed chmod is ignored.
  if (stat(to.c_str(), &target) == 0) chmod(from.c_str(), target.st_mode & 07777);
  return std::rename(from.c_str(), to.c_str()) == 0;
}

bool RenameReplacing(const std::string& fromGamePath, const std::string& toGamePath) {
  if (FileOperationFails(FileOperation::kRename, toGamePath)) return false;
  std::string from = ResolvePath(fromGamePath);
  std::string to = ResolvePath(toGamePath);
  if (from.empty() || to.empty()) return false;
  // A folder cannot be renamed over a file: the older file makes room.
  struct stat target;
  // lstat means a link at the target is itself removed; a folder at the target is left for rename
  // to deal with.
  if (lstat(to.c_str(), &target) == 0 && !S_ISDIR(target.st_mode) && unlink(to.c_str()) != 0) return false;
  return std::rename(from.c_str(), to.c_str()) == 0;
}

bool FlushFolderOf(const std::string& gameFilePath) {
  if (FileOperationFails(FileOperation::kFlush, gameFilePath)) return false;
  std::string path = ResolvePath(gameFilePath);
  size_t slash = path.rfind('/');
  // For example "/a/b" gives "/a", "/b" gives "/", and a path with no slash gives the current
  // folder.
  std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (handle < 0) return false;
  // Syncing the folder makes a rename or creation inside it last through a crash.
  bool flushed = fsync(handle) == 0;
  close(handle);
  return flushed;
}

bool RemoveFile(const std::string& gamePath) {
  if (FileOperationFails(FileOperation::kRemove, gamePath)) return false;
  std::string path = ResolvePath(gamePath);
  return !path.empty() && unlink(path.c_str()) == 0;
}

bool MakeFolder(const std::string& gamePath) {
  std::string path = ResolvePath(gamePath);
  return !path.empty() && mkdir(path.c_str(), kFolderPermission) == 0;
}

bool MakeFolders(const std::string& gamePath) {
  std::string path = ResolvePath(gamePath);
  if (path.empty()) return false;
  // The search starts at 1 so that a leading slash yields no empty prefix: "/a/b" tries "/a", then
  // "/a/b", and then returns true.
  for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
    std::string partial = path.substr(0, slash);
    // A prefix that already exists gives EEXIST and is passed over.
    if (!partial.empty() && mkdir(partial.c_str(), kFolderPermission) != 0 && errno != EEXIST) return false;
    if (slash == std::string::npos) return true;
  }
}

}  // namespace platform
