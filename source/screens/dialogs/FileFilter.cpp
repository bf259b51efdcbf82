/*
 * Turns a string-table filter text into a zero-byte list in place, then splits that list into
 * description and pattern pairs for the file dialog.
 */
#include "screens/dialogs/FileFilter.h"

void MakeFileFilter(std::string& text, char separator) {
  bool lastReplaced = false;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != separator) {
      lastReplaced = false;
      continue;
    }
    text[i] = '\0';
    if (lastReplaced) {
      text.resize(i + 1);
      return;
    }
    lastReplaced = true;
  }
}

std::vector<FileFilterPair> FileFilterPairs(const std::string& list) {
  std::vector<std::string> texts;
  size_t start = 0;
  while (start < list.size()) {
    const size_t end = list.find('\0', start);
    const std::string text = list.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // An empty text is the list's end mark.
    if (text.empty()) break;
    texts.push_back(text);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  std::vector<FileFilterPair> pairs;
  for (size_t i = 0; i + 1 < texts.size(); i += 2) pairs.push_back({texts[i], texts[i + 1]});
  return pairs;
}
