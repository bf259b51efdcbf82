#include "X/Behavior/TreeFaults.h"

#include "game/world/DataSetFault.h"

namespace {

std::string gTreeFile;

}  // namespace

void SetTreeFile(const std::string& path) { gTreeFile = path; }

void ReportTreeFault(int32_t treeId, int32_t node, int32_t code, const char* text) {
  std::string reason = "tree " + std::to_string(treeId) + ", node " + std::to_string(node) + ": error " +
                       std::to_string(code);
  if (text && *text) reason += std::string(", ") + text;
  ReportDataSetFault(gTreeFile, reason);
}
