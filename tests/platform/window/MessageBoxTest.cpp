/*
 * Checks how message boxes choose buttons, answer without a display, and are shown on the main
 * thread when asked for from another thread.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <future>
#include <thread>

#include "platform/display/Desktop.h"
#include "platform/system/MainThreadCalls.h"
#include "platform/window/MessageBox.h"
#include "platform/window/MessageQueue.h"

namespace {

TEST(MessageBox, ButtonSetsInOrder) {
  using namespace platform;
  // An icon bit adds no button; the buttons keep the order they have in the box.
  EXPECT_EQ(MessageBoxButtons(MB_OK | MB_ICONEXCLAMATION), (std::vector<int>{IDOK}));
  EXPECT_EQ(MessageBoxButtons(MB_ABORTRETRYIGNORE), (std::vector<int>{IDABORT, IDRETRY, IDIGNORE}));
  EXPECT_EQ(MessageBoxButtons(MB_YESNO), (std::vector<int>{IDYES, IDNO}));
}

TEST(MessageBox, WithoutDisplayAnswersTheFirstButtonOnStderr) {
  // The dummy driver leaves no desktop display; the variable stays set for later tests in the
  // process.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  ASSERT_FALSE(platform::HasDesktopDisplay());
  testing::internal::CaptureStderr();
  int answer = platform::ShowMessageBox("Disk full", "Trouble", platform::MB_ABORTRETRYIGNORE);
  EXPECT_EQ(answer, platform::IDABORT);
  // The box writes caption and text to stderr and answers its first button.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Trouble: Disk full\n");
}

}  // namespace

namespace {

// A box asked for on another thread is answered on the main thread, while the main thread
// reads its message queue, and the asking thread gets the answer.
TEST(MessageBox, AskedOffTheMainThreadIsShownByTheMainThread) {
  using namespace platform;
  ASSERT_TRUE(OnMainThread());
  bool shownOnMainThread = false;
  // The handler stands in for the shown box and records whether it ran on the main thread with the
  // text unchanged.
  SetMessageBoxHandler([&](const std::string& text, const std::string&, uint32_t) {
    shownOnMainThread = OnMainThread() && text == "Unable to load resources\n";
    return IDIGNORE;
  });
  std::atomic<int> answer{0};
  std::thread asking([&] { answer = ShowMessageBox("Unable to load resources\n", "Program Error",
                                                   MB_ABORTRETRYIGNORE); });
  Message message;
  // The main thread must keep reading its queue, since that is where the asking thread's box gets
  // shown; the asking thread waits until then.
  while (answer == 0) {
    while (PeekMessage(message)) {
    }
    std::this_thread::yield();
  }
  asking.join();
  // The handler and any messages left are cleared so later tests see neither.
  SetMessageBoxHandler({});
  ClearMessageQueue();
  EXPECT_EQ(answer, IDIGNORE);
  EXPECT_TRUE(shownOnMainThread);
  // A thread started by std::async is not the main thread.
  EXPECT_FALSE(std::async(std::launch::async, [] { return OnMainThread(); }).get());
}

}  // namespace
