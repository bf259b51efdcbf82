#pragma once
#include <string>
#include <vector>

// A file dialog's filter list: pairs of a description and a pattern ("*.hvu"), each text
// ended by a zero byte, the list ended by an empty text.

// Turns a filter text as the string table keeps it ("User Games (*.hvu)?*.hvu??") into the
// list in place: every separator becomes a zero byte, and a separator right after one just
// replaced ends the list there.
void MakeFileFilter(std::string& text, char separator);

struct FileFilterPair {
  std::string description;
  std::string pattern;
};

// The pairs of a list made by MakeFileFilter; a description without its pattern is dropped.
std::vector<FileFilterPair> FileFilterPairs(const std::string& list);
