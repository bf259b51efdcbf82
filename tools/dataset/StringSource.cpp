/*
 * Parses the string table's text source one line at a time. ParseLine skips blank and '#' lines,
 * reads a numeric id, steps over an optional name and reads the quoted text with its escapes. It
 * then converts the text from UTF-8 to Windows-1252 and adds it to the table after checking its
 * length, its id's range and that the id is new. ParseStringSource stops at the first bad line and
 * prefixes the error with its number.
 */
#include "dataset/StringSource.h"

#include <cctype>
#include <sstream>

#include "platform/text/Windows1252.h"

namespace {

// 0 marks an unknown escape, which ReadQuoted reports, so no escape can produce a NUL.
char Unescape(char code) {
  switch (code) {
    case 'n': return '\n';
    case 'r': return '\r';
    case 't': return '\t';
    case '\\': return '\\';
    case '"': return '"';
    default: return 0;
  }
}

// The quoted text that starts at position; false with a message when it is malformed.
bool ReadQuoted(const std::string& line, size_t position, std::string& text, std::string& error) {
  if (position >= line.size() || line[position] != '"') return error = "expected a text in double quotes", false;
  text.clear();
  for (size_t i = position + 1; i < line.size(); ++i) {
    if (line[i] == '"') {
      // Only spaces, tabs and a carriage return may follow the closing quote, so lines ending in
      // CRLF still parse.
      if (line.find_first_not_of(" \t\r", i + 1) == std::string::npos) return true;
      return error = "text after the closing quote", false;
    }
    if (line[i] != '\\') {
      text += line[i];
      continue;
    }
    // A backslash as the last character has nothing to escape and counts as an unknown escape.
    char character = i + 1 < line.size() ? Unescape(line[i + 1]) : 0;
    if (!character) return error = "unknown escape sequence", false;
    text += character;
    ++i;
  }
  return error = "no closing quote", false;
}

// Steps over the string's optional name, which is for the code alone: letters and digits
// starting with a capital, then a space or a tab. False with a message when it is malformed.
bool SkipName(const std::string& line, size_t& position, std::string& error) {
  // No capital at position means no name, and anything else is left for ReadQuoted to judge. A
  // position past the end, npos included, passes through the same way.
  if (position >= line.size() || !std::isupper(static_cast<unsigned char>(line[position]))) return true;
  size_t end = position;
  while (end < line.size() && std::isalnum(static_cast<unsigned char>(line[end]))) ++end;
  if (end == line.size() || (line[end] != ' ' && line[end] != '\t'))
    return error = "a string name is letters and digits, then the text", false;
  position = line.find_first_not_of(" \t", end);
  return true;
}

bool ParseLine(const std::string& line, StringTable& table, std::string& error) {
  size_t start = line.find_first_not_of(" \t\r");
  if (start == std::string::npos || line[start] == '#') return true;
  size_t end = start;
  while (end < line.size() && std::isdigit(static_cast<unsigned char>(line[end]))) ++end;
  // At most five digits, so stoul cannot overflow; the range is checked against kMaxId later.
  if (end == start || end - start > 5) return error = "expected a string id", false;
  unsigned long id = std::stoul(line.substr(start, end - start));
  size_t textStart = line.find_first_not_of(" \t", end);
  if (!SkipName(line, textStart, error)) return false;
  std::string utf8;
  if (!ReadQuoted(line, textStart, utf8, error)) return false;
  std::string text;
  size_t bad = 0;
  // Length is checked after conversion, in Windows-1252 bytes: "é" is two bytes in UTF-8 but one
  // here. bad is reported counting from 1.
  if (!platform::Utf8ToWindows1252Exact(utf8, text, bad))
    return error = "a character Windows-1252 does not have at byte " + std::to_string(bad + 1) + " of the text", false;
  if (text.size() > StringTable::kMaxTextLength) return error = "the text is longer than 4095 bytes", false;
  if (id > StringTable::kMaxId) return error = "id " + std::to_string(id) + " is outside the table", false;
  if (table.Has(static_cast<uint32_t>(id))) return error = "id " + std::to_string(id) + " is given twice", false;
  table.Add(static_cast<uint32_t>(id), text);
  return true;
}

}  // namespace

bool ParseStringSource(const std::string& source, StringTable& table, std::string& error) {
  std::istringstream lines(source);
  std::string line;
  // Lines count from 1, and strings added before a bad line stay in the table.
  for (int number = 1; std::getline(lines, line); ++number) {
    if (ParseLine(line, table, error)) continue;
    error = "line " + std::to_string(number) + ": " + error;
    return false;
  }
  return true;
}
