/*
 * Tests the language layer over a small string table. It covers string ids shifted per language,
 * the fallback to English text with a "(!)" mark, finding and naming languages, availability, and
 * switching the current language with its effect on the C locale. It also covers directory names,
 * base languages, font faces, and mapping locale ids and environment variables to a starting
 * language. The fixture installs the table for each test. Language 0 stands for the current
 * language, so lookups with 0 follow whatever the test last switched to.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <string>

#include "Drovane/debug/DebugConsole.h"
#include "Drovane/text/LanguageFromLocale.h"
#include "Drovane/text/LanguageStrings.h"
#include "Drovane/text/Languages.h"
#include "Drovane/text/StringTable.h"
#include "Drovane/StringTableFixture.h"
#include "StringIds.h"
#include "support/TempFolder.h"

namespace {

class LanguagesTest : public testing::Test {
protected:
  ScopedStringTable table{SmallLanguageTable()};
};

TEST_F(LanguagesTest, StringIdsShiftByLanguage) {
  // Language 3 adds 2000 to the base id, and language 4 adds 3000, as the 3000-based ids below
  // show. Language 1 keeps the base id, and out-of-range languages such as 45 or -1 give id 0.
  EXPECT_EQ(GetLanguageStringId(kStringTweakStage, 3), 2000u + kStringTweakStage);
  EXPECT_EQ(GetLanguageStringId(kStringTweakStage, 1), uint32_t{kStringTweakStage});
  EXPECT_EQ(GetLanguageStringId(kStringTweakStage, 45), 0u);
  EXPECT_EQ(GetLanguageStringId(kStringTweakStage, -1), 0u);
  // Language 0 resolves to the current language, which is 1 at first and becomes 3 after the
  // switch below.
  EXPECT_EQ(GetLanguageStringId(kStringTweakStage, 0), uint32_t{kStringTweakStage});
  ASSERT_EQ(SetCurrentLanguage(3), 1);
  EXPECT_EQ(GetLanguageStringId(kStringTweakStage, 0), 2000u + kStringTweakStage);
}

TEST_F(LanguagesTest, MissingTextsFallBackMarked) {
  std::string text;
  // Language 3 has no quit text, so the English text comes back with "(!)" appended. The return is
  // 30 in both calls: "Are you sure you want to quit?" has 30 characters, and the mark is not
  // counted.
  EXPECT_EQ(LoadLanguageString(text, GetLanguageStringId(kStringQuitQuestion, 3)), 30);
  EXPECT_EQ(text, "Are you sure you want to quit?(!)");
  EXPECT_EQ(LoadLanguageString(text, GetLanguageStringId(kStringQuitQuestion, 1)), 30);
  EXPECT_EQ(text, "Are you sure you want to quit?");
  // Missing in every language: the mark alone, and the id in the log once.
  for (uint32_t id : {2999u, 999u}) {
    // 2999 is language 3's id for 999. Neither id has a text in any language, so each call returns
    // 0 and the text is just the mark.
    EXPECT_EQ(LoadLanguageString(text, id), 0);
    EXPECT_EQ(text, "(!)");
  }
  const auto& log = gpDebugConsole->Log();
  // Both misses come down to English id 999, yet exactly one log line names it, so a repeated miss
  // of the same id is logged only once.
  EXPECT_EQ(std::count_if(log.begin(), log.end(),
                          [](const std::string& line) { return line.find("String 999 is missing") == 0; }),
            1);
  // Language 12 has no folder name, so the English folder name is returned with the mark.
  EXPECT_EQ(LocalizedString(kStringLanguageFolder, 12), "english(!)");
}

TEST_F(LanguagesTest, FindsLanguagesByTheirExactName) {
  int32_t language = 0;
  EXPECT_EQ(FindLanguageByName("French", language), 1);
  EXPECT_EQ(language, 3);
  language = 0;
  EXPECT_EQ(FindLanguageByName("french", language), 0);
  EXPECT_EQ(language, 0);
  // Language 5's block has no name of its own, so its name reads as the marked English name, and
  // an exact search for "English(!)" finds it.
  EXPECT_EQ(FindLanguageByName("English(!)", language), 1);
  EXPECT_EQ(language, 5) << "a block without a name shows the marked English name";
}

TEST_F(LanguagesTest, TheBlockAfterTheLastIsTriedToo) {
  // With only the English name left in the table, language 1 matches "English", and language 2 is
  // the one found under the marked name.
  gStringTable.Clear();
  gStringTable.Add(kStringLanguageName, "English");
  int32_t language = 0;
  EXPECT_EQ(FindLanguageByName("English(!)", language), 1);
  EXPECT_EQ(language, 2);
  char name[16];
  // 45 is refused by GetLanguageStringId, yet GetLanguageName still answers for it with the marked
  // fallback; 46 is where it stops.
  EXPECT_EQ(GetLanguageName(45, name, sizeof name), 1);
  EXPECT_STREQ(name, "English(!)");
  EXPECT_EQ(GetLanguageName(46, name, sizeof name), 0);
}

TEST_F(LanguagesTest, LanguageNamesAreCutToTheBuffer) {
  char name[5] = "xxxx";
  // A 5-byte buffer holds four characters plus the terminator, so "UKEn" is what fits. A buffer of
  // size 0 makes the call return 0.
  EXPECT_EQ(GetLanguageName(2, name, sizeof name), 1);
  EXPECT_STREQ(name, "UKEn");
  EXPECT_EQ(GetLanguageName(2, name, 0), 0);
  char whole[32];
  EXPECT_EQ(GetLanguageName(0, whole, sizeof whole), 1);
  EXPECT_STREQ(whole, "English");
}

TEST_F(LanguagesTest, EveryLanguageIsAvailableWhileEnglishHasItsMark) {
  // An available language returns a nonzero value that differs between languages, not a plain 1.
  EXPECT_EQ(IsLanguageAvailable(1), 7);
  EXPECT_EQ(IsLanguageAvailable(30), 10);
  // Starting from 44 the next language is 1 and from 0 it is also 1; starting values of 45 or -1
  // give 0.
  EXPECT_EQ(NextAvailableLanguage(44), 1);
  EXPECT_EQ(NextAvailableLanguage(45), 0);
  EXPECT_EQ(NextAvailableLanguage(-1), 0);
  EXPECT_EQ(NextAvailableLanguage(0), 1);
  EXPECT_EQ(NextAvailableLanguage(7), 8);
}

TEST_F(LanguagesTest, SwitchingToTheCurrentLanguageAnswersZero) {
  // Switching to the language that is already current returns 0. Here 0 resolves to 1, which is
  // current at the start, so nothing changes.
  EXPECT_EQ(SetCurrentLanguage(0), 0);
  EXPECT_EQ(SetCurrentLanguage(4), 1);
  EXPECT_EQ(CurrentLanguage(), 4);
  EXPECT_EQ(SetCurrentLanguage(4), 0);
  EXPECT_EQ(SetCurrentLanguage(0), 1);
  EXPECT_EQ(CurrentLanguage(), 1);
  // Out-of-range languages are refused and leave the current language as it was.
  EXPECT_EQ(SetCurrentLanguage(45), 0);
  EXPECT_EQ(SetCurrentLanguage(-2), 0);
  EXPECT_EQ(CurrentLanguage(), 1);
}

TEST_F(LanguagesTest, ALocaleTheSystemKnowsLeavesNumbersAlone) {
  // When language 4's folder name is one the system accepts as a locale, the switch applies it to
  // character classification. Numeric formatting stays "C", so 1.5 still prints with a dot.
  gStringTable.Add(3000 + kStringLanguageFolder, "C.UTF-8");
  ASSERT_EQ(SetCurrentLanguage(4), 1);
  EXPECT_STREQ(std::setlocale(LC_CTYPE, nullptr), "C.UTF-8");
  EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
  char number[16];
  std::snprintf(number, sizeof number, "%.1f", 1.5);
  EXPECT_STREQ(number, "1.5");
  // Puts every category back to "C" so later tests start from the default locale.
  std::setlocale(LC_ALL, "C");
}

TEST_F(LanguagesTest, AFolderNameThatIsNoLocaleChangesNothing) {
  // Language 3's folder name is not a locale the system knows, so every category stays "C".
  ASSERT_EQ(SetCurrentLanguage(3), 1);
  EXPECT_STREQ(std::setlocale(LC_ALL, nullptr), "C");
}

TEST_F(LanguagesTest, DirectoriesEndInABackslash) {
  std::string text;
  // Each call replaces the string with its own directory instead of appending to what it held. The
  // three calls draw on different entries: folder, name and label.
  EXPECT_EQ(AppendLanguageDirectory(text, 2), 1);
  EXPECT_EQ(text, "english-uk\\");
  EXPECT_EQ(AppendLanguageNameDirectory(text, 3), 1);
  EXPECT_EQ(text, "French\\");
  EXPECT_EQ(AppendLanguageLabelDirectory(text, 1), 1);
  EXPECT_EQ(text, "English\\");
  EXPECT_EQ(AppendLanguageDirectory(text, 13), 1);
  EXPECT_EQ(text, "english(!)\\");
  gStringTable.Clear();
  // With an empty table there is no folder name, not even the English fallback, so the call fails.
  EXPECT_EQ(AppendLanguageDirectory(text, 1), 0);
}

TEST_F(LanguagesTest, BasesFontsAndFaces) {
  // Variant languages map to a base: 33 to 3, 14 to 16 and 42 to 43. Language 0 resolves to the
  // current language, 1.
  EXPECT_EQ(GetBaseLanguage(33), 3);
  EXPECT_EQ(GetBaseLanguage(14), 16);
  EXPECT_EQ(GetBaseLanguage(42), 43);
  EXPECT_EQ(GetBaseLanguage(0), 1);
  EXPECT_TRUE(LanguageUsesLatinFonts(10));
  EXPECT_FALSE(LanguageUsesLatinFonts(39));
  EXPECT_FALSE(IsNeitherUKEnglishNorJapanese(2));
  EXPECT_FALSE(IsNeitherUKEnglishNorJapanese(44));
  EXPECT_TRUE(IsNeitherUKEnglishNorJapanese(0));
  std::string face = "none";
  // A successful lookup overwrites the face. Language 41 returns 0 and leaves the earlier face in
  // place.
  EXPECT_EQ(GetFontFaceForLanguage(20, 0, face), 1);
  EXPECT_EQ(face, "Arial");
  EXPECT_EQ(GetFontFaceForLanguage(15, 0, face), 1);
  EXPECT_EQ(face, "Bulgarian Ariel");
  EXPECT_EQ(GetFontFaceForLanguage(41, 0, face), 0);
  EXPECT_EQ(face, "Bulgarian Ariel");
}

struct LocaleLanguageCase {
  uint32_t localeId;
  int32_t language;
};

class LocaleLanguageTest : public testing::TestWithParam<LocaleLanguageCase> {};

TEST_P(LocaleLanguageTest, MapsToAMainLanguageOrUKEnglish) {
  EXPECT_EQ(LanguageFromLocaleId(GetParam().localeId), GetParam().language);
}

// Locale id 0 maps to 1, and an id above 0xFFFF still maps to a language, here 4.
INSTANTIATE_TEST_SUITE_P(Locales, LocaleLanguageTest,
                         testing::Values(LocaleLanguageCase{0x0813, 3}, LocaleLanguageCase{0x0411, 1},
                                         LocaleLanguageCase{0x0809, 2}, LocaleLanguageCase{0x1809, 2},
                                         LocaleLanguageCase{0x1009, 1}, LocaleLanguageCase{0x0419, 16},
                                         LocaleLanguageCase{0x041F, 29}, LocaleLanguageCase{0x10407, 4},
                                         LocaleLanguageCase{0, 1}));

TEST_F(LanguagesTest, TheLocaleLanguageNeedsTextsOfItsOwn) {
  // Clearing LC_ALL and LC_MESSAGES leaves LANG as the only variable that decides the locale.
  ScopedEnvironment all("LC_ALL", nullptr);
  ScopedEnvironment messages("LC_MESSAGES", nullptr);
  ScopedEnvironment lang("LANG", "de_AT.UTF-8");
  EXPECT_EQ(LanguageFromLocale(), 4);
  // StartingLanguage takes the locale's language only if the table holds texts under that
  // language's own ids. Without them it logs the locale and falls back to 1.
  EXPECT_EQ(StartingLanguage(), 1);
  EXPECT_EQ(gpDebugConsole->Log().back(),
            "The locale 0x0C07 asks for German, which has no texts of its own; English is used.\n");
  gStringTable.Add(3000 + kStringQuitQuestion, "Wirklich beenden?");
  // A single text under language 4's offset of 3000 is enough for the locale's language to be
  // chosen.
  EXPECT_EQ(StartingLanguage(), 4);
  ScopedEnvironment british("LANG", "en_GB.UTF-8");
  EXPECT_EQ(StartingLanguage(), 1);
}

}  // namespace
