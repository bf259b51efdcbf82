#include "X/Behavior/PeopleBehaviors.h"

#include "Drovane/debug/ErrorReport.h"
#include "X/Behavior/TreeCheck.h"
#include "X/Behavior/TreeFaults.h"
#include "X/Y/XAssert.h"

PeopleBehaviors::~PeopleBehaviors() { Close(); }

bool PeopleBehaviors::Open(const char* path, std::string* fault, const PrimitiveTable* primitives) {
  Close();
  if (!path || !*path) {
    X_ASSERT("must initialize objects with a file name");
    return false;
  }
  // The map and every tree are read now, so that a damaged file is refused before any
  // person needs it.
  bool opened = false;
  std::string broken;
  {
    XAssertCollector rules;
    opened = mFile.Open(path) == 0;
    if (opened) mFile.CountTypes();
    // The one file serves both tables; the second request returns the table the first built.
    if (opened && !rules.Failed()) mManager = std::make_unique<BehaviorManager>(&mPrimitives, &mFile, &mFile);
    broken = rules.FirstMessage();
  }
  if (broken.empty() && mManager && primitives) broken = CheckTrees(*mManager, *primitives);
  if (!broken.empty()) {
    if (fault) *fault = broken;
    Close();
    return false;
  }
  if (!opened) {
    X_ASSERT("could not open global behaviors file");
    ShowProgramError();
    return false;
  }
  SetTreeFile(path);
  return true;
}

void PeopleBehaviors::Close() {
  mManager.reset();
  if (mFile.IsOpen()) mFile.Close();
}
