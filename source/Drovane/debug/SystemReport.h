#pragma once
#include <cstdint>
#include <string>

class VersionInfo;

// The system report: the program's name and version, the system, the memory, the processor
// family and its clock, in the current language. The system line is the system's own
// description ("Linux 6.1.0, x86_64"); without one, the version word's line. A text from the
// string table whose conversions differ from the arguments given is replaced by its English
// text.
std::string BuildSystemReport(const VersionInfo& version, uint64_t totalMemoryBytes, const std::string& system);
// The report of this program on this machine.
std::string BuildSystemReport();
// Writes the report to the debug log, one line at a time, and after it the way the
// windows present their pictures when one was chosen.
void WriteSystemReportToLog();
