/*
 * Runs the world's start on a second thread holding the world-loading mutex while the main thread
 * pumps the window and draws the loading picture. The atomic ended flag and a main-thread wake
 * tell the loop the thread has finished; result is written by the thread and read only after the
 * join.
 */
#include "shell/modes/WorldLoadingScreen.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "Drovane/graphics/BackBuffer.h"
#include "Drovane/files/DataPaths.h"
#include "game/P3Tweak.h"
#include "game/P3WorldLoading.h"
#include "game/world/WorldStage.h"
#include "platform/system/MainThreadCalls.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Window.h"
#include "screens/menus/LoadingScreen.h"

namespace {

constexpr auto kPictureInterval = std::chrono::milliseconds(30);

// Handles what the queue holds: input dropped, the close request and the quit message held.
void HandleMessages(std::vector<platform::Message>& held) {
  platform::Message message;
  while (platform::PeekMessage(message)) {
    // Held messages collect across every call, so a close that arrives in the loop and one that
    // arrives after the join are both kept.
    if (platform::IsInputMessage(message.message)) continue;
    if (message.message == platform::WM_QUIT || message.message == platform::WM_CLOSE) {
      held.push_back(message);
      continue;
    }
    platform::DispatchMessage(message);
  }
}


void Present(const WorldLoadingRun& run, LoadingScreen& picture, bool ended) {
  if (!run.screen) return;
  // The stage mask is loaded afresh for each picture, so the screen shows the stage the loading
  // thread has reached so far.
  picture.Draw(*run.screen, WorldStageMask.load(), ended);
  if (run.window) run.screen->Swap(run.window, 0, 0);
}

}  // namespace

int32_t RunLoadingScreen(const WorldLoadingRun& run) {
  LoadingScreen picture(run.hourglassPath);
  std::atomic<bool> ended{false};
  int32_t result = 0;
  std::thread loader([&] {
    std::lock_guard loading(WorldLoadingMutex());
    result = run.worldStart();
    // ended is set before the wake, so the woken main thread's next check sees it and leaves the
    // loop.
    ended = true;
    platform::WakeMainThread();
  });
  std::vector<platform::Message> held;
  while (!ended) {
    HandleMessages(held);
    Present(run, picture, false);
    // A supplied wait replaces the 30 ms wait for calls to the main thread.
    if (run.wait) {
      run.wait();
    } else {
      platform::WaitForMainThreadCalls(kPictureInterval);
    }
  }
  loader.join();
  // A last pass collects what arrived during the final wait before the ended picture is drawn.
  HandleMessages(held);
  Present(run, picture, true);
  // The held close and quit messages return to the queue only now, once the world has loaded.
  platform::PostMessagesAgain(held);
  if (TweakReloadPending()) TweakLiveReload();
  return result;
}

std::string HourglassVideoPath() {
  std::string path;
  if (!gDataPaths.GetPathString(kDataVideo, 0, "hourglass.smk", path)) return {};
  return path;
}
