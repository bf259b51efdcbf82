#include "platform/BoxProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/QuitSignals.h"

namespace platform {
namespace {

// Only what is safe between fork and exec runs in the child.
pid_t StartChild(std::vector<char*>& arguments, int output) {
  pid_t child = fork();
  if (child != 0) return child;
  setpgid(0, 0);
  dup2(output, STDOUT_FILENO);
  execv(arguments[0], arguments.data());
  _exit(127);
}

// Reads the answer until the child closes its output; false when a quit signal came first.
bool ReadAnswer(int input, std::string& answer) {
  char buffer[32];
  for (;;) {
    if (QuitSignalPending()) return false;
    ssize_t n = read(input, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return !QuitSignalPending();
    answer.append(buffer, static_cast<size_t>(n));
  }
}

}  // namespace

int RunBoxProcess(const std::vector<std::string>& command, int* group) {
  if (command.empty()) return 0;
  std::vector<char*> arguments;
  for (const std::string& part : command) arguments.push_back(const_cast<char*>(part.c_str()));
  arguments.push_back(nullptr);
  int pipeEnds[2];
  if (pipe2(pipeEnds, O_CLOEXEC) != 0) return 0;
  const pid_t child = StartChild(arguments, pipeEnds[1]);
  close(pipeEnds[1]);
  if (child < 0) {
    close(pipeEnds[0]);
    return 0;
  }
  setpgid(child, child);
  if (group) *group = child;
  SetQuitSignalChildGroup(child);
  std::string answer;
  const bool answered = ReadAnswer(pipeEnds[0], answer);
  SetQuitSignalChildGroup(0);
  close(pipeEnds[0]);
  // Whatever the box left behind (a helper process of its own) goes with it.
  kill(-child, answered ? SIGTERM : SIGKILL);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (!answered) return kBoxEndedByQuit;
  return std::atoi(answer.c_str());
}

}  // namespace platform
