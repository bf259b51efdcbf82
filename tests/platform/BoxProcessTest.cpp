#include "platform/BoxProcess.h"

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <cerrno>
#include <csignal>

#include "platform/QuitSignals.h"

namespace {

using platform::RunBoxProcess;

// The box's answer is the number its program prints; a program that prints none, or cannot
// be started, is no answer.
TEST(BoxProcessTest, TheAnswerIsWhatTheBoxPrints) {
  struct Case {
    const char* script;
    int answer;
  };
  const Case cases[] = {{"echo 4", 4}, {"echo", 0}, {"exit 1", 0}};
  for (const Case& c : cases) EXPECT_EQ(RunBoxProcess({"/bin/sh", "-c", c.script}), c.answer) << c.script;
  EXPECT_EQ(RunBoxProcess({"/no/such/program"}), 0);
}

// A quit signal while the box is up ends the box and every process it started (its whole
// group) and is left for the program to act on.
TEST(BoxProcessTest, AQuitSignalEndsTheBoxAndItsHelpers) {
  platform::InstallQuitSignalHandlers();
  // The box's helper, orphaned when the box ends, comes to this process to be waited for.
  ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
  // The box starts a helper of its own, then asks its parent to quit and waits for ever.
  int group = 0;
  const int answer = RunBoxProcess({"/bin/sh", "-c", "sleep 600 & kill -TERM $PPID; wait"}, &group);
  EXPECT_EQ(answer, platform::kBoxEndedByQuit);
  EXPECT_TRUE(platform::TakeQuitSignal());
  ASSERT_GT(group, 0);
  int status = 0;
  EXPECT_GT(waitpid(-group, &status, 0), 0) << "the helper";
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the helper was ended, not finished";
  EXPECT_EQ(waitpid(-group, &status, WNOHANG), -1) << "no process of the box's group is left";
  EXPECT_EQ(errno, ECHILD);
  prctl(PR_SET_CHILD_SUBREAPER, 0);
}

}  // namespace
