// Checks the string table of the data set the build generated.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Drovane/text/LanguageStrings.h"
#include "Drovane/files/RecordFile.h"
#include "Drovane/text/StringTable.h"
#include "StringIds.h"
#include "citygen/CityRecipe.h"
#include "game/career/CareerTable.h"
#include "platform/system/Process.h"
#include "screens/options/CommandAndKeyNames.h"

namespace {

// Builds the path of the generated table inside the data set folder named by the build macro,
// passed through the platform's game-path mapping, so the fixture and LoadsWhole read the same
// file.
std::string TablePath() { return platform::ToGamePath(HALVORINE_DATA_SET "/strings.tbl"); }

// Each test loads the global string table fresh and clears it afterwards, so no test sees
// another's load; a failed load in SetUp ends the test before its body runs.
class GeneratedStringTableTest : public testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(gStringTable.Load(TablePath())); }
  void TearDown() override { gStringTable.Clear(); }
};

// Checks the loaded table against the raw record file: one string per chunk, the file read to its
// end with no error, and three known texts whose embedded "\n" and "\r\n" breaks must come through
// generation unchanged.
TEST_F(GeneratedStringTableTest, LoadsWhole) {
  RecordFile file(TablePath().c_str());
  // OpenForRead reports success as the integer 1, not as a bool.
  ASSERT_EQ(file.OpenForRead(), 1);
  EXPECT_EQ(file.CountChunks(), gStringTable.Count());
  EXPECT_EQ(file.IsComplete(), 1);
  EXPECT_FALSE(file.HasError());
  std::string text;
  ASSERT_TRUE(gStringTable.Find(kStringQuitQuestion, text));
  EXPECT_EQ(text, "Are you sure you want to quit?");
  ASSERT_TRUE(gStringTable.Find(kStringCatalogFunds, text));
  EXPECT_EQ(text, "Current\nFunds");
  ASSERT_TRUE(gStringTable.Find(kStringControlsInstructions, text));
  // Only the first 15 characters are compared: "Instructions:" plus the two-byte CR LF.
  EXPECT_EQ(text.substr(0, 15), "Instructions:\r\n");
}

// Inclusive at both ends: AddRange(ids, 33, 40) appends eight ids.
void AddRange(std::vector<uint32_t>& ids, uint32_t first, uint32_t last) {
  for (uint32_t id = first; id <= last; ++id) ids.push_back(id);
}

// Appends count consecutive ids starting at first, so AddRun(ids, kStringMonday, 7) adds
// kStringMonday and the six ids after it.
void AddRun(std::vector<uint32_t>& ids, uint32_t first, uint32_t count) { AddRange(ids, first, first + count - 1); }

// Every id the game quotes, and the ones it uses without a text.
std::vector<uint32_t> QuotedIds() {
  // The loose ids are single strings; each run below is a block the game reaches by offset from
  // its first id, so every id in the block must have a text.
  std::vector<uint32_t> ids = {kStringQuitQuestion,   kStringGameTitle,        kStringDefaults,
                               kStringControlsInstructions, kStringListAll,    kStringKeyboard,
                               kStringJoysticksChanged, kStringCityStartFailed, kStringUnrecoverableError,
                               kStringSoundFailed,    kStringCheatPrompt,      kStringGameVolume,
                               kStringDj,             kStringCommercials,      kStringRadioVolume,
                               kStringSoundOk,        kStringSoundCancel,      kStringErrorCaption};
  AddRun(ids, kStringLanguageName, 3);
  AddRun(ids, kStringButtonOk, 6);
  AddRun(ids, kStringOpenCityTitle, 12);
  AddRun(ids, kStringNewCareerGame, 13);
  AddRun(ids, kStringBuildingTextures, 3);
  AddRun(ids, kStringAlwaysLowResolution, 8);
  AddRun(ids, kStringBlipAuto, 7);
  AddRun(ids, kStringHangarCatalogSpot, 29);
  // Adds every id between the names of commands 2 and 58, so it relies on CommandNameString giving
  // those commands ascending, gap-free ids.
  AddRange(ids, CommandNameString(2), CommandNameString(58));
  AddRun(ids, kStringKeyboardControls, 2);
  AddRun(ids, kStringCommandHeading, 7);
  // One name per career city from row 0, so a city added to the career table lengthens this run
  // with no edit here.
  AddRun(ids, static_cast<uint32_t>(CareerCityTextId(0)), kCareerCityCount);
  AddRun(ids, kStringCareerLevel1, 15);
  AddRun(ids, kStringCitySettingsOk, 10);
  AddRun(ids, kStringFileErrorNone, 30);
  AddRun(ids, kStringModelRanger, 9);
  AddRun(ids, kStringRescueHarness, 5);
  AddRun(ids, kStringInventoryMaker, 3);
  AddRun(ids, kStringCatalogHistory, 9);
  AddRun(ids, kStringCatalogBuy, 3);
  AddRun(ids, kStringHistoryTwin212, 8);
  AddRun(ids, kStringSpecialtiesTwin212, 8);
  AddRun(ids, kStringDescriptionTwin212, 8);
  AddRun(ids, kStringBucketDescription, 5);
  AddRun(ids, kStringMonday, 7);
  AddRun(ids, kStringJanuary, 12);
  AddRun(ids, kStringLogByDate, 3);
  AddRun(ids, kStringGraduated, 2);
  AddRun(ids, kStringCheckup, 8);
  AddRun(ids, kStringWrecked, 24);
  AddRun(ids, kStringTweakStage, 16);
  AddRun(ids, kStringShortClear, 10);
  return ids;
}

// The key names: every key the platform's input reports or the keyboard picture shows.
std::vector<uint32_t> KeyNameIds() {
  // Raw key codes, turned into string ids below; a code added here must have a name in the table,
  // or EveryUsedIdHasAText fails.
  std::vector<uint32_t> keys = {8, 9, 12, 13, 16, 17, 18, 19, 20, 27, 32, 44, 45, 46, 91, 92, 93, 106, 107,
                                109, 110, 111, 144, 145, 186, 187, 188, 189, 190, 191, 192, 219, 220, 221, 222};
  AddRange(keys, 33, 40);
  AddRange(keys, 48, 57);
  AddRange(keys, 65, 90);
  AddRange(keys, 96, 105);
  AddRange(keys, 112, 123);
  // Converted in place, so the returned vector holds string ids, not key codes.
  for (uint32_t& key : keys) key = KeyNameString(static_cast<int32_t>(key));
  return keys;
}

TEST_F(GeneratedStringTableTest, EveryUsedIdHasAText) {
  std::vector<uint32_t> ids = QuotedIds();
  std::vector<uint32_t> keys = KeyNameIds();
  ids.insert(ids.end(), keys.begin(), keys.end());
  for (uint32_t id : ids) {
    std::string text;
    // A text must load with a length above zero and must not contain "(!)"; streaming the id names
    // the failing entry.
    EXPECT_GT(LoadLanguageString(text, id), 0) << id;
    EXPECT_EQ(text.find("(!)"), std::string::npos) << id;
  }
  // Spot checks show that the key-name lookup gives words for named keys and the letter itself for
  // a letter key.
  std::string text;
  LoadLanguageString(text, KeyNameString(platform::VK_BACK));
  EXPECT_EQ(text, "Back");
  LoadLanguageString(text, KeyNameString(platform::VK_CLEAR));
  EXPECT_EQ(text, "Clear");
  LoadLanguageString(text, KeyNameString('A'));
  EXPECT_EQ(text, "A");
}

// name is the text expected at kStringLanguageName in a language's block; folder is the text
// expected at kStringLanguageFolder.
struct LanguageEntry {
  const char* name;
  const char* folder;  // null: the block has no folder
};

// Indexed by language number minus one; three languages share the "russian" folder.
constexpr LanguageEntry kLanguages[44] = {
    {"English", "english"}, {"UKEnglish", "english-uk"}, {"French", "french"}, {"German", "german"},
    {"Italian", "italian"}, {"Spanish", "spanish"}, {"Dutch", "dutch"}, {"Danish", "danish"},
    {"Polish", "polish"}, {"Portuguese", "portuguese"}, {"Swedish", "swedish"}, {"Hebrew", nullptr},
    {"Arabic", nullptr}, {"Bulgarian", "russian"}, {"Cyrillic", "russian"}, {"Russian", "russian"},
    {"Catalan", nullptr}, {"Czech", "czech"}, {"Greek", "greek"}, {"Norwegian", "norwegian"},
    {"Finnish", "finnish"}, {"Hungarian", "hungarian"}, {"Icelandic", "icelandic"}, {"Romanian", nullptr},
    {"Latin", nullptr}, {"Slovak", "slovak"}, {"Albanian", nullptr}, {"Thai", nullptr},
    {"Turkish", "turkish"}, {"Urdu", nullptr}, {"Bahasa", nullptr}, {"SwissFrench", "french-swiss"},
    {"CanadianFrench", "french-canadian"}, {"BelgianFrench", "french-belgian"}, {"SwissGerman", "german-swiss"},
    {"SwissItalian", "italian-swiss"}, {"BelgianDutch", "dutch-belgian"}, {"MexicanSpanish", "spanish-mexican"},
    {"BrazilianPortuguese", "portuguese-brazilian"}, {"RhaetoRomanic", nullptr}, {"Korean", "korean"},
    {"Chinese", "chinese"}, {"SimplifiedChinese", "chinese-simplified"}, {"Japanese", "japanese"},
};

// Language n owns the block of ids starting at (n - 1) * 1000, so language 3 ("French") keeps its
// name at 2000 + kStringLanguageName. Only language 1 may carry kStringLanguageAvailable, and only
// language 1 may carry game text such as the quit question.
TEST_F(GeneratedStringTableTest, EveryBlockHasItsLanguagesNameAndFolder) {
  for (uint32_t language = 1; language <= 44; ++language) {
    uint32_t block = (language - 1) * 1000;
    const LanguageEntry& entry = kLanguages[language - 1];
    std::string text;
    EXPECT_TRUE(gStringTable.Find(block + kStringLanguageName, text) && text == entry.name) << language;
    // Has must match the folder column: a null folder means the entry is absent, not present and
    // empty.
    EXPECT_EQ(gStringTable.Has(block + kStringLanguageFolder), entry.folder != nullptr) << language;
    if (entry.folder) {
      EXPECT_TRUE(gStringTable.Find(block + kStringLanguageFolder, text) && text == entry.folder) << language;
    }
    EXPECT_EQ(gStringTable.Has(block + kStringLanguageAvailable), language == 1) << language;
    if (language > 1) {
      EXPECT_FALSE(gStringTable.Has(block + kStringQuitQuestion)) << language;
    }
  }
}

// The career screen names each city as the generator built it.
TEST_F(GeneratedStringTableTest, NamesTheCareerCitiesAsTheirRecipes) {
  // Each row's table text must equal the name of the recipe the generator built that city from, so
  // renaming a recipe renames the city on the career screen.
  for (int row = 0; row < kCareerCityCount; ++row) {
    std::string text;
    EXPECT_TRUE(gStringTable.Find(static_cast<uint32_t>(CareerCityTextId(row)), text)) << row;
    EXPECT_EQ(text, CareerRecipe(row).name) << row;
  }
}

}  // namespace
