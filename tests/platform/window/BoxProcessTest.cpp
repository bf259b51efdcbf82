#include "platform/window/BoxProcess.h"

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <fstream>
#include <string>

#include "platform/system/QuitSignals.h"
#include "support/TempFolder.h"

namespace {

using platform::RunBoxProcess;

// Enough for a box to start, or for its processes to end, on the most loaded machine.
constexpr int kPolls = 6000;
constexpr useconds_t kPollWaitUs = 10000;

// Orphaned processes come to this one to be waited for, so a test sees every process its
// box left behind.
class ReapingOrphans {
public:
  ReapingOrphans() { EXPECT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0); }
  ~ReapingOrphans() { prctl(PR_SET_CHILD_SUBREAPER, 0); }
};

// The number a box's shell wrote into the file once it was up; 0 when it never did.
pid_t WaitForNumber(const std::string& path) {
  for (int poll = 0; poll < kPolls; ++poll) {
    std::ifstream in(path);
    std::string line;
    if (std::getline(in, line) && !in.eof()) return static_cast<pid_t>(std::stol(line));
    usleep(kPollWaitUs);
  }
  return 0;
}

// Waits for every child of this process, orphans included, to end; false when some are
// still running after the generous bound. Each one ended is counted, with the signal that
// ended it.
bool WaitForNoChildren(int& killed, int& others) {
  for (int poll = 0; poll < kPolls; ++poll) {
    int status = 0;
    const pid_t ended = waitpid(-1, &status, WNOHANG);
    if (ended < 0 && errno == ECHILD) return true;
    if (ended > 0) {
      ++(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL ? killed : others);
      continue;
    }
    usleep(kPollWaitUs);
  }
  return false;
}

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
  ReapingOrphans reaping;
  // The box starts a helper of its own, then asks this program to quit and waits for ever.
  const std::string script = "sleep 600 & kill -TERM " + std::to_string(getpid()) + "; wait";
  int group = 0;
  const int answer = RunBoxProcess({"/bin/sh", "-c", script}, &group);
  EXPECT_EQ(answer, platform::kBoxEndedByQuit);
  EXPECT_TRUE(platform::TakeQuitSignal());
  ASSERT_GT(group, 0);
  int killed = 0, others = 0;
  EXPECT_TRUE(WaitForNoChildren(killed, others)) << "no process of the box's group is left";
  EXPECT_GT(killed, 0);
  EXPECT_EQ(others, 0) << "the box and its helper were ended, not finished";
}

// The program showing the box dies without a word (kill -9): the box and the helper it
// started end too.
TEST(BoxProcessTest, AProgramKilledOutrightTakesItsBoxAndItsHelpersAlong) {
  TempFolder folder;
  const std::string marker = folder.System("box-up");
  ReapingOrphans reaping;
  const pid_t program = fork();
  ASSERT_GE(program, 0);
  if (program == 0) {
    RunBoxProcess({"/bin/sh", "-c", "sleep 600 & echo $$ > '" + marker + "'; wait"});
    _exit(0);
  }
  const pid_t box = WaitForNumber(marker);
  ASSERT_GT(box, 0) << "the box came up";
  const pid_t group = getpgid(box);
  ASSERT_EQ(kill(program, SIGKILL), 0);
  int killed = 0, others = 0;
  const bool allEnded = WaitForNoChildren(killed, others);
  EXPECT_TRUE(allEnded) << "no process of the box's group is left";
  EXPECT_EQ(others, 0) << "the box and its helper were ended, not finished";
  if (allEnded) return;
  kill(-group, SIGKILL);
  WaitForNoChildren(killed, others);
}

}  // namespace
