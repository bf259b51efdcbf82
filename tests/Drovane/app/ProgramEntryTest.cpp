/*
 * Tests for the program entry and its message loop, driven by a scripted application and a logging
 * window procedure. Both write to one shared log, so each test checks the exact order of
 * application calls and message dispatches. `RunApplication` is expected to call `Startup`, set
 * the active bit, call `PrepareGame`, run frames and messages until a quit or a cleared running
 * bit, then call `FinishGame`, delete the application and clear `gpApplication`. Further tests
 * cover the command-line copy, the base application's defaults and the OS version classification.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Drovane/app/Application.h"
#include "Drovane/app/ProgramEntry.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Window.h"

using namespace platform;

namespace {

// Shared by the application and the window procedure, so frames and dispatches show up in one
// interleaved order.
std::vector<std::string> gLog;

// Records the entry's calls; what it posts and when it quits is set per test.
class ScriptedApplication : public CApplication {
public:
  uint32_t Startup() override {
    gLog.push_back("Startup");
    return startupResult;
  }
  uint32_t PrepareGame() override {
    // Records whether the active bit is already set, which shows that the entry turns it on before
    // `PrepareGame`.
    gLog.push_back(mFlags & kAppActive ? "PrepareGame active" : "PrepareGame");
    // Runs while the window exists and before the loop starts, so a test can queue messages or
    // change flags here.
    if (prepare) prepare(*this);
    return prepareResult;
  }
  uint32_t RunFrame() override {
    gLog.push_back("RunFrame");
    // Posts the quit from inside the frame; with the default of 1, the first frame ends the run.
    if (++frames == quitAfterFrames) PostQuitMessage(0);
    return 0;
  }
  uint32_t FinishGame() override {
    gLog.push_back("FinishGame");
    return 0;
  }
  uint32_t IdleWaitMs() const override {
    // Counts how often the loop asks for a wait; this is `mutable` because the override is const.
    ++waitsAsked;
    return idleWaitMs;
  }
  // Logs "deleted" so a test can prove that `RunApplication` destroys the object it was given.
  ~ScriptedApplication() override { gLog.push_back("deleted"); }

  uint32_t startupResult = 0;
  uint32_t prepareResult = 0;
  int frames = 0;
  int quitAfterFrames = 1;
  uint32_t idleWaitMs = 0;
  mutable int waitsAsked = 0;
  void (*prepare)(ScriptedApplication&) = nullptr;
};

WindowHandle gWindow = kNoWindow;

// Logs what it receives; the message 0x401 switches the application's active bit back on
// and 0x402 clears its running bit, as the destruction of its top-level window does.
intptr_t LoggingProcedure(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
  // Ignored so that destroying the window in `TearDown` adds nothing to the log.
  if (message == WM_DESTROY) return 0;
  gLog.push_back("dispatch " + std::to_string(wParam));
  if (message == 0x401) gpApplication->mFlags |= kAppActive;
  if (message == 0x402) gpApplication->mFlags &= ~kAppRunning;
  return DefWindowProc(window, message, wParam, lParam);
}

class ProgramEntryTest : public testing::Test {
protected:
  void SetUp() override {
    gLog.clear();
    // Cleared on both sides because some tests leave messages queued, such as the one posted
    // behind a quit.
    ClearMessageQueue();
    RegisterWindowClass("EntryTestClass", LoggingProcedure);
    gWindow = CreateWindow("EntryTestClass", "entry", 0, {0, 0, 64, 48});
  }
  void TearDown() override {
    DestroyWindow(gWindow);
    ClearMessageQueue();
  }
};

TEST_F(ProgramEntryTest, FailedStartupSkipsPreparationAndFinishing) {
  auto* application = new ScriptedApplication;
  // Any nonzero result such as 5 counts as a failure, yet the entry still returns 0 and deletes
  // the application.
  application->startupResult = 5;
  EXPECT_EQ(RunApplication(application), 0);
  EXPECT_EQ(gLog, (std::vector<std::string>{"Startup", "deleted"}));
  // The entry clears the global after deleting, so later code cannot reach a freed object.
  EXPECT_EQ(gpApplication, nullptr);
}

TEST_F(ProgramEntryTest, FailedPreparationSkipsTheLoopAndFinishing) {
  auto* application = new ScriptedApplication;
  // This result makes the entry skip both the loop and `FinishGame`, but it still deletes the
  // application.
  application->prepareResult = 0x80000000;
  EXPECT_EQ(RunApplication(application), 0);
  EXPECT_EQ(gLog, (std::vector<std::string>{"Startup", "PrepareGame active", "deleted"}));
}

TEST_F(ProgramEntryTest, FramesRunWhileTheQueueIsEmptyUntilTheQuitMessage) {
  auto* application = new ScriptedApplication;
  // The queue is empty on each pass, so each pass runs one frame: frames 1, 2 and 3, and the third
  // posts the quit.
  application->quitAfterFrames = 3;
  EXPECT_EQ(RunApplication(application), 0);
  EXPECT_EQ(gLog, (std::vector<std::string>{"Startup", "PrepareGame active", "RunFrame", "RunFrame", "RunFrame",
                                            "FinishGame", "deleted"}));
}

TEST_F(ProgramEntryTest, QuitMessageStopsAtOnceWithMessagesBehindIt) {
  auto* application = new ScriptedApplication;
  application->prepare = [](ScriptedApplication&) {
    // Queued order is 1, quit, 2: message 1 is dispatched, the quit ends the loop, and message 2
    // is never taken.
    PostMessage(gWindow, WM_NULL, 1, 0);
    PostQuitMessage(0);
    PostMessage(gWindow, WM_NULL, 2, 0);
  };
  RunApplication(application);
  EXPECT_EQ(gLog, (std::vector<std::string>{"Startup", "PrepareGame active", "dispatch 1", "FinishGame", "deleted"}));
  Message behind;
  // Message 2 is still queued afterwards, so the loop stopped at the quit rather than draining the
  // queue.
  ASSERT_TRUE(PeekMessage(behind));
  EXPECT_EQ(behind.wParam, 2u);
}

TEST_F(ProgramEntryTest, WithoutTheActiveBitMessagesAreDispatchedButNoFrameRuns) {
  auto* application = new ScriptedApplication;
  application->prepare = [](ScriptedApplication& app) {
    // Clears the bit the entry has just set, so messages 1 and 2 are dispatched without frames.
    // Message 3 turns the bit back on, the queue empties, and the single frame posts the quit.
    app.mFlags &= ~kAppActive;
    PostMessage(gWindow, WM_NULL, 1, 0);
    PostMessage(gWindow, WM_NULL, 2, 0);
    PostMessage(gWindow, 0x401, 3, 0);
  };
  RunApplication(application);
  EXPECT_EQ(gLog, (std::vector<std::string>{"Startup", "PrepareGame active", "dispatch 1", "dispatch 2", "dispatch 3",
                                            "RunFrame", "FinishGame", "deleted"}));
}

TEST_F(ProgramEntryTest, ClearedRunningBitEndsTheLoopAfterTheQueueIsEmpty) {
  auto* application = new ScriptedApplication;
  application->prepare = [](ScriptedApplication&) {
    // 0x402 clears the running bit, yet message 2 is still dispatched and no frame follows. The
    // loop drains the queue before it checks the bit.
    PostMessage(gWindow, 0x402, 1, 0);
    PostMessage(gWindow, WM_NULL, 2, 0);
  };
  RunApplication(application);
  EXPECT_EQ(gLog, (std::vector<std::string>{"Startup", "PrepareGame active", "dispatch 1", "dispatch 2",
                                            "FinishGame", "deleted"}));
}

// The wait between frames ends as soon as something is queued: a frame that posts the
// quit message ends the run although the application would wait an hour for input.
TEST_F(ProgramEntryTest, TheWaitAfterAFrameEndsAtOnceWhenAMessageIsQueued) {
  // Lives on the stack because `RunMessageLoop` alone does not delete; the global is set by hand
  // because the loop reads it.
  ScriptedApplication application;
  gpApplication = &application;
  application.mFlags |= kAppActive;
  application.idleWaitMs = 3600 * 1000;
  RunMessageLoop(application);
  EXPECT_EQ(application.frames, 1);
  // Only one wait is asked for, after the single frame; it returns at once because that frame
  // queued the quit.
  EXPECT_EQ(application.waitsAsked, 1);
  // The loop itself clears the running bit when it sees the quit message.
  EXPECT_EQ(application.mFlags & kAppRunning, 0u);
  gpApplication = nullptr;
}

TEST(CommandLine, KeepsAtMost127Characters) {
  std::string longLine(200, 'x');
  // The last kept character sits at index 126, so the comparison proves that exactly 127
  // characters are stored.
  longLine[126] = 'y';
  StoreCommandLine(longLine);
  EXPECT_EQ(std::string(gCommandLine), longLine.substr(0, 127));
  // A shorter line replaces the whole stored text, with no tail left from the 127-character copy.
  StoreCommandLine("-w");
  EXPECT_STREQ(gCommandLine, "-w");
}

class FrameLessApplication : public CApplication {
public:
  uint32_t Startup() override { return 0; }
  uint32_t PrepareGame() override { return 0; }
  uint32_t RunFrame() override { return 0; }
  uint32_t FinishGame() override { return 0; }
};

TEST(Application, ConstructionSetsOnlyTheRunningBit) {
  FrameLessApplication application;
  // After construction the flags hold the running bit only; active and button bits start clear.
  EXPECT_EQ(application.mFlags, kAppRunning);
  EXPECT_EQ(application.mpPalette, nullptr);
  ASSERT_NE(gMemoryPool, nullptr);
  EXPECT_EQ(*static_cast<uint16_t*>(gMemoryPool), 12);
}

TEST(Application, WaitsBetweenFramesOnlyWhileInactive) {
  FrameLessApplication application;
  // An inactive application waits `kInactiveWaitMs` between frames, and an active one does not
  // wait at all.
  EXPECT_EQ(application.IdleWaitMs(), kInactiveWaitMs);
  application.mFlags |= kAppActive;
  EXPECT_EQ(application.IdleWaitMs(), 0u);
}

struct VersionCase {
  const char* system;
  uint32_t versionWord;
  int32_t expected;
};

// Makes gtest name each parameter by its system label rather than by raw bytes.
void PrintTo(const VersionCase& c, std::ostream* os) { *os << c.system; }

class DetectOSVersionTest : public testing::TestWithParam<VersionCase> {};

TEST_P(DetectOSVersionTest, ClassifiesTheVersionWord) {
  FrameLessApplication application;
  EXPECT_EQ(application.DetectOSVersion(GetParam().versionWord), GetParam().expected) << GetParam().system;
  // The classification is returned and also stored in `mOSVersion`.
  EXPECT_EQ(application.mOSVersion, GetParam().expected);
}

// The cases are labelled by system. The last one classifies the version word of the machine
// running the test and expects 4.
INSTANTIATE_TEST_SUITE_P(Systems, DetectOSVersionTest,
                         testing::Values(VersionCase{"16-bit based 3.10", 0x80000A03, 1},
                                         VersionCase{"NT 3.10", 0x02280A03, 2},
                                         VersionCase{"NT 3.51", 0x04213303, 3},
                                         VersionCase{"16-bit based 3.95", 0x80005F03, 3},
                                         VersionCase{"2.0", 0x00000002, 3},
                                         VersionCase{"16-bit based 4.0", 0xC3B60004, 4},
                                         VersionCase{"NT 4.0", 0x05650004, 4},
                                         VersionCase{"this system", platform::GetVersion(), 4}));

}  // namespace
