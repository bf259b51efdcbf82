/*
 * Keeps a profile file as its list of lines, so saving writes comments and unrecognised lines back
 * unchanged. Each line keeps its original text and, when it is a header or an entry, its trimmed
 * name and value. Parse and Set rebuild the section index after changing lines, because the index
 * holds line positions. Lookups go through mFirstHeader to the first section of a name and scan
 * only that section's lines. The free Windows-style calls build a fresh object for each call, so
 * every read or write sees the file as it is on disk.
 */
#include "platform/files/ProfileFile.h"

#include <locale.h>

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "platform/files/FileHandle.h"
#include "platform/files/WholeFile.h"
#include "platform/files/FilePath.h"

namespace platform {
namespace {

// Strips only spaces and tabs, so " \t a b \t" gives "a b"; a text that is all blanks gives an
// empty string.
std::string Trim(std::string_view text) {
  size_t begin = text.find_first_not_of(" \t");
  if (begin == std::string_view::npos) return {};
  size_t end = text.find_last_not_of(" \t");
  return std::string(text.substr(begin, end - begin + 1));
}

std::string Lower(std::string text) {
  for (char& c : text) c = ToLowerAscii(c);
  return text;
}

// Quotes go only when they enclose the whole value: "\"x\"" becomes x, while a lone "\"" or "\"x"
// stays as it is.
std::string Unquote(std::string value) {
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
    return value.substr(1, value.size() - 2);
  return value;
}

}  // namespace

int32_t ParseProfileInt(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  // Only one sign is taken, so "+-5" stops at the second sign and reads 0.
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  int64_t value = 0;
  // Capping each step at 2^31 keeps a long run of digits from overflowing the 64-bit sum, and it
  // still lets -2147483648 come out exact.
  constexpr int64_t kLimit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    value = std::min(value * 10 + (text[i] - '0'), kLimit);
  if (negative) value = -value;
  // Only the positive side can leave the range: "99999999999" caps at 2147483648 and lands on
  // 2147483647, while its negative gives -2147483648.
  if (value > std::numeric_limits<int32_t>::max()) value = std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(value);
}

double ParseProfileDouble(std::string_view text) {
  // Created on the first call and kept for the rest of the program, so every later call reuses the
  // same C numeric locale.
  static locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", locale_t{});
  // The copy gives strtod_l the terminating zero that a string_view lacks. The C locale keeps '.'
  // as the decimal point under any user locale.
  std::string copy(text);
  return strtod_l(copy.c_str(), nullptr, cLocale);
}

ProfileFile::Line ProfileFile::ParseLine(std::string text) {
  Line line;
  std::string trimmed = Trim(text);
  line.text = std::move(text);
  // Blank lines and ';' comments stay kOther and keep only their text.
  if (trimmed.empty() || trimmed.front() == ';') return line;
  if (trimmed.front() == '[') {
    size_t close = trimmed.find(']');
    line.kind = LineKind::kHeader;
    // A header without ']' takes the rest of the line as its name, so "[ab" names the section ab.
    line.name = Trim(std::string_view(trimmed).substr(1, close == std::string::npos ? std::string::npos : close - 1));
    return line;
  }
  size_t equals = trimmed.find('=');
  // A line that is neither a header nor contains '=' stays kOther and never matches a key.
  if (equals == std::string::npos) return line;
  line.kind = LineKind::kEntry;
  line.name = Trim(std::string_view(trimmed).substr(0, equals));
  // The line splits at the first '=', so "a = b=c" is the key a with the value b=c.
  line.value = Unquote(Trim(std::string_view(trimmed).substr(equals + 1)));
  return line;
}

void ProfileFile::Parse(std::string_view text) {
  mLines.clear();
  size_t begin = 0;
  // The loop stops at the end of the text rather than after a final '\n', so "a\r\nb\r\n" gives
  // two lines and Text writes back the same bytes. An empty text gives no lines.
  while (begin < text.size()) {
    size_t end = text.find('\n', begin);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(begin, end - begin);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    mLines.push_back(ParseLine(std::string(line)));
    begin = end + 1;
  }
  IndexSections();
}

void ProfileFile::IndexSections() {
  mSections.clear();
  mFirstHeader.clear();
  for (size_t i = 0; i < mLines.size(); ++i) {
    const Line& line = mLines[i];
    if (line.kind == LineKind::kHeader) {
      // Each header opens a new Section even when its name repeats. emplace keeps the first index
      // for a repeated name, which is why the first section wins in lookups.
      mSections.push_back({line.name, {}});
      mFirstHeader.emplace(Lower(line.name), i);
    } else if (line.kind == LineKind::kEntry && !mSections.empty()) {
      mSections.back().entries.push_back({line.name, line.value});
    }
  }
}

bool ProfileFile::Load(const std::string& gamePath) {
  std::string text;
  bool read = ReadWholeFile(gamePath, text, kMaxFileSize);
  // Parse runs whatever the read returned, so the previous lines are always replaced.
  Parse(text);
  return read;
}

std::string ProfileFile::Text() const {
  std::string text;
  // Every line gets CR LF, the last one included, whatever ending it had when read.
  for (const Line& line : mLines) text += line.text + "\r\n";
  return text;
}

bool ProfileFile::Save(const std::string& gamePath) const {
  std::string text = Text();
  return SaveWholeFile(gamePath, text.data(), text.size());
}

size_t ProfileFile::SectionEnd(size_t header) const {
  size_t end = header + 1;
  while (end < mLines.size() && mLines[end].kind != LineKind::kHeader) ++end;
  return end;
}

size_t ProfileFile::FindEntryLine(const std::string& section, const std::string& key) const {
  auto found = mFirstHeader.find(Lower(section));
  // mLines.size() is the not-found value that Find and Set compare against.
  if (found == mFirstHeader.end()) return mLines.size();
  size_t end = SectionEnd(found->second);
  for (size_t i = found->second + 1; i < end; ++i)
    if (mLines[i].kind == LineKind::kEntry && EqualIgnoringCase(mLines[i].name, key)) return i;
  return mLines.size();
}

const std::string* ProfileFile::Find(const std::string& section, const std::string& key) const {
  size_t line = FindEntryLine(section, key);
  // The pointer points into mLines and stays valid only until the next Load, Parse or Set.
  return line < mLines.size() ? &mLines[line].value : nullptr;
}

std::string ProfileFile::GetString(const std::string& section, const std::string& key,
                                   const std::string& fallback, size_t maxChars) const {
  const std::string* value = Find(section, key);
  // maxChars counts bytes: 0 gives an empty string, and a fallback longer than maxChars is cut
  // too.
  return (value ? *value : fallback).substr(0, maxChars);
}

int32_t ProfileFile::GetInt(const std::string& section, const std::string& key,
                            int32_t fallback) const {
  const std::string* value = Find(section, key);
  // An empty value, as in "key=", returns the fallback, but "abc" goes on to parse as 0.
  if (!value || value->empty()) return fallback;
  return ParseProfileInt(*value);
}

void ProfileFile::Set(const std::string& section, const std::string& key, const std::string& value) {
  // Building the entry through ParseLine trims and unquotes it as a read would. A value "\"on\""
  // is stored as on, while the line's text keeps the quotes.
  Line entry = ParseLine(key + "=" + value);
  size_t line = FindEntryLine(section, key);
  if (line < mLines.size()) {
    // Replacing in place keeps the entry's position among the file's lines.
    mLines[line] = std::move(entry);
  } else if (auto found = mFirstHeader.find(Lower(section)); found != mFirstHeader.end()) {
    // After the section's last entry, or right after its header.
    size_t insert = found->second + 1;
    // Example: header at 3, entry at 4, blank line at 5, next header at 6. The insert point
    // becomes 5, so trailing blank or comment lines stay after the new key.
    for (size_t i = insert; i < SectionEnd(found->second); ++i)
      if (mLines[i].kind == LineKind::kEntry) insert = i + 1;
    mLines.insert(mLines.begin() + static_cast<ptrdiff_t>(insert), std::move(entry));
  } else {
    // A missing section is added at the end of the file, with a header built from the name as
    // given.
    mLines.push_back(ParseLine("[" + section + "]"));
    mLines.push_back(std::move(entry));
  }
  // Inserting shifts line indices, so the header map and Sections must be rebuilt.
  IndexSections();
}

std::string GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& fallback, size_t maxChars,
                                    const std::string& gamePath) {
  ProfileFile file;
  // The result of Load is not checked here: a missing or unreadable file yields the fallback.
  file.Load(gamePath);
  return file.GetString(section, key, fallback, maxChars);
}

int32_t GetPrivateProfileInt(const std::string& section, const std::string& key,
                             int32_t fallback, const std::string& gamePath) {
  ProfileFile file;
  file.Load(gamePath);
  return file.GetInt(section, key, fallback);
}

bool WritePrivateProfileString(const std::string& section, const std::string& key,
                               const std::string& value, const std::string& gamePath) {
  ProfileFile file;
  // A file that is there but could not be read is the player's still: never replaced.
  if (!file.Load(gamePath) && NameExists(gamePath)) return false;
  // For a missing file, Load returns false but the check above lets it through, so Save creates
  // the file with just this section and key.
  file.Set(section, key, value);
  return file.Save(gamePath);
}

}  // namespace platform
