#include "screens/dialogs/ModalRun.h"

#include <vector>

#include "Drovane/toolkit/GraphicWindow.h"
#include "Drovane/toolkit/WindowManager.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Window.h"
#include "screens/ScreenHost.h"

namespace {

constexpr uint32_t kLoopWaitMs = 30;

// Dispatches what the queue holds; a close request or the quit message ends the loop and
// is kept to be posted again. False once one was met.
bool DispatchQueued(std::vector<platform::Message>& held) {
  platform::Message message;
  while (platform::PeekMessage(message)) {
    if (message.message == platform::WM_QUIT || message.message == platform::WM_CLOSE) {
      held.push_back(message);
      return false;
    }
    platform::DispatchMessage(message);
  }
  return true;
}

}  // namespace

bool RunModal(ScreenHost& host, const ModalRun& run) {
  GraphicWindow* parent = host.DialogParent();
  if (!parent) return false;
  WindowManager* manager = theWindowManager;
  if (manager) manager->BeginDeletionScope();
  GraphicWindow* window = run.open(*parent);
  std::vector<platform::Message> held;
  while (!run.answered() && GraphicWindow::IsValidWindow(window) && DispatchQueued(held)) {
    host.DrawAndPresent();
    if (!run.answered()) host.Wait(kLoopWaitMs);
  }
  if (!run.answered() && GraphicWindow::IsValidWindow(window)) run.closeUnanswered(*window);
  if (manager) manager->EndDeletionScope();
  platform::PostMessagesAgain(held);
  return run.answered();
}
