/*
 * Keeps a list of font files added at run time, each tagged with the family name read from the
 * file. Face lookups search that list newest first and otherwise fall back to one fixed regular or
 * bold file. Adding opens the file through the TrueType library only to read its family; removing
 * drops the newest entry with the same resolved path.
 */
#include "platform/text/FontRegistry.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "platform/files/FilePath.h"
#include "platform/text/TrueTypeLibrary.h"

namespace platform {
namespace {

constexpr const char* kRegularFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBoldFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// The faces the game names, all drawn with the mapped file.
const std::vector<std::string> kMappedFaces = {"Arial", "MS Sans Serif", "Bulgarian Ariel", "DejaVu Sans"};

struct AddedFont {
  std::string path;
  std::string family;
};

// In the order added; a family added twice is served by its latest file.
std::vector<AddedFont> gAdded;

std::string FamilyOfFile(const std::string& path) {
  if (!StartTrueType()) return {};
  TTF_Font* font = TTF_OpenFont(path.c_str(), 12);
  // An empty family is how AddFontFile learns that the file could not be opened.
  if (!font) return {};
  const char* family = TTF_FontFaceFamilyName(font);
  std::string name = family ? family : "";
  TTF_CloseFont(font);
  return name;
}

}  // namespace

std::string FontFileForFace(const std::string& face, bool bold) {
  for (auto added = gAdded.rbegin(); added != gAdded.rend(); ++added) {
    if (EqualIgnoringCase(added->family, face)) return added->path;
  }
  // kMappedFaces is not consulted here: every face without an added family gets the fallback.
  return bold ? kBoldFile : kRegularFile;
}

int AddFontFile(const std::string& path) {
  const std::string resolved = ResolvePath(path);
  const std::string family = FamilyOfFile(resolved);
  if (family.empty()) return 0;
  gAdded.push_back({resolved, family});
  return 1;
}

int RemoveFontFile(const std::string& path) {
  const std::string resolved = ResolvePath(path);
  auto found = std::find_if(gAdded.rbegin(), gAdded.rend(), [&](const AddedFont& f) { return f.path == resolved; });
  if (found == gAdded.rend()) return 0;
  // std::next(found).base() is the forward iterator to the same element the reverse iterator
  // found.
  gAdded.erase(std::next(found).base());
  return 1;
}

std::vector<std::string> FontFamilyNames() {
  std::vector<std::string> names = kMappedFaces;
  for (const AddedFont& added : gAdded) {
    // The comparison is case-sensitive, so an added family that differs from a mapped face only in
    // case is listed twice.
    if (std::find(names.begin(), names.end(), added.family) == names.end()) names.push_back(added.family);
  }
  return names;
}

}  // namespace platform
