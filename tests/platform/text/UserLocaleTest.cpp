/*
 * Checks that LocaleIdFromName maps locale names to numeric ids, and that GetUserDefaultLCID takes
 * the name from the first set locale variable.
 */
#include <gtest/gtest.h>

#include "platform/text/UserLocale.h"
#include "support/TempFolder.h"

namespace {

struct LocaleCase {
  const char* name;
  uint32_t id;
};

// Quotes the name so that the empty case still shows in the test output.
void PrintTo(const LocaleCase& c, std::ostream* os) { *os << '"' << c.name << '"'; }

class LocaleIdTest : public testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleIdTest, ByLanguageAndTerritory) {
  EXPECT_EQ(platform::LocaleIdFromName(GetParam().name), GetParam().id);
}

// de_LU gets the same id as de_DE, and ja_JP, C, POSIX, the empty name and a name with no language
// all get the same id as en_US, matched without regard to case.
INSTANTIATE_TEST_SUITE_P(
    Names, LocaleIdTest,
    testing::Values(LocaleCase{"de_CH.UTF-8", 0x0807}, LocaleCase{"en_GB.UTF-8", 0x0809},
                    LocaleCase{"fr_BE", 0x080C}, LocaleCase{"pt_BR.UTF-8", 0x0416}, LocaleCase{"pt_PT", 0x0816},
                    LocaleCase{"nl_BE.UTF-8@euro", 0x0813}, LocaleCase{"en_IE", 0x1809},
                    LocaleCase{"de_DE.UTF-8", 0x0407}, LocaleCase{"de_LU", 0x0407}, LocaleCase{"sv", 0x041D},
                    LocaleCase{"en_us.utf8", 0x0409}, LocaleCase{"ja_JP.UTF-8", 0x0409}, LocaleCase{"C", 0x0409},
                    LocaleCase{"C.UTF-8", 0x0409}, LocaleCase{"POSIX", 0x0409}, LocaleCase{"", 0x0409},
                    LocaleCase{"_GB", 0x0409}));

// LC_ALL is looked at first, then LC_MESSAGES, then LANG; an empty value counts as unset, and
// nullptr unsets the variable.
TEST(UserLocaleTest, FirstSetVariableWins) {
  ScopedEnvironment all("LC_ALL", nullptr);
  ScopedEnvironment messages("LC_MESSAGES", "");
  ScopedEnvironment lang("LANG", "fr_CA.UTF-8");
  EXPECT_EQ(platform::GetUserDefaultLCID(), 0x0C0Cu);
  {
    // These two are undone at the end of the block, leaving LANG as the only set variable again.
    ScopedEnvironment set("LC_MESSAGES", "it_CH");
    EXPECT_EQ(platform::GetUserDefaultLCID(), 0x0810u);
    ScopedEnvironment first("LC_ALL", "es_MX");
    EXPECT_EQ(platform::GetUserDefaultLCID(), 0x080Au);
  }
  // With no variable set the result is the same id as for the C locale.
  ScopedEnvironment none("LANG", nullptr);
  EXPECT_EQ(platform::GetUserDefaultLCID(), 0x0409u);
}

}  // namespace
