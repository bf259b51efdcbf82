/*
 * Drains whatever the terminal has ready without blocking, adds it to text kept across calls, and
 * splits off each complete line; nothing is read when the terminal is not a terminal or its
 * foreground group is another process group.
 */
#include "platform/input/TerminalInput.h"

#include <poll.h>

namespace platform {
namespace {

bool IsInForeground(int terminal) {
  pid_t foreground = tcgetpgrp(terminal);
  return foreground != -1 && foreground == getpgrp();
}

}  // namespace

std::vector<std::string> ReadTerminalLines(int terminal) {
  // Bytes after the last line break wait here for the next call; the buffer is shared by every
  // call, whatever terminal it names.
  static std::string pending;
  std::vector<std::string> lines;
  if (!isatty(terminal) || !IsInForeground(terminal)) return lines;
  pollfd input{terminal, POLLIN, 0};
  // A timeout of 0 makes poll answer at once, so the loop ends as soon as nothing more is ready,
  // or when read reports end of input or an error.
  while (poll(&input, 1, 0) > 0 && (input.revents & POLLIN)) {
    char buffer[256];
    ssize_t count = read(terminal, buffer, sizeof buffer);
    if (count <= 0) break;
    pending.append(buffer, static_cast<size_t>(count));
  }
  size_t end;
  while ((end = pending.find('\n')) != std::string::npos) {
    std::string line = pending.substr(0, end);
    // A trailing carriage return is dropped, so "go\r\n" yields "go".
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    pending.erase(0, end + 1);
  }
  return lines;
}

}  // namespace platform
