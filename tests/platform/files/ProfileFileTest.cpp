/*
 * Tests the profile reader and writer. ProfileFile parses text into sections of keys, and both are
 * looked up ignoring case. GetInt and GetString read values with defaults. Set replaces a value or
 * appends one, and Text writes the result with CRLF line ends. The GetPrivateProfile and
 * WritePrivateProfileString wrappers load and save a file by game path, refusing unreadable or
 * oversized files.
 */
#include <gtest/gtest.h>

#include "platform/files/FileHandle.h"
#include "platform/files/ProfileFile.h"
#include "support/TempFolder.h"

namespace {

// Keys and values are trimmed, and a value in a pair of quotes loses them. Of duplicate keys the
// first wins, "second". A later section of the same name is not searched, so "Late" is missing. A
// line starting with ";" after spaces is a comment. A lone quote is kept as it is.
constexpr const char* kProfile =
    "; a comment line\r\n"
    "[Fire Parms]\r\n"
    "  NumCtrl = 3  \r\n"
    "Ctrl0_Value=\"quoted value\"\r\n"
    "ctrl1_value=second\n"
    "CTRL1_VALUE=duplicate\n"
    "no equals sign here\n"
    "Empty=\n"
    "Spaces=  a b  \n"
    "[fire parms]\n"
    "Late=from the second section\n"
    "[Other]\n"
    "  ;NumCtrl=9\n"
    "Number=-42xyz\n"
    "Big=99999999999\n"
    "Small=-99999999999\n"
    "Word=abc\n"
    "Half=\"\n";

struct LookupCase {
  const char* section;
  const char* key;
  const char* expected;  // null: missing
};

class ProfileLookupTest : public testing::TestWithParam<LookupCase> {};

TEST_P(ProfileLookupTest, FindsValuesWithWindowsRules) {
  platform::ProfileFile file;
  file.Parse(kProfile);
  const LookupCase& c = GetParam();
  const std::string* value = file.Find(c.section, c.key);
  // A null expectation means Find must return nullptr.
  if (!c.expected) {
    EXPECT_EQ(value, nullptr) << c.section << "/" << c.key;
  } else {
    ASSERT_NE(value, nullptr) << c.section << "/" << c.key;
    EXPECT_EQ(*value, c.expected);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lookups, ProfileLookupTest,
    testing::Values(LookupCase{"Fire Parms", "NumCtrl", "3"}, LookupCase{"FIRE PARMS", "numctrl", "3"},
                    LookupCase{"Fire Parms", "Ctrl0_Value", "quoted value"},
                    LookupCase{"Fire Parms", "Ctrl1_Value", "second"},
                    LookupCase{"Fire Parms", "Empty", ""}, LookupCase{"Fire Parms", "Spaces", "a b"},
                    LookupCase{"Fire Parms", "no equals sign here", nullptr},
                    LookupCase{"Fire Parms", "Late", nullptr}, LookupCase{"Other", "NumCtrl", nullptr},
                    LookupCase{"Other", "Half", "\""}, LookupCase{"Missing", "NumCtrl", nullptr}));

TEST(ProfileFileTest, IntegersReadInTheCLocaleAndClamp) {
  platform::ProfileFile file;
  file.Parse(kProfile);
  // Leading digits are read, so "-42xyz" gives -42. Values past the int32 range clamp to its
  // limits. "abc" gives 0, while an empty or missing value gives the default.
  EXPECT_EQ(file.GetInt("Fire Parms", "NumCtrl", -102), 3);
  EXPECT_EQ(file.GetInt("Other", "Number", 7), -42);
  EXPECT_EQ(file.GetInt("Other", "Big", 7), 2147483647);
  EXPECT_EQ(file.GetInt("Other", "Small", 7), -2147483647 - 1);
  EXPECT_EQ(file.GetInt("Other", "Word", 7), 0);
  EXPECT_EQ(file.GetInt("Fire Parms", "Empty", 7), 7);
  EXPECT_EQ(file.GetInt("Other", "Missing", -102), -102);
}

TEST(ProfileFileTest, StringsAreCutToTheCallersLength) {
  platform::ProfileFile file;
  file.Parse(kProfile);
  // The length cuts both a found value and the default, so "quoted value" becomes "quoted".
  EXPECT_EQ(file.GetString("Fire Parms", "Ctrl0_Value", "", 6), "quoted");
  EXPECT_EQ(file.GetString("Fire Parms", "Missing", "TWK_ERR_NO_SECTION", 14), "TWK_ERR_NO_SEC");
}

TEST(ProfileFileTest, SettingReplacesOrAddsAndWritesCrLf) {
  platform::ProfileFile file;
  file.Parse("[General Administration]\nReadFile=fire.twk\nOther=1\n\n[Next]\nA=1\n");
  // Matching ignores case, but the key is rewritten with the spelling given, READFILE. A new key
  // goes after the last key of its section, a new section goes at the end, and existing blank
  // lines stay.
  file.Set("general administration", "READFILE", "ALL");
  file.Set("Next", "B", "2");
  file.Set("New Section", "C", "3");
  EXPECT_EQ(file.Text(),
            "[General Administration]\r\nREADFILE=ALL\r\nOther=1\r\n\r\n[Next]\r\nA=1\r\nB=2\r\n"
            "[New Section]\r\nC=3\r\n");
}

TEST(ProfileFileTest, MissingFileReadsEmptyAndWritingCreatesIt) {
  TempFolder folder;
  std::string path = folder.Game("Tweak.ini");
  // A missing file reads as empty, so both reads return their defaults.
  EXPECT_EQ(platform::GetPrivateProfileInt("A", "B", 5, path), 5);
  EXPECT_EQ(platform::GetPrivateProfileString("A", "B", "none", 99, path), "none");
  // The write creates the file, and the next read finds the value through any case of path,
  // section and key.
  ASSERT_TRUE(platform::WritePrivateProfileString("A", "B", "12", path));
  EXPECT_EQ(folder.Read("Tweak.ini"), "[A]\r\nB=12\r\n");
  EXPECT_EQ(platform::GetPrivateProfileInt("a", "b", 5, folder.Game("TWEAK.INI")), 12);
}

TEST(ProfileFileTest, FileThatCannotBeReadIsNeverWritten) {
  TempFolder folder;
  // The file is one header plus kMaxFileSize padding bytes, so it is over the limit. It reads as
  // empty and must not be rewritten, which would lose its contents.
  std::string large = "[A]\r\nB=1\r\n" + std::string(platform::ProfileFile::kMaxFileSize, ';');
  folder.Write("large.ini", large);
  folder.MakeFolder("folder.ini");
  EXPECT_EQ(platform::GetPrivateProfileInt("A", "B", 5, folder.Game("large.ini")), 5);  // over 16 MB: empty
  EXPECT_FALSE(platform::WritePrivateProfileString("A", "B", "2", folder.Game("large.ini")));
  EXPECT_EQ(folder.Read("large.ini"), large);
  // A folder with the file's name cannot be written, and it is left in place.
  EXPECT_FALSE(platform::WritePrivateProfileString("A", "B", "2", folder.Game("folder.ini")));
  EXPECT_TRUE(platform::FolderExists(folder.Game("folder.ini")));
  // At the limit the file still reads.
  folder.Write("limit.ini", large.substr(0, platform::ProfileFile::kMaxFileSize));
  // Cut to exactly kMaxFileSize bytes, the file still reads and gives B as 1.
  EXPECT_EQ(platform::GetPrivateProfileInt("A", "B", 5, folder.Game("limit.ini")), 1);
}

}  // namespace
