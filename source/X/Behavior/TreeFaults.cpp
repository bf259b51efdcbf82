/*
 * Turns tree faults into text and routes them. Every code except the endless-run one goes to the
 * data set fault report, naming the file that SetTreeFile recorded. The endless-run code goes to a
 * refusal instead. The text uses the code's own description when there is one, else the caller's
 * text.
 */
#include "X/Behavior/TreeFaults.h"

#include "X/Behavior/TreeSim.h"
#include "Drovane/files/DataSetFault.h"
#include "X/Y/XAssert.h"

namespace {

// PeopleBehaviors::Open records the file here after a successful open.
std::string gTreeFile;

// What the simulator's and the tree primitives' error codes mean, for the player's message.
const char* Described(int32_t code) {
  switch (code) {
    case kPrimErrorBadOperator: return "an operator the people do not know";
    case kPrimErrorEmptyRange: return "an empty range for a random number";
    case kParamErrorBadAttribute: return "an attribute out of range";
    case kParamErrorBadLocal: return "a local out of range";
    case kParamErrorBadScope: return "a parameter scope the people never use";
    case kPrimErrorBadBit: return "a bit out of range";
    case kPrimErrorLiteralTarget: return "a value stored into a literal";
    case kTreeErrorStackFull: return "calls nested too deep";
    case kTreeErrorRootReturned: return "its root tree returned";
    case kTreeErrorTooManyPasses: return "no stop in 128 nodes";
    case kTreeErrorStackEmpty: return "a return with no tree to return to";
    case kTreeErrorNoNode: return "a node or a tree that does not exist";
    case kTreeErrorBadTarget: return "a branch outside its tree";
    // Codes of the people's own land here, so FaultText falls back to the caller's text.
    default: return nullptr;
  }
}

// "tree 600, node 0: a local out of range (error 7)".
std::string FaultText(int32_t treeId, int32_t node, int32_t code, const char* text) {
  const char* described = Described(code);
  std::string reason = "tree " + std::to_string(treeId) + ", node " + std::to_string(node) + ": ";
  // With neither a description nor a text, the reason is only the position and the error number.
  reason += described ? described : (text ? text : "");
  reason += " (error " + std::to_string(code) + ")";
  return reason;
}

}  // namespace

void SetTreeFile(const std::string& path) { gTreeFile = path; }

void ReportTreeFault(int32_t treeId, int32_t node, int32_t code, const char* text) {
  ReportDataSetFault(gTreeFile, FaultText(treeId, node, code, text));
}

// Any code but the endless-run one is blamed on the file, including codes that Described does not
// know.
bool IsTreeFileFault(int32_t code) { return code != kTreeErrorTooManyPasses; }

void RefuseEndlessRun(int32_t treeId, int32_t node) {
  // No text is passed, so the reason is always the description of kTreeErrorTooManyPasses.
  X_REFUSE(FaultText(treeId, node, kTreeErrorTooManyPasses, nullptr).c_str());
}
