/*
 * Turns base string ids into per-language ids 1000 apart. It loads them with a fallback to the
 * language-1 block at id % 1000.
 */
#include "Drovane/text/LanguageStrings.h"

#include "Drovane/debug/DebugLog.h"
#include "Drovane/text/Languages.h"
#include "Drovane/text/StringTable.h"

uint32_t GetLanguageStringId(uint32_t baseId, int32_t language) {
  if (language == 0) language = CurrentLanguage();
  if (language < 0 || language > kLanguageCount) return 0;
  // Example: base 510 in language 3 gives 510 + 2 * 1000 = 2510.
  return baseId + static_cast<uint32_t>(language - 1) * 1000;
}

int32_t LoadLanguageString(std::string& text, uint32_t id) {
  // An empty text counts as missing. Example: when id 2510 is absent, id 510 is tried; if that
  // holds "abc", text becomes "abc(!)" and 3 is returned.
  if (gStringTable.Find(id, text) && !text.empty()) return static_cast<int32_t>(text.size());
  if (!gStringTable.Find(id % 1000, text)) {
    // Without either text the mark stands alone; the log names the id that is missing.
    const uint32_t baseId = id % 1000;
    if (gStringTable.FirstMissing(baseId)) DebugPrintf("String %u is missing in every language.\n", baseId);
    text = "(!)";
    return 0;
  }
  int32_t length = static_cast<int32_t>(text.size());
  text += "(!)";
  return length;
}

std::string LocalizedString(uint32_t baseId, int32_t language) {
  std::string text;
  LoadLanguageString(text, GetLanguageStringId(baseId, language));
  return text;
}
