#include "game/world/DataSetFault.h"

#include "Drovane/debug/DebugLog.h"
#include "Drovane/files/PathHelpers.h"

namespace {

DataSetFault gFault;
bool gHasFault = false;

}  // namespace

void ReportDataSetFault(const std::string& file, const std::string& reason) {
  DebugPrintf("The data file \"%s\" is damaged: %s\n", file.c_str(), reason.c_str());
  if (gHasFault) return;
  gFault = {file, reason};
  gHasFault = true;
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
  GetFileNamePart(gFault.file, name);
  return "The data file \"" + name + "\" is damaged: " + gFault.reason;
}
