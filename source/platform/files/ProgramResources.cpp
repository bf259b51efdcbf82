/*
 * Builds the resource file's game-form path from the program's own path, up to and including its
 * last backslash.
 */
#include "platform/files/ProgramResources.h"

#include "platform/system/Process.h"

namespace platform {

std::string ProgramResourceFilePath() {
  std::string module = GetModuleFileName();
  size_t slash = module.rfind('\\');
  return slash == std::string::npos ? std::string() : module.substr(0, slash + 1) + kResourceFileName;
}

}  // namespace platform
