/*
 * Reports a fixed version word and builds the system description from uname's name, release and
 * machine.
 */
#include "platform/system/SystemVersion.h"

#include <sys/utsname.h>

namespace platform {

uint32_t GetVersion() { return 0x00000004; }

std::string DescribeSystem(std::string_view name, std::string_view release, std::string_view machine) {
  if (name.empty()) return {};
  // "6.1.0-18-amd64" names a build of 6.1.0; the player wants the version.
  const size_t numbers = release.find_first_not_of("0123456789.");
  // Cuts the release at its first character that is not a digit or dot, unless there is none or it
  // starts with one: "6.1.0-18-amd64" becomes "6.1.0", while "rc1" stays whole.
  if (numbers != 0 && numbers != std::string_view::npos) release = release.substr(0, numbers);
  while (!release.empty() && release.back() == '.') release.remove_suffix(1);
  std::string text(name);
  if (!release.empty()) text.append(" ").append(release);
  if (!machine.empty()) text.append(", ").append(machine);
  return text;
}

std::string SystemDescription() {
  utsname names{};
  if (uname(&names) != 0) return {};
  return DescribeSystem(names.sysname, names.release, names.machine);
}

}  // namespace platform
