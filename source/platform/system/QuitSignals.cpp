/*
 * Records SIGINT, SIGTERM and SIGHUP in a flag the program polls and takes, and kills a registered
 * child process group from inside the handler.
 */
#include "platform/system/QuitSignals.h"

#include <signal.h>
#include <unistd.h>

#include <csignal>

namespace platform {
namespace {

volatile std::sig_atomic_t gQuitSignalled = 0;
volatile std::sig_atomic_t gChildGroup = 0;

extern "C" void NoteQuitSignal(int signalNumber) {
  // Only kill and _exit are called here, both allowed in a signal handler; the negative id targets
  // the whole group.
  if (gChildGroup > 0) kill(-static_cast<pid_t>(gChildGroup), SIGKILL);
  if (gQuitSignalled) _exit(128 + signalNumber);
  gQuitSignalled = 1;
}

void Install(int signalNumber) {
  struct sigaction action {};
  action.sa_handler = NoteQuitSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(signalNumber, &action, nullptr);
}

}  // namespace

void InstallQuitSignalHandlers() {
  Install(SIGINT);
  Install(SIGTERM);
  Install(SIGHUP);
}

bool QuitSignalPending() { return gQuitSignalled != 0; }

void SetQuitSignalChildGroup(int group) { gChildGroup = group; }

bool TakeQuitSignal() {
  if (!gQuitSignalled) return false;
  gQuitSignalled = 0;
  return true;
}

}  // namespace platform
