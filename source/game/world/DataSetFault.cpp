/*
 * Keeps the first data-file fault reported and logs it when it is kept, then builds the player's
 * message from it. Later reports are dropped until ClearDataSetFault. A missing file is stored
 * with an empty reason, which DataSetFaultText reads as the missing case.
 */
#include "game/world/DataSetFault.h"

#include "Drovane/debug/DebugLog.h"
#include "Drovane/files/PathHelpers.h"

namespace {

DataSetFault gFault;
bool gHasFault = false;

constexpr const char* kMissing = "is missing or cannot be read.";

// Only the first fault is kept and logged: the people of one step may all meet the same
// damaged tree.
bool Keep(const std::string& file, const std::string& reason) {
  if (gHasFault) return false;
  gFault = {file, reason};
  gHasFault = true;
  return true;
}

}  // namespace

void ReportDataSetFault(const std::string& file, const std::string& reason) {
  if (Keep(file, reason)) DebugPrintf("The data file \"%s\" is damaged: %s\n", file.c_str(), reason.c_str());
}

void ReportMissingDataFile(const std::string& file) {
  if (Keep(file, "")) DebugPrintf("The data file \"%s\" %s\n", file.c_str(), kMissing);
}

bool HasDataSetFault() { return gHasFault; }

const DataSetFault& GetDataSetFault() { return gFault; }

void ClearDataSetFault() {
  gFault = {};
  gHasFault = false;
}

std::string DataSetFaultText() {
  if (!gHasFault) return {};
  std::string name;
  // Only the file's name, without its folders, goes into the message.
  GetFileNamePart(gFault.file, name);
  if (gFault.reason.empty()) return "The data file \"" + name + "\" " + kMissing;
  return "The data file \"" + name + "\" is damaged: " + gFault.reason;
}
