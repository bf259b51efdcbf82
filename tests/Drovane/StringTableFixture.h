#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Drovane/debug/DebugConsole.h"
#include "Drovane/debug/DebugLog.h"
#include "Drovane/text/Languages.h"
#include "Drovane/text/StringTable.h"
#include "StringIds.h"

// The game's table holding the given strings for one test; the current language is 1
// before and after, and a debug console catches the table's debug lines.
class ScopedStringTable {
public:
  explicit ScopedStringTable(const std::vector<std::pair<uint32_t, std::string>>& strings) {
    CreateDebugConsole();
    gStringTable.Clear();
    for (const auto& [id, text] : strings) gStringTable.Add(id, text);
    SetCurrentLanguage(1);
  }
  ~ScopedStringTable() {
    SetCurrentLanguage(1);
    gStringTable.Clear();
    DestroyDebugConsole();
  }
};

// Block 1's language entries, "French" as language 3's name and a few of language 1's texts.
inline std::vector<std::pair<uint32_t, std::string>> SmallLanguageTable() {
  return {{kStringLanguageName, "English"},
          {kStringLanguageAvailable, "English"},
          {kStringLanguageFolder, "english"},
          {kStringQuitQuestion, "Are you sure you want to quit?"},
          {1000 + kStringLanguageName, "UKEnglish"},
          {1000 + kStringLanguageFolder, "english-uk"},
          {2000 + kStringLanguageName, "French"},
          {2000 + kStringLanguageFolder, "french"},
          {3000 + kStringLanguageName, "German"},
          {43000 + kStringLanguageName, "Japanese"},
          {kStringMonday, "Monday"},
          {kStringMonday + 6, "Sunday"},
          {kStringJanuary, "January"},
          {kStringJanuary + 11, "December"}};
}
