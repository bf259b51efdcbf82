#include "Drovane/debug/SystemReport.h"

#include <cstdio>
#include <sstream>

#include "Drovane/time/CpuClock.h"
#include "Drovane/debug/CpuInfo.h"
#include "Drovane/debug/DebugLog.h"
#include "Drovane/text/FormatConversions.h"
#include "Drovane/text/LanguageStrings.h"
#include "Drovane/debug/VersionInfo.h"
#include "Drovane/debug/WindowsVersion.h"
#include "StringIds.h"
#include "platform/display/PresentPath.h"
#include "platform/system/PhysicalMemory.h"
#include "platform/system/SystemVersion.h"

namespace {

constexpr uint64_t kBytesPerReportedMegabyte = 1024000;

// The English formats, used when the table's text would take other arguments: the strings
// from the clock speed's on, in the table's order.
const char* EnglishFormat(uint32_t id) {
  static const char* const kFormats[] = {
      ", %ld Mhz.",       "%ldMB Memory\n",
      "Version %s\n",     "Debug Version %s\n",
      "Unknown, version %ld.%ld",
      "DOS, version %ld.%ld",
      "16 bit Windows, version %ld.%ld",
      "Windows 95 and later, version %ld.%ld",
      "Windows NT, version %ld.%ld",
  };
  return kFormats[id - kStringClockSpeed];
}

template <class... Args>
std::string FormatText(uint32_t id, Args... args) {
  std::string format = LocalizedString(id);
  if (!SameConversions(format, EnglishFormat(id))) format = EnglishFormat(id);
  char buffer[4096];
  std::snprintf(buffer, sizeof buffer, format.c_str(), args...);
  return buffer;
}

// The version word's line, for a system that does not describe itself: the systems' lines
// follow the unknown system's in the order of their platform codes.
std::string VersionWordLine() {
  return FormatText(kStringUnknownSystem + static_cast<uint32_t>(GetWindowsPlatformCode()),
                    static_cast<long>(GetWindowsVersionPart(0)), static_cast<long>(GetWindowsVersionPart(1)));
}

}  // namespace

std::string BuildSystemReport(const VersionInfo& version, uint64_t totalMemoryBytes, const std::string& system) {
  std::string report = LocalizedString(kStringGameTitle) + "\n";
  std::string value;
  if (version.GetFileVersion(value)) report += FormatText(kStringVersion, value.c_str());
  if (version.GetDebugVersion(value)) report += FormatText(kStringDebugVersion, value.c_str());
  report += system.empty() ? VersionWordLine() : system;
  report += "\n";
  report += FormatText(kStringMemorySize, static_cast<long>(totalMemoryBytes / kBytesPerReportedMegabyte));
  // The processor classes' names run from the 8086's on, in the order of their types.
  report += LocalizedString(kStringCpu8086Class + GetCpuTypeClamped());
  report += FormatText(kStringClockSpeed, static_cast<long>(GetCpuSpeed()));
  return report;
}

std::string BuildSystemReport() {
  return BuildSystemReport(VersionInfo(), platform::TotalPhysicalMemory(), platform::SystemDescription());
}

void WriteSystemReportToLog() {
  std::istringstream lines(BuildSystemReport());
  for (std::string line; std::getline(lines, line);) DebugPrintf("%s\n", line.c_str());
  if (const std::optional<platform::PresentPath> path = platform::ChosenPresentPath())
    DebugPrintf("Present path: %s\n", platform::PresentPathName(*path));
}
