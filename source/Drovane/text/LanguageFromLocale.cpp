/*
 * Maps the user's locale id to a game language through a fixed table. The locale's language
 * becomes the starting language only when the string table holds that language's own texts.
 */
#include "Drovane/text/LanguageFromLocale.h"

#include "Drovane/debug/DebugLog.h"
#include "Drovane/text/LanguageStrings.h"
#include "Drovane/text/Languages.h"
#include "Drovane/text/StringTable.h"
#include "StringIds.h"
#include "platform/text/UserLocale.h"

namespace {

struct LocaleLanguage {
  uint16_t localeId;
  int32_t language;
};

// Several locale ids share a language. Lookup is a linear search for an exact match of the low 16
// bits, and the first entry wins.
constexpr LocaleLanguage kLocaleLanguages[] = {
    {0x0405, 18}, {0x0406, 8},  {0x0407, 4},  {0x0408, 19}, {0x0409, 1},  {0x040A, 6},
    {0x040B, 21}, {0x040C, 3},  {0x040E, 22}, {0x040F, 23}, {0x0410, 5},  {0x0413, 7},
    {0x0414, 20}, {0x0415, 9},  {0x0416, 10}, {0x0419, 16}, {0x041B, 26}, {0x041D, 11},
    {0x041F, 29}, {0x0807, 4},  {0x0809, 2},  {0x080A, 6},  {0x080C, 3},  {0x0810, 5},
    {0x0813, 3},  {0x0814, 20}, {0x0816, 10}, {0x0C07, 4},  {0x0C09, 2},  {0x0C0A, 6},
    {0x0C0C, 3},  {0x1009, 1},  {0x100C, 3},  {0x1409, 2},  {0x1809, 2},
};

// A language has texts of its own when its block holds the quit question, the first text
// after the language's name, mark and folder.
constexpr uint32_t kOwnTextString = kStringQuitQuestion;

}  // namespace

int32_t LanguageFromLocaleId(uint32_t localeId) {
  for (const LocaleLanguage& entry : kLocaleLanguages)
    if (entry.localeId == (localeId & 0xFFFF)) return entry.language;
  return 1;
}

int32_t LanguageFromLocale() { return LanguageFromLocaleId(platform::GetUserDefaultLCID()); }

int32_t StartingLanguage() {
  uint32_t localeId = platform::GetUserDefaultLCID() & 0xFFFF;
  int32_t language = LanguageFromLocaleId(localeId);
  // Language 1 is taken without a check. Any other language needs its own kOwnTextString: for
  // language 4 the table must hold id kOwnTextString + 3000.
  if (language == 1 || gStringTable.Has(GetLanguageStringId(kOwnTextString, language))) return language;
  // GetLanguageName cuts the name to 63 characters plus the terminator.
  char name[64];
  GetLanguageName(language, name, sizeof name);
  DebugPrintf("The locale 0x%04X asks for %s, which has no texts of its own; English is used.\n", localeId,
              name);
  return 1;
}
