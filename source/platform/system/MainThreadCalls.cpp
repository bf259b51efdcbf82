/*
 * Hands calls from other threads to the main thread. Each asker queues a pointer to a record on
 * its own stack under one mutex, then sleeps until the main thread runs the call in queue order
 * and marks it done. The main thread's own sleep ends on a second condition, when a call is queued
 * or a wake is asked for.
 */
#include "platform/system/MainThreadCalls.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace platform {
namespace {

// A static object's constructor runs before main, on the program's first thread.
const std::thread::id gMainThread = std::this_thread::get_id();

// Lives on the asker's stack and stays valid because the asker cannot return until done is set.
struct WaitingCall {
  const std::function<void()>* call;
  bool done = false;
};

std::mutex gCallsMutex;
std::condition_variable gCallDone;
std::condition_variable gCallAsked;
std::deque<WaitingCall*> gWaiting;
bool gWakeAsked = false;

}  // namespace

bool OnMainThread() { return std::this_thread::get_id() == gMainThread; }

void RunOnMainThread(const std::function<void()>& call) {
  if (OnMainThread()) {
    call();
    return;
  }
  WaitingCall waiting{&call};
  std::unique_lock lock(gCallsMutex);
  gWaiting.push_back(&waiting);
  gCallAsked.notify_all();
  gCallDone.wait(lock, [&] { return waiting.done; });
}

void RunWaitingMainThreadCalls() {
  if (!OnMainThread()) return;
  std::unique_lock lock(gCallsMutex);
  while (!gWaiting.empty()) {
    WaitingCall* waiting = gWaiting.front();
    gWaiting.pop_front();
    // Drops the lock while the call runs, so other threads can queue meanwhile and a call that
    // wakes the main thread does not block on the mutex.
    lock.unlock();
    (*waiting->call)();
    lock.lock();
    waiting->done = true;
    gCallDone.notify_all();
  }
}

void WaitForMainThreadCalls(std::chrono::milliseconds timeout) {
  std::unique_lock lock(gCallsMutex);
  gCallAsked.wait_for(lock, timeout, [] { return !gWaiting.empty() || gWakeAsked; });
  gWakeAsked = false;
}

void WakeMainThread() {
  std::lock_guard lock(gCallsMutex);
  gWakeAsked = true;
  gCallAsked.notify_all();
}

}  // namespace platform
