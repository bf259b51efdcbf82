/*
 * Lists a folder's entries that match a Windows-style wildcard. FindFiles splits the game pattern
 * at its last separator into folder and pattern, resolves the folder, reads each entry, converts
 * its name into the game's characters, and keeps the names MatchesWildcard accepts, using stat to
 * mark folders. The matcher backtracks through one remembered star rather than recursing.
 */
#include "platform/files/DirectoryListing.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>

#include "platform/files/FilePath.h"
#include "platform/system/Process.h"

namespace platform {
namespace {

// Matching with one remembered star: on a mismatch the last star takes one more character.
bool MatchesPlainWildcard(const std::string& pattern, const std::string& name) {
  // p and n walk the pattern and the name; starPattern is the last star seen, and starName is
  // where in the name that star's match currently ends.
  size_t p = 0, n = 0;
  size_t starPattern = std::string::npos, starName = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      starPattern = p++;
      starName = n;
    } else if (p < pattern.size() &&
               (pattern[p] == '?' || ToLowerAscii(pattern[p]) == ToLowerAscii(name[n]))) {
      ++p;
      ++n;
    } else if (starPattern != std::string::npos) {
      // Backtracks so that the star absorbs one more character: for "a*c" against "abxc", the star
      // takes "b" and then "bx" before 'c' matches the last character.
      p = starPattern + 1;
      n = ++starName;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

}  // namespace

bool MatchesWildcard(const std::string& pattern, const std::string& name) {
  if (MatchesPlainWildcard(pattern, name)) return true;
  // For example "readme.*" fails the plain match on "readme" because the '.' has nothing to match,
  // then matches once it is cut back to "readme"; a name that holds a dot never gets this second
  // try.
  bool endsWithDotStar = pattern.size() >= 2 && pattern.compare(pattern.size() - 2, 2, ".*") == 0;
  return endsWithDotStar && name.find('.') == std::string::npos &&
         MatchesPlainWildcard(pattern.substr(0, pattern.size() - 2), name);
}

bool FindFiles(const std::string& gamePattern, std::vector<FoundFile>& found) {
  found.clear();
  size_t separator = gamePattern.find_last_of("\\/");
  // With no separator the pattern applies to the current folder.
  std::string folderPart = separator == std::string::npos ? "" : gamePattern.substr(0, separator + 1);
  std::string pattern = gamePattern.substr(separator == std::string::npos ? 0 : separator + 1);
  // A game path ending in a separator has no pattern and finds nothing.
  if (pattern.empty()) return false;

  std::string folder = folderPart.empty() ? "." : ResolvePath(folderPart);
  DIR* dir = opendir(folder.c_str());
  if (!dir) return false;
  while (dirent* entry = readdir(dir)) {
    const std::string systemName = entry->d_name;
    // The game reads names in its own characters.
    const std::string name = ToGamePath(systemName);
    if (!MatchesWildcard(pattern, name)) continue;
    struct stat info;
    // stat uses the system name, which may differ from the converted one; because it follows
    // links, a link to a folder counts as a folder.
    std::string path = folder + (folder.back() == '/' ? "" : "/") + systemName;
    bool isFolder = stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
    found.push_back({name, isFolder});
  }
  closedir(dir);
  // Sorted on the converted names, not on the names on disk.
  std::sort(found.begin(), found.end(),
            [](const FoundFile& a, const FoundFile& b) { return a.name < b.name; });
  return !found.empty();
}

}  // namespace platform
