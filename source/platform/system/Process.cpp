/*
 * Keeps the process arguments for the game's command line and converts paths between the system's
 * UTF-8 slash form and the game's Windows-1252 backslash form.
 */
#include "platform/system/Process.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/text/Windows1252.h"

namespace platform {
namespace {
std::vector<std::string> gArguments;
}

void SetProcessArguments(int argc, const char* const* argv) {
  gArguments.assign(argv, argv + argc);
}

std::string GetCommandLine() {
  std::string line;
  // Index 0 is the program name, so the arguments "a" and "b" after it give "a b".
  for (size_t i = 1; i < gArguments.size(); ++i) {
    if (i > 1) line += ' ';
    line += gArguments[i];
  }
  return line;
}

std::string GetModuleFileName() {
  std::vector<char> buffer(4096);
  // One byte of the buffer is held back. readlink writes no terminator and returns the length,
  // which bounds the string.
  ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
  if (length <= 0) return {};
  return ToGamePath(std::string(buffer.data(), static_cast<size_t>(length)));
}

std::string ToGamePath(const std::string& systemPath) {
  std::string path;
  size_t badOffset = 0;
  // A name with characters Windows-1252 lacks keeps its UTF-8 bytes; only its separators change.
  if (!Utf8ToWindows1252Exact(systemPath, path, badOffset)) path = systemPath;
  std::replace(path.begin(), path.end(), '/', '\\');
  return path;
}

std::string ToSystemPath(const std::string& gamePath) {
  std::string path = Windows1252ToUtf8(gamePath);
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

std::string ShownPath(const std::string& gamePath) {
  std::string path = gamePath;
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

void TerminateAbnormally(const char* message) {
  std::fprintf(stderr, "%s\n", message);
  std::fflush(stderr);
  std::_Exit(3);
}

}  // namespace platform
