/*
 * Checks the process helpers: the command line built from the stored arguments, the module path in
 * the game's backslash form, and DebugBreak without a debugger.
 */
#include <gtest/gtest.h>

#include "platform/system/Debugger.h"
#include "platform/system/Process.h"

namespace {

// The arguments after argv[0] are joined with single spaces, and "city name" is not quoted. With
// only argv[0] the result is empty.
TEST(Process, CommandLineJoinsTheArguments) {
  const char* argv[] = {"halvorine", "-w", "/d", "city name"};
  platform::SetProcessArguments(4, argv);
  EXPECT_EQ(platform::GetCommandLine(), "-w /d city name");
  platform::SetProcessArguments(1, argv);
  EXPECT_EQ(platform::GetCommandLine(), "");
}

TEST(Process, ModuleFileNameInTheGameForm) {
  std::string path = platform::GetModuleFileName();
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(path.front(), '\\');
  EXPECT_EQ(path.find('/'), std::string::npos);
  EXPECT_EQ(platform::ToGamePath(platform::ToSystemPath(path)), path);
}

// With no debugger attached, DebugBreak must return so the test can go on.
TEST(Process, DebugBreakWithoutDebuggerGoesOn) {
  EXPECT_FALSE(platform::IsDebuggerPresent());
  platform::DebugBreak();
}

}  // namespace
