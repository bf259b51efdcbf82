/*
 * Finds the game's second data root, taken from HALVORINE_DATA or a built-in default folder, and
 * builds the message shown when that folder is absent.
 */
#include "platform/files/DataRoots.h"

#include <cstdlib>

#include "platform/files/FileHandle.h"
#include "platform/system/Process.h"

#ifndef HALVORINE_DEFAULT_DATA_DIR
#define HALVORINE_DEFAULT_DATA_DIR "data"
#endif

namespace platform {

std::string SecondDataRoot() {
  const char* chosen = std::getenv("HALVORINE_DATA");
  std::string root = ToGamePath(chosen && chosen[0] ? chosen : HALVORINE_DEFAULT_DATA_DIR);
  // Game paths separate with backslashes; the trailing one lets names be appended directly.
  if (root.back() != '\\') root += '\\';
  return root;
}

std::string MissingDataSetText() {
  const std::string root = SecondDataRoot();
  // Empty text tells the caller that the data set was found.
  if (FolderExists(root)) return {};
  return "The game's data set is not in \"" + ShownPath(root) +
         "\". Make it with \"make run\" in the game's source folder, or point HALVORINE_DATA at the folder of a "
         "data set.";
}

}  // namespace platform
