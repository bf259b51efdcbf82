// The string table's reader on arbitrary bytes, and the texts the game then looks up.
#include <cstdint>
#include <string>

#include "Drovane/text/LanguageFromLocale.h"
#include "Drovane/text/LanguageStrings.h"
#include "Drovane/text/Languages.h"
#include "Drovane/text/StringTable.h"
#include "FuzzFolder.h"
#include "StringIds.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string path = WriteFuzzFile("strings.tbl", data, size);
  StringTable table;
  table.Load(path);
  // Every loaded id and text is checked against the table's limits, and any breach traps the
  // process.
  for (const auto& [id, text] : table.Texts())
    if (id > StringTable::kMaxId || text.size() > StringTable::kMaxTextLength) __builtin_trap();

  // The global table loads the same file, so the lookups that follow read fuzzed texts.
  gStringTable.Load(path);
  std::string text;
  LoadLanguageString(text, GetLanguageStringId(kStringQuitQuestion, 2));
  int32_t language = 0;
  FindLanguageByName("French", language);
  char name[8];
  // The name is written into an 8-byte buffer whose size is passed with it.
  GetLanguageName(45, name, sizeof name);
  NextAvailableLanguage(44);
  // Switches to the language found by name, then to language 1.
  SetCurrentLanguage(language);
  SetCurrentLanguage(1);
  return 0;
}
