/*
 * Holds the program's version block, built once from the build's version macros. It answers the
 * three kinds of query a version reader makes of any block. Each Query function checks the form of
 * its key first and writes its output only when it returns true.
 */
#include "platform/files/VersionBlock.h"

#include <strings.h>

#include <cstdio>

namespace platform {
namespace {

constexpr uint16_t kEnglishUnitedStates = 0x0409;
constexpr uint16_t kWesternCodePage = 0x04E4;

VersionBlock MakeProgramBlock() {
  VersionBlock block;
  block.language = kEnglishUnitedStates;
  block.codePage = kWesternCodePage;
  block.strings = {{"ProductName", "Halvorine"},
                   {"FileVersion", HALVORINE_VERSION},
                   {"LegalCopyright", "Copyright (C) the Halvorine developers. Free to play and to share."}};
#ifndef NDEBUG
  // Only builds without NDEBUG carry this extra string.
  block.strings.emplace_back("Debug Version", HALVORINE_VERSION);
#endif
  // For a version 2.5.3 this gives fileVersionMS 0x00020005 and fileVersionLS 0x00030000, with the
  // fourth number always 0.
  block.fixed.fileVersionMS = (HALVORINE_VERSION_MAJOR << 16) | HALVORINE_VERSION_MINOR;
  block.fixed.fileVersionLS = HALVORINE_VERSION_PATCH << 16;
  return block;
}

bool SameKey(const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) == 0; }

}  // namespace

const VersionBlock& ProgramVersionBlock() {
  // A function-local static, built on the first call and shared by every later one.
  static const VersionBlock block = MakeProgramBlock();
  return block;
}

bool QueryTranslation(const VersionBlock& block, const std::string& key, uint16_t& language, uint16_t& codePage) {
  if (!SameKey(key, "\\VarFileInfo\\Translation")) return false;
  language = block.language;
  codePage = block.codePage;
  return true;
}

bool QueryVersionString(const VersionBlock& block, const std::string& key, std::string& value) {
  char prefix[32];
  // The prefix uses lower-case hex, e.g. "\StringFileInfo\040904e4\" for 0x0409 and 0x04E4; the
  // case-insensitive compare below also accepts upper-case digits.
  std::snprintf(prefix, sizeof prefix, "\\StringFileInfo\\%04x%04x\\", block.language, block.codePage);
  std::string start(prefix);
  // The key must be longer than the prefix, so a bare prefix with no name returns false.
  if (key.size() <= start.size() || !SameKey(key.substr(0, start.size()), start)) return false;
  std::string name = key.substr(start.size());
  for (const auto& [entry, text] : block.strings) {
    // The name after the prefix is matched exactly, letter case included.
    if (entry != name) continue;
    value = text;
    return true;
  }
  return false;
}

bool QueryFixedFileInfo(const VersionBlock& block, const std::string& key, FixedFileInfo& fixed) {
  if (key != "\\") return false;
  fixed = block.fixed;
  return true;
}

}  // namespace platform
