#pragma once
#include <memory>
#include <string>

#include "X/Behavior/BehaviorManager.h"
#include "X/Behavior/PrimTreeSource.h"
#include "X/Behavior/PrimitiveTable.h"
#include "X/File/CachedResFile.h"

// The people's open behaviour file with its primitive source and tree manager, from people
// start to shut-down. A file that is missing raises the assertion and the "Program Error"
// box; the people then go on without trees (Manager() is null). A file whose map or trees
// break a rule of its reader is damaged and refused with the rule in fault.
class PeopleBehaviors {
public:
  ~PeopleBehaviors();

  // Opens the file at the game path and builds the manager; false when it could not, with
  // the rule broken in fault when the file is damaged. With the primitives the people run,
  // every tree is checked against them and the file's other trees (CheckTrees).
  bool Open(const char* path, std::string* fault = nullptr, const PrimitiveTable* primitives = nullptr);
  void Close();

  BehaviorManager* Manager() const { return mManager.get(); }
  PrimTreeSource* Primitives() { return &mPrimitives; }

private:
  CachedResFile mFile;
  PrimTreeSource mPrimitives;
  std::unique_ptr<BehaviorManager> mManager;
};
