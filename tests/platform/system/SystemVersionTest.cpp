/*
 * Checks the one-line system description, built from given names and from the running kernel.
 */
#include <gtest/gtest.h>

#include <sys/utsname.h>

#include "platform/system/SystemVersion.h"

namespace {

TEST(SystemVersion, DescribesTheSystemByNameVersionAndMachine) {
  const struct {
    const char* name;
    const char* release;
    const char* machine;
    const char* text;
  } cases[] = {
      {"Linux", "6.1.0-18-amd64", "x86_64", "Linux 6.1.0, x86_64"},
      {"Linux", "5.15.0", "aarch64", "Linux 5.15.0, aarch64"},
      {"Linux", "6.7.", "x86_64", "Linux 6.7, x86_64"},
      {"Linux", "rolling", "x86_64", "Linux rolling, x86_64"},
      {"Linux", "", "", "Linux"},
      {"", "6.1.0", "x86_64", ""},
  };
  // Only the leading dotted numbers of a release are kept, so "6.1.0-18-amd64" becomes 6.1.0 and
  // "6.7." becomes 6.7, while a non-numeric release stays whole. An empty release and machine
  // leave just the name, and an empty name gives empty text.
  for (const auto& c : cases)
    EXPECT_EQ(platform::DescribeSystem(c.name, c.release, c.machine), c.text) << c.release;
}

TEST(SystemVersion, TheRunningSystemNamesItsKernelAndMachine) {
  utsname names{};
  ASSERT_EQ(uname(&names), 0);
  const std::string text = platform::SystemDescription();
  // The running system's text must start with uname's sysname and contain its machine.
  EXPECT_EQ(text.rfind(names.sysname, 0), 0u) << text;
  EXPECT_NE(text.find(names.machine), std::string::npos) << text;
}

}  // namespace
