#include "Drovane/app/ProgramEntry.h"

#include <cstring>

#include "Drovane/app/Application.h"
#include "Drovane/debug/DebugLog.h"
#include "Drovane/graphics/DrovanePalette.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Window.h"

char gCommandLine[128] = "";

void StoreCommandLine(const std::string& commandLine) {
  gCommandLine[0] = '\0';
  std::strncat(gCommandLine, commandLine.c_str(), sizeof gCommandLine - 1);
}

int RunApplication(CApplication* application) {
  if (!application) return 0;
  gpApplication = application;
  if (application->Startup() != 0) {
    delete application;
    return 0;
  }
  application->mFlags |= kAppActive;
  // The screen goes black before the first frame.
  RealizeBlackPalette();
  if (application->PrepareGame() != 0) {
    delete application;
    return 0;
  }
  RunMessageLoop(*application);
  application->FinishGame();
  delete application;
  return 0;
}

namespace {

// Dispatches every queued message; false when it met WM_QUIT, which ends the run.
bool DispatchQueuedMessages(CApplication& application) {
  platform::Message message;
  while (platform::PeekMessage(message)) {
    if (message.message == platform::WM_QUIT) {
      application.mFlags &= ~kAppRunning;
      return false;
    }
    // Characters arrive as messages of their own, so nothing needs translating.
    platform::DispatchMessage(message);
  }
  return true;
}

}  // namespace

void RunMessageLoop(CApplication& application) {
  while (application.mFlags & kAppRunning) {
    PollDebugConsole();
    if (!DispatchQueuedMessages(application)) return;
    if ((application.mFlags & (kAppRunning | kAppActive)) == (kAppRunning | kAppActive)) application.RunFrame();
    platform::WaitMessage(application.IdleWaitMs());
  }
}
