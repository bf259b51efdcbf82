#pragma once
#include <string>

#include "Drovane/files/DataPaths.h"

// Points the data paths at other roots for the life of the object and puts the old roots
// back after, so a later test never looks for its files in a removed temporary folder.
class ScopedDataRoots {
public:
  ScopedDataRoots(const std::string& rootA, const std::string& rootB)
      : mRootA(gDataPaths.RootA()), mRootB(gDataPaths.RootB()) {
    gDataPaths.SetRoots(rootA, rootB);
  }
  ~ScopedDataRoots() { gDataPaths.SetRoots(mRootA, mRootB); }
  ScopedDataRoots(const ScopedDataRoots&) = delete;
  ScopedDataRoots& operator=(const ScopedDataRoots&) = delete;

private:
  std::string mRootA;
  std::string mRootB;
};
