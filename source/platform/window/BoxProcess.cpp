#include "platform/window/BoxProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/system/QuitSignals.h"

namespace platform {
namespace {

// The signal the box's first process gets when the program that started it ends, however
// it ends (a kill -9 included).
constexpr int kParentDeathSignal = SIGHUP;

// Ends every process of the box's group, the watcher with them.
void EndBoxGroup(int) { kill(0, SIGKILL); }

[[noreturn]] void RunBox(std::vector<char*>& arguments, int output) {
  dup2(output, STDOUT_FILENO);
  execv(arguments[0], arguments.data());
  _exit(127);
}

// The box's first process watches: it starts the box in its own group and waits for it,
// and when the program that started it dies it ends the whole group, helpers the box
// started included. It runs only what is safe after a fork: it never executes a program,
// so it closes what it holds of the program's files first.
[[noreturn]] void WatchBox(std::vector<char*>& arguments, int output, pid_t program) {
  // The program's quit handlers are not the watcher's: a quit signal ends it.
  signal(SIGINT, SIG_DFL);
  signal(SIGTERM, SIG_DFL);
  struct sigaction end {};
  end.sa_handler = EndBoxGroup;
  sigaction(kParentDeathSignal, &end, nullptr);
  sigset_t deathSignal;
  sigemptyset(&deathSignal);
  sigaddset(&deathSignal, kParentDeathSignal);
  sigprocmask(SIG_UNBLOCK, &deathSignal, nullptr);
  // Asked for before the program is looked at, so a death between the two is still seen.
  prctl(PR_SET_PDEATHSIG, kParentDeathSignal);
  if (getppid() != program) EndBoxGroup(0);
  const pid_t box = fork();
  if (box == 0) RunBox(arguments, output);
  close_range(0, ~0U, 0);
  if (box < 0) _exit(127);
  int status = 0;
  while (waitpid(box, &status, 0) < 0 && errno == EINTR) {
  }
  _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 127);
}

pid_t StartChild(std::vector<char*>& arguments, int output) {
  const pid_t program = getpid();
  const pid_t child = fork();
  if (child != 0) return child;
  setpgid(0, 0);
  WatchBox(arguments, output, program);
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
