/*
 * Tests DebugConsole and the DebugLog functions around the global gpDebugConsole. Typed input is
 * buffered until a line end. Each complete line is echoed with ">", split on spaces, and run by
 * every registered command whose name matches the first word. The log keeps the newest 500 lines,
 * can be saved to a file and is written to stderr while shown. The DebugLog tests create and
 * destroy the global console themselves, and they check that DebugPrintf lines from other threads
 * wait for the console's thread.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "Drovane/debug/DebugConsole.h"
#include "Drovane/debug/DebugLog.h"
#include "platform/system/UserSignal.h"
#include "support/ControllingTerminal.h"
#include "support/TempFolder.h"

namespace {

// Copies the log into a vector so a whole log can be compared in one expectation.
std::vector<std::string> Lines(const DebugConsole& console) {
  return {console.Log().begin(), console.Log().end()};
}

// Records every full line it is run with, so tests can count runs and see the arguments passed.
class CountingCommand : public DebugCommand {
public:
  explicit CountingCommand(std::string name) : DebugCommand(std::move(name), "usage") {}
  void Execute(const std::string& line) override { lines.push_back(line); }
  std::vector<std::string> lines;
};

TEST(DebugConsole, KeepsTheLast500Lines) {
  DebugConsole console;
  // 501 lines push out the oldest one, "0", leaving "1" through "500".
  for (int i = 0; i < 501; ++i) console.AddLine(std::to_string(i));
  ASSERT_EQ(console.Log().size(), 500u);
  EXPECT_EQ(console.Log().front(), "1");
  EXPECT_EQ(console.Log().back(), "500");
}

TEST(DebugConsole, HelpListsCommandsAndUsage) {
  {
    DebugConsole console;
    console.TypeInput("help\n");
    EXPECT_EQ(Lines(console),
              (std::vector<std::string>{">help", "Current Commands:", "help", "*****************"}));
  }
  // Once the first console is gone, the help command serves the next one built.
  DebugConsole console;
  // The echo keeps the spaces, but splitting ignores them. "help help" prints that command's
  // usage.
  console.TypeInput("  help   help  \n");
  EXPECT_EQ(Lines(console),
            (std::vector<std::string>{">  help   help  ", "help - usage: help [topic]"}));
  // A topic naming no command adds nothing after the echo.
  console.TypeInput("help nothing\n");
  EXPECT_EQ(console.Log().back(), ">help nothing");
}

TEST(DebugConsole, CommandNamesAreCaseSensitiveAndNeedEnter) {
  DebugConsole console;
  CountingCommand command("go");
  console.RegisterCommand(&command);
  // Without a line end the text stays buffered: nothing runs and nothing is logged.
  console.TypeInput("go");
  EXPECT_TRUE(command.lines.empty());
  EXPECT_TRUE(console.Log().empty());
  console.TypeInput(" now\n");
  // The command receives the whole line, its own name included.
  EXPECT_EQ(command.lines, (std::vector<std::string>{"go now"}));
  console.TypeInput("Go\n");
  EXPECT_EQ(command.lines.size(), 1u);
  EXPECT_EQ(console.Log().back(), ">Go");
  console.RegisterCommand(&command);
  console.TypeInput("\tgo\n");  // a tab belongs to the word
  EXPECT_EQ(command.lines.size(), 1u);
  console.TypeInput("go\n");  // registered twice: runs twice
  EXPECT_EQ(command.lines.size(), 3u);
  // Unregistering removes both registrations, since the next "go" runs nothing.
  console.UnregisterCommand(&command);
  console.TypeInput("go\n");
  EXPECT_EQ(command.lines.size(), 3u);
}

TEST(DebugConsole, SplitWordsOnSpacesOnly) {
  struct Case {
    std::string text;
    std::vector<std::string> words;
  };
  const Case cases[] = {
      {"", {}},
      {"    ", {}},
      {"help", {"help"}},
      {"  a  b c ", {"a", "b", "c"}},
      {"a\tb c", {"a\tb", "c"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> words;
    // SplitWords returns the number of words it appended. Only spaces separate words, so a tab
    // stays inside one.
    EXPECT_EQ(SplitWords(c.text, words), c.words.size()) << c.text;
    EXPECT_EQ(words, c.words) << c.text;
  }
}

TEST(DebugConsole, SavesTheLogOneLinePerEntry) {
  DebugConsole console;
  console.AddLine("first");
  console.AddLine("second");
  const TempFolder folder;  // the same test may run in another process at the same time
  const std::string path = folder.System("console-log.txt");
  // SaveLog returns 1 on success and 0 when the file cannot be opened. Each entry is written
  // followed by a newline.
  ASSERT_EQ(console.SaveLog(path), 1);
  std::ifstream file(path);
  std::string content((std::istreambuf_iterator<char>(file)), {});
  EXPECT_EQ(content, "first\nsecond\n");
  EXPECT_EQ(console.SaveLog("/nonexistent-folder/log.txt"), 0);
}

TEST(DebugConsole, ShowWritesTheLogAndThenEachLine) {
  DebugConsole console;
  console.AddLine("before\n");
  testing::internal::CaptureStderr();
  console.Show();
  console.AddLine("after");
  console.Hide();
  console.AddLine("hidden");
  // Show writes the existing log and then each new line to stderr. A line that already ends in a
  // newline gets no second one, and nothing is written after Hide.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "before\nafter\n");
  EXPECT_EQ(console.Log().back(), "hidden");  // logged, though not shown
  // The window is made only by the first call. A second call returns 0.
  EXPECT_EQ(console.CreateConsoleWindow("Debug"), 1);
  EXPECT_EQ(console.CreateConsoleWindow("Debug"), 0);
}

// The checks run in a child whose controlling terminal is a pseudo-terminal; it exits 0
// when every one held.
bool TypedLinesRunOnlyWhileShown() {
  ControllingTerminal terminal;
  if (!terminal.Ready()) return false;
  DebugConsole console;
  // "help\n" is a whole line, and "hel" is left pending for the next line.
  if (!terminal.Type("help\nhel")) return false;
  console.PollTerminalInput();
  // While hidden, polling reads nothing, so the typed bytes stay with the terminal.
  if (!console.Log().empty() || !terminal.Waiting()) return false;  // left for the terminal's owner
  std::fclose(stderr);  // the shown console's lines are not the test's output
  console.Show();
  // After Show the first poll runs "help" and buffers "hel". The later "p x\n" completes "help x",
  // whose unknown topic adds only the echo.
  console.PollTerminalInput();
  if (!terminal.Type("p x\n")) return false;
  console.PollTerminalInput();
  return Lines(console) == std::vector<std::string>{">help", "Current Commands:", "help", "*****************",
                                                    ">help x"};
}

TEST(DebugConsole, TypedLinesRunOnlyWhileTheConsoleIsShown) {
  // EXPECT_EXIT runs the checks in a child process, so closing stderr and taking a controlling
  // terminal cannot affect the test runner.
  EXPECT_EXIT(std::exit(TypedLinesRunOnlyWhileShown() ? 0 : 1), testing::ExitedWithCode(0), "");
}

TEST(DebugConsole, EveryCompleteLineRunsInOrder) {
  DebugConsole console;
  CountingCommand first("first"), second("second");
  console.RegisterCommand(&first);
  console.RegisterCommand(&second);
  // "\r\n" ends a line like "\n". The trailing "sec" waits until "ond\n" completes it.
  console.TypeInput("first\r\nsecond\nfirst\nsec");
  EXPECT_EQ(Lines(console), (std::vector<std::string>{">first", ">second", ">first"}));
  EXPECT_EQ(first.lines, (std::vector<std::string>{"first", "first"}));
  console.TypeInput("ond\n");
  EXPECT_EQ(second.lines, (std::vector<std::string>{"second", "second"}));
}

TEST(DebugLog, PrintfIsBoundedAndDroppedWithoutConsole) {
  DestroyDebugConsole();
  DebugPrintf("nobody listens");
  const TempFolder folder;
  const std::string never = folder.System("never.txt");
  // Without a console, printed lines are lost and SaveDebugLog creates no file.
  SaveDebugLog(never);
  EXPECT_FALSE(std::ifstream(never).is_open());
  CreateDebugConsole();
  PollDebugConsole();
  EXPECT_TRUE(gpDebugConsole->Log().empty());  // the line before the console is gone
  std::string longText(1000, 'x');
  DebugPrintf("%s", longText.c_str());
  // A formatted line is cut to 255 characters.
  EXPECT_EQ(gpDebugConsole->Log().back(), std::string(255, 'x'));
  DestroyDebugConsole();
}

TEST(DebugLog, DroppedUserSignalIsSaid) {
  CreateDebugConsole();
  platform::InstallUserSignalHandler();
  platform::RouteUserSignal(platform::kNoWindow, 0);
  // With no window to route it to, the signal is reported on the console at the next poll.
  std::raise(SIGUSR1);
  PollDebugConsole();
  EXPECT_EQ(gpDebugConsole->Log().back(), "SIGUSR1 dropped: live tuning is not running.\n");
  DestroyDebugConsole();
}

TEST(DebugLog, LinesFromOtherThreadsWaitForTheConsoleThread) {
  CreateDebugConsole();
  std::thread worker([] {
    for (int i = 0; i < 100; ++i) DebugPrintf("worker %d", i);
  });
  worker.join();
  // Lines printed off the console thread are queued. They enter the log only when the console
  // thread prints, and then come ahead of its own line, in order.
  EXPECT_TRUE(gpDebugConsole->Log().empty());
  DebugPrintf("main");
  ASSERT_EQ(gpDebugConsole->Log().size(), 101u);
  EXPECT_EQ(gpDebugConsole->Log().front(), "worker 0");
  EXPECT_EQ(gpDebugConsole->Log().back(), "main");
  DestroyDebugConsole();
}

// The game keeps paths with backslashes; the log shows them as the system writes them,
// from whichever thread the line came.
TEST(DebugLog, PathsAreLoggedWithSlashes) {
  CreateDebugConsole();
  std::thread worker([] { DebugPrintf("Tuning read from %s.\n", "tweak\\pel3d.twk"); });
  worker.join();
  DebugPrintf("The saved game \"%s\" could not be read.\n", "\\home\\pat\\My Saved Cities\\a.hvu");
  ASSERT_EQ(gpDebugConsole->Log().size(), 2u);
  EXPECT_EQ(gpDebugConsole->Log().front(), "Tuning read from tweak/pel3d.twk.\n");
  EXPECT_EQ(gpDebugConsole->Log().back(), "The saved game \"/home/pat/My Saved Cities/a.hvu\" could not be read.\n");
  DestroyDebugConsole();
}

}  // namespace
