/*
 * Keeps the main thread's messages in a mutex-guarded FIFO that any thread may post to. Before it
 * hands out a message, PeekMessage runs the waiting main-thread calls and turns a pending quit
 * signal into WM_QUIT and a user signal into a posted message. It then appends the window's
 * translated input.
 */
#include "platform/window/MessageQueue.h"

#include <deque>
#include <mutex>
#include <vector>

#include "platform/system/MainThreadCalls.h"
#include "platform/system/QuitSignals.h"
#include "platform/system/UserSignal.h"
#include "platform/window/NativeWindow.h"

namespace platform {
namespace {

std::mutex gQueueMutex;
std::deque<Message> gQueue;

// Takes in what arrived from outside since the last read: signals, the window's input.
void TakeInExternalMessages() {
  RunWaitingMainThreadCalls();
  // Signals enter behind whatever is already queued.
  if (TakeQuitSignal()) PostQuitMessage(0);
  WindowHandle signalWindow;
  uint32_t signalMessage;
  if (TakeUserSignal(signalWindow, signalMessage)) PostMessage(signalWindow, signalMessage, 0, 0);
  std::vector<Message> input;
  PumpNativeEvents(input);
  // PostMessage takes this non-recursive mutex itself, so the lock is taken only after the posts
  // above.
  std::lock_guard lock(gQueueMutex);
  gQueue.insert(gQueue.end(), input.begin(), input.end());
}

}  // namespace

void PostMessage(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
  std::lock_guard lock(gQueueMutex);
  gQueue.push_back({window, message, wParam, lParam});
}

void PostQuitMessage(int exitCode) {
  PostMessage(kNoWindow, WM_QUIT, static_cast<uintptr_t>(exitCode), 0);
}

void PostMessagesAgain(const std::vector<Message>& messages) {
  for (const Message& message : messages) PostMessage(message.window, message.message, message.wParam, message.lParam);
}

bool PeekMessage(Message& message) {
  TakeInExternalMessages();
  std::lock_guard lock(gQueueMutex);
  if (gQueue.empty()) return false;
  message = gQueue.front();
  gQueue.pop_front();
  return true;
}

void WaitMessage(uint32_t timeoutMs) {
  // Only this queue is checked; a queued message returns at once without waiting for native
  // events.
  if (timeoutMs == 0) return;
  {
    std::lock_guard lock(gQueueMutex);
    if (!gQueue.empty()) return;
  }
  WaitNativeEvents(std::chrono::milliseconds(timeoutMs));
}

void ClearMessageQueue() {
  std::lock_guard lock(gQueueMutex);
  gQueue.clear();
}

}  // namespace platform
