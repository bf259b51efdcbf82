#include "platform/files/FilePath.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cstring>
#include <vector>

#include "platform/system/Process.h"
#include "platform/text/Windows1252.h"

namespace platform {
namespace {

bool NameExists(const std::string& path) {
  struct stat info;
  return lstat(path.c_str(), &info) == 0;
}

// The entry of the folder whose name equals the wanted one ignoring case; the first in
// byte order when several do. Empty when none does.
std::string FindNameIgnoringCase(const std::string& folder, const std::string& wanted) {
  DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return {};
  std::string best;
  while (dirent* entry = readdir(dir)) {
    std::string name = entry->d_name;
    if (name == "." || name == ".." || !EqualIgnoringCase(name, wanted)) continue;
    if (best.empty() || std::strcmp(name.c_str(), best.c_str()) < 0) best = name;
  }
  closedir(dir);
  return best;
}

std::string Join(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  if (folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

std::vector<std::string> SplitComponents(const std::string& path) {
  std::vector<std::string> components;
  size_t begin = 0;
  while (begin <= path.size()) {
    size_t end = path.find('/', begin);
    if (end == std::string::npos) end = path.size();
    if (end > begin) components.push_back(path.substr(begin, end - begin));
    begin = end + 1;
  }
  return components;
}

// A name of the game in the forms it may have on the disk: UTF-8, as names are written,
// then its bytes as they are, as earlier builds wrote them (Windows-1252) and as a name the
// game's characters cannot hold came in.
std::vector<std::string> SystemForms(const std::string& gameName) {
  std::string utf8 = Windows1252ToUtf8(gameName);
  if (utf8 == gameName) return {utf8};
  return {utf8, gameName};
}

// The folder's entry of one of the forms: exactly, else ignoring case; empty when none.
std::string FindForm(const std::string& folder, const std::vector<std::string>& forms) {
  for (const std::string& form : forms) {
    if (NameExists(Join(folder, form))) return form;
  }
  for (const std::string& form : forms) {
    std::string match = FindNameIgnoringCase(folder, form);
    if (!match.empty()) return match;
  }
  return {};
}

}  // namespace

char ToLowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (ToLowerAscii(a[i]) != ToLowerAscii(b[i])) return false;
  return true;
}

std::string ResolvePath(const std::string& gamePath) {
  std::string exact = ToSystemPath(gamePath);
  if (exact.empty() || NameExists(exact)) return exact;

  const std::string given = ShownPath(gamePath);
  std::string resolved = given.front() == '/' ? "/" : "";
  bool matching = true;
  for (const std::string& component : SplitComponents(given)) {
    const std::vector<std::string> forms = SystemForms(component);
    std::string chosen = forms.front();
    if (matching && component != "." && component != "..") {
      const std::string found = FindForm(resolved, forms);
      if (found.empty())
        matching = false;
      else
        chosen = found;
    }
    resolved = Join(resolved, chosen);
  }
  if (exact.back() == '/' && !resolved.empty() && resolved.back() != '/') resolved += '/';
  return resolved;
}

}  // namespace platform
