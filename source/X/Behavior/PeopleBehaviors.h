#pragma once
#include <memory>

#include "X/Behavior/BehaviorManager.h"
#include "X/Behavior/PrimTreeSource.h"
#include "X/File/CachedResFile.h"

// The people's open behaviour file with its primitive source and tree manager, from people
// start to shut-down. A file that is missing or refused raises the assertion and the
// "Program Error" box; the people then go on without trees (Manager() is null).
class PeopleBehaviors {
public:
  ~PeopleBehaviors();

  // Opens the file at the game path and builds the manager; false when it could not.
  bool Open(const char* path);
  void Close();

  BehaviorManager* Manager() const { return mManager.get(); }
  PrimTreeSource* Primitives() { return &mPrimitives; }

private:
  CachedResFile mFile;
  PrimTreeSource mPrimitives;
  std::unique_ptr<BehaviorManager> mManager;
};
