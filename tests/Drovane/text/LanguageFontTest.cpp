/*
 * Tests that installing and removing a language's font returns a count per language while the
 * system's list of font families stays the same. It also checks that face lookup matches names
 * exactly and that only language 16 names a font file. The fixture gives each test a small string
 * table for its lifetime.
 */
#include <gtest/gtest.h>

#include <string>

#include "Drovane/text/LanguageFont.h"
#include "Drovane/text/Languages.h"
#include "Drovane/StringTableFixture.h"
#include "platform/text/FontRegistry.h"

namespace {

class LanguageFontTest : public testing::Test {
protected:
  ScopedStringTable table{SmallLanguageTable()};
};

// The text service's faces include "Bulgarian Ariel": the Cyrillic languages find their
// face and add no font file.
TEST_F(LanguageFontTest, InstallsForLatinCyrillicAndOtherLanguages) {
  // The family names are saved here and compared after the installs to show that none of them
  // changed the system list.
  const auto families = platform::FontFamilyNames();
  struct Case {
    int32_t language;
    int installed;
  };
  // Languages 1, 3, 14 and 16 each report one install and 12, 39 and 44 report none; streaming the
  // language into the failure message names the failing case.
  for (const Case& c : {Case{1, 1}, Case{3, 1}, Case{14, 1}, Case{16, 1}, Case{12, 0}, Case{39, 0}, Case{44, 0}}) {
    EXPECT_EQ(InstallLanguageFont(c.language), c.installed) << c.language;
  }
  EXPECT_EQ(platform::FontFamilyNames(), families);
  EXPECT_EQ(RemoveLanguageFont(1), 1);
  EXPECT_EQ(RemoveLanguageFont(12), 0);
  EXPECT_EQ(RemoveLanguageFont(16), 0);  // no font file was added, so none is dropped
  // After the install loop, a current language font is still there, and RemoveCurrentLanguageFont
  // is expected to report one removal.
  EXPECT_EQ(RemoveCurrentLanguageFont(), 1);
}

TEST_F(LanguageFontTest, FaceTestIsExact) {
  EXPECT_TRUE(FontFaceExists("Bulgarian Ariel"));
  EXPECT_FALSE(FontFaceExists("bulgarian ariel"));
  EXPECT_FALSE(FontFaceExists("No Such Face"));
}

TEST_F(LanguageFontTest, OnlyRussianNamesTheFontFile) {
  std::string path;
  ASSERT_EQ(GetLanguageFontFile(16, 0, path), 1);
  const std::string tail = "fonts\\Bariel.ttf";
  ASSERT_GE(path.size(), tail.size());
  EXPECT_EQ(path.substr(path.size() - tail.size()), tail);
  // Each of these languages returns 0 and must leave the caller's string as it was, which the
  // "kept" value checks.
  for (int32_t language : {0, 1, 14, 15}) {
    std::string none = "kept";
    EXPECT_EQ(GetLanguageFontFile(language, 0, none), 0) << language;
    EXPECT_EQ(none, "kept");
  }
}

TEST_F(LanguageFontTest, SwitchingLanguagesKeepsTheFontsAsTheyWere) {
  const auto families = platform::FontFamilyNames();
  EXPECT_EQ(SetCurrentLanguage(16), 1);
  EXPECT_EQ(SetCurrentLanguage(12), 1);
  EXPECT_EQ(SetCurrentLanguage(3), 1);
  EXPECT_EQ(platform::FontFamilyNames(), families);
}

}  // namespace
