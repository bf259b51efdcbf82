/*
 * Tests the assert reporting path, where FormatXAssert builds the text. XAssert hands a report to
 * the handler set by SetXAssertHandler or, when none is set, to a platform message box. XRefuse
 * only tells the observer set by SetXRefusalObserver. The answer from the handler or the box
 * decides the outcome: abort ends the process with status 3, while retry and ignore return to the
 * caller.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "X/PeopleTest.h"
#include "platform/window/MessageBox.h"

namespace {

// expected is the full text: the file and line prefix, the message cut to 175 characters, then the
// code in parentheses unless the code is kNoAssertCode.
struct FormatCase {
  std::string message;
  int32_t code;
  std::string expected;
};

class XAssertFormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(XAssertFormatTest, FormatsFileLineMessageAndCode) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(FormatXAssert("X/Flatresf.cpp", 212, c.message.c_str(), c.code), c.expected);
}

// The last cases show that percent signs pass through as plain text and that the cut falls before
// the code is added.
INSTANTIATE_TEST_SUITE_P(
    Texts, XAssertFormatTest,
    ::testing::Values(
        FormatCase{"bad seed", kNoAssertCode, "failure in file X/Flatresf.cpp, line 212: bad seed"},
        FormatCase{"couldn't lock handle", 5, "failure in file X/Flatresf.cpp, line 212: couldn't lock handle (5)"},
        FormatCase{"bad handle unlock", -109, "failure in file X/Flatresf.cpp, line 212: bad handle unlock (-109)"},
        FormatCase{std::string(300, 'm'), kNoAssertCode,
                   "failure in file X/Flatresf.cpp, line 212: " + std::string(175, 'm')},
        FormatCase{std::string(300, 'm') + "%s%n", 7,
                   "failure in file X/Flatresf.cpp, line 212: " + std::string(175, 'm') + " (7)"},
        FormatCase{"100% sure %s", 3, "failure in file X/Flatresf.cpp, line 212: 100% sure %s (3)"}));

// A refusal never asks the handler (no box): the observer is told, its text cut as the box's.
TEST_F(PeopleTest, ARefusalTellsTheObserverAndAsksNoBox) {
  int boxes = 0;
  SetXAssertHandler([&](const XAssertReport&) {
    ++boxes;
    return platform::IDABORT;
  });
  std::vector<XAssertReport> seen;
  SetXRefusalObserver([&](const XAssertReport& report) { seen.push_back(report); });
  XRefuse("X/Objects/YAvatar.cpp", 216, "whoops");
  XRefuse("X/Objects/YAvatar.cpp", 216, std::string(300, 'm').c_str());
  // Both hooks are cleared before the captured locals go out of scope, so no later call reaches a
  // lambda holding dangling references.
  SetXRefusalObserver(nullptr);
  SetXAssertHandler(nullptr);
  EXPECT_EQ(boxes, 0);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].message, "whoops");
  EXPECT_EQ(seen[0].text, "refused in file X/Objects/YAvatar.cpp, line 216: whoops");
  // A refusal's text says refused where an assert's says failure, and it is cut at 175 characters
  // the same way.
  EXPECT_EQ(seen[1].text, "refused in file X/Objects/YAvatar.cpp, line 216: " + std::string(175, 'm'));
}

TEST_F(PeopleTest, TheHandlerGetsTheReportAndIgnoreReturns) {
  XAssertReport seen{};
  SetXAssertHandler([&](const XAssertReport& report) {
    seen = report;
    return platform::IDIGNORE;
  });
  // IDIGNORE makes XAssert return, so the captured fields can be read afterwards.
  XAssert("Memwrap.cpp", 40, "bad handle free", -109);
  EXPECT_EQ(seen.file, "Memwrap.cpp");
  EXPECT_EQ(seen.line, 40);
  EXPECT_EQ(seen.message, "bad handle free");
  EXPECT_EQ(seen.code, -109);
  EXPECT_EQ(seen.text, "failure in file Memwrap.cpp, line 40: bad handle free (-109)");
}

TEST(XAssertDeathTest, AbortEndsTheProgramWithStatus3) {
  // EXPECT_EXIT runs the block in a child process, so the handler set there never reaches other
  // tests.
  EXPECT_EXIT(
      {
        SetXAssertHandler([](const XAssertReport&) { return static_cast<int>(platform::IDABORT); });
        XAssert("Srand.cpp", 9, "bad seed");
      },
      ::testing::ExitedWithCode(3), "");
}

TEST(XAssertDeathTest, WithoutAHandlerTheAssertBoxIsAsked) {
  EXPECT_EXIT(
      {
        SetXAssertHandler(nullptr);
        platform::SetMessageBoxHandler([](const std::string& text, const std::string& caption, uint32_t flags) {
          bool expected = caption == "ASSERT" && flags == platform::MB_ABORTRETRYIGNORE &&
                          text == "failure in file Srand.cpp, line 9: bad seed";
          // Any mismatch exits with 1, which fails the exit-code-3 check instead of letting the
          // test pass.
          if (!expected) std::_Exit(1);
          return static_cast<int>(platform::IDABORT);
        });
        XAssert("Srand.cpp", 9, "bad seed");
      },
      ::testing::ExitedWithCode(3), "");
}

TEST(XAssertTest, RetryAndIgnoreFromTheBoxReturn) {
  for (int answer : {platform::IDRETRY, platform::IDIGNORE}) {
    int asked = 0;
    platform::SetMessageBoxHandler([&](const std::string&, const std::string&, uint32_t) {
      ++asked;
      return answer;
    });
    // Each answer must return from XAssert after exactly one box.
    XAssert("Srand.cpp", 9, "bad seed");
    EXPECT_EQ(asked, 1);
  }
  // Clears the box hook, whose lambda refers to loop locals that no longer exist.
  platform::SetMessageBoxHandler(nullptr);
}

}  // namespace
