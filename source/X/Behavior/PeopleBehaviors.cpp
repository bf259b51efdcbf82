#include "X/Behavior/PeopleBehaviors.h"

#include "Drovane/debug/ErrorReport.h"
#include "X/Y/XAssert.h"

PeopleBehaviors::~PeopleBehaviors() { Close(); }

bool PeopleBehaviors::Open(const char* path, std::string* fault) {
  Close();
  if (!path || !*path) {
    X_ASSERT("must initialize objects with a file name");
    return false;
  }
  // The map is read now, so that a damaged one refuses the file before any person needs it.
  bool opened = false;
  std::string broken;
  {
    XAssertCollector rules;
    opened = mFile.Open(path) == 0;
    if (opened) mFile.CountTypes();
    broken = rules.FirstMessage();
  }
  if (!broken.empty()) {
    if (fault) *fault = broken;
    if (opened) mFile.Close();
    return false;
  }
  if (!opened) {
    X_ASSERT("could not open global behaviors file");
    ShowProgramError();
    return false;
  }
  // The one file serves both tables; the second request returns the table the first built.
  mManager = std::make_unique<BehaviorManager>(&mPrimitives, &mFile, &mFile);
  return true;
}

void PeopleBehaviors::Close() {
  mManager.reset();
  if (mFile.IsOpen()) mFile.Close();
}
