/*
 * Table tests for the two command-line look-ups: FindCommandLineSwitches gives the lower-cased
 * name of each switch, and FindCommandLineSwitchWord gives the word that follows a named switch.
 */
#include <gtest/gtest.h>

#include "shell/commands/CommandLineSwitches.h"

namespace {

struct SwitchCase {
  const char* line;
  std::vector<std::string> switches;
};

void PrintTo(const SwitchCase& c, std::ostream* os) { *os << '"' << c.line << '"'; }

class CommandLineSwitchesTest : public testing::TestWithParam<SwitchCase> {};

TEST_P(CommandLineSwitchesTest, FindsTheSwitches) {
  EXPECT_EQ(FindCommandLineSwitches(GetParam().line), GetParam().switches);
}

// A switch starts with '-', '/' or '\\' and runs to the next space, so "-wd" is the one switch
// "wd"; a lone sign, or a word with no sign, gives nothing.
INSTANTIATE_TEST_SUITE_P(Lines, CommandLineSwitchesTest,
                         testing::Values(SwitchCase{"", {}}, SwitchCase{"-w", {"w"}},
                                         SwitchCase{"/W \\d", {"w", "d"}}, SwitchCase{"  -D   -w  ", {"d", "w"}},
                                         SwitchCase{"city.mv2 -w", {"w"}}, SwitchCase{"- / \\", {}},
                                         SwitchCase{"-wd", {"wd"}}, SwitchCase{"w d", {}}));

struct WordCase {
  const char* line;
  const char* name;
  const char* word;
};

void PrintTo(const WordCase& c, std::ostream* os) { *os << '"' << c.line << "\" " << c.name; }

class SwitchWordTest : public testing::TestWithParam<WordCase> {};

TEST_P(SwitchWordTest, TheNextWordAsTyped) {
  EXPECT_EQ(FindCommandLineSwitchWord(GetParam().line, GetParam().name), GetParam().word);
}

// The name matches in either case ("/L") but not as a prefix ("-lx"). The word keeps its case, the
// first of two matches wins, and a switch with no word after it gives "".
INSTANTIATE_TEST_SUITE_P(Lines, SwitchWordTest,
                         testing::Values(WordCase{"-l French", "l", "French"},
                                         WordCase{"-w /L  SwissGerman -d", "l", "SwissGerman"},
                                         WordCase{"-l", "l", ""}, WordCase{"-w French", "l", ""},
                                         WordCase{"-l German -l French", "l", "German"},
                                         WordCase{"-lx French", "l", ""}));

}  // namespace
