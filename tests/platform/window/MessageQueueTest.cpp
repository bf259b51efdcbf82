/*
 * Checks the message queue: messages come out in posting order, quit messages included, posts from
 * other threads reach it, quit signals become WM_QUIT, a second pending quit signal ends the
 * process, and SIGUSR1 is posted only while it is routed to a window. The fixture clears the queue
 * before and after each test so nothing carries over.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <thread>
#include <vector>

#include "platform/system/QuitSignals.h"
#include "platform/system/UserSignal.h"
#include "platform/window/MessageQueue.h"

using namespace platform;

namespace {

class MessageQueueTest : public testing::Test {
protected:
  void SetUp() override { ClearMessageQueue(); }
  void TearDown() override { ClearMessageQueue(); }

  // Reads every queued message and keeps only its number.
  std::vector<uint32_t> DrainMessageNumbers() {
    std::vector<uint32_t> numbers;
    Message message;
    while (PeekMessage(message)) numbers.push_back(message.message);
    return numbers;
  }
};

// The quit message keeps its place between the other two, has no window, and carries the exit code
// 7 in wParam.
TEST_F(MessageQueueTest, MessagesComeOutInOrderWithTheQuitMessageInItsPlace) {
  PostMessage(5, WM_KEYDOWN, 'A', 1);
  PostQuitMessage(7);
  PostMessage(5, WM_CHAR, 'a', 1);

  Message message;
  ASSERT_TRUE(PeekMessage(message));
  EXPECT_EQ(message.window, 5u);
  EXPECT_EQ(message.message, WM_KEYDOWN);
  EXPECT_EQ(message.wParam, 'A');
  ASSERT_TRUE(PeekMessage(message));
  EXPECT_EQ(message.message, WM_QUIT);
  EXPECT_EQ(message.wParam, 7u);
  EXPECT_EQ(message.window, kNoWindow);
  ASSERT_TRUE(PeekMessage(message));
  EXPECT_EQ(message.message, WM_CHAR);
  EXPECT_FALSE(PeekMessage(message));
}

TEST_F(MessageQueueTest, OtherThreadsPostThroughTheSameQueue) {
  // Posts from one thread keep their order.
  std::thread poster([] {
    for (uint32_t i = 0; i < 100; ++i) PostMessage(1, WM_NULL, i, 0);
  });
  poster.join();
  Message message;
  for (uintptr_t i = 0; i < 100; ++i) {
    ASSERT_TRUE(PeekMessage(message));
    EXPECT_EQ(message.wParam, i);
  }
  EXPECT_FALSE(PeekMessage(message));
}

class QuitSignalTest : public MessageQueueTest, public testing::WithParamInterface<int> {};

// The signal posts WM_QUIT behind the key already queued; once it has been read, TakeQuitSignal
// reports none pending.
TEST_P(QuitSignalTest, SignalPostsTheQuitMessageBehindWhatIsQueued) {
  InstallQuitSignalHandlers();
  PostMessage(1, WM_KEYDOWN, 'A', 1);
  std::raise(GetParam());
  EXPECT_EQ(DrainMessageNumbers(), (std::vector<uint32_t>{WM_KEYDOWN, WM_QUIT}));
  EXPECT_FALSE(TakeQuitSignal());
}

INSTANTIATE_TEST_SUITE_P(InterruptTerminateHangUp, QuitSignalTest, testing::Values(SIGINT, SIGTERM, SIGHUP));

// A second signal while the first is still pending ends the process with 128 plus the signal
// number; EXPECT_EXIT runs this in a child.
TEST_P(QuitSignalTest, SecondSignalWhileTheFirstIsPendingEndsTheProcess) {
  EXPECT_EXIT(
      {
        InstallQuitSignalHandlers();
        std::raise(GetParam());  // nobody reads the queue: a stalled start-up
        std::raise(GetParam());
        std::exit(0);
      },
      testing::ExitedWithCode(128 + GetParam()), "");
}

// While routed to kNoWindow, SIGUSR1 posts nothing and is only noted as dropped;
// TakeDroppedUserSignal reports that once and then clears it.
TEST_F(MessageQueueTest, UserSignalIsDroppedWhileNothingIsRouted) {
  InstallUserSignalHandler();
  RouteUserSignal(kNoWindow, 0);
  std::raise(SIGUSR1);  // the process lives on
  EXPECT_TRUE(DrainMessageNumbers().empty());
  EXPECT_TRUE(TakeDroppedUserSignal());
  EXPECT_FALSE(TakeDroppedUserSignal());

  // Routed to window 3, the signal posts message 0xC123 to that window and is not counted as
  // dropped.
  RouteUserSignal(3, 0xC123);
  std::raise(SIGUSR1);
  Message message;
  ASSERT_TRUE(PeekMessage(message));
  EXPECT_EQ(message.window, 3u);
  EXPECT_EQ(message.message, 0xC123u);
  EXPECT_FALSE(TakeDroppedUserSignal());

  RouteUserSignal(kNoWindow, 0);  // routing stops; the handler stays
  std::raise(SIGUSR1);
  EXPECT_TRUE(DrainMessageNumbers().empty());
  EXPECT_TRUE(TakeDroppedUserSignal());
}

}  // namespace
