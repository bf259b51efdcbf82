/*
 * Tests SecondDataRoot. A non-empty HALVORINE_DATA folder becomes the root in game form, with
 * backslashes and a trailing separator. When the variable is unset or empty, the root falls back
 * to the build folder's data folder.
 */
#include <gtest/gtest.h>

#include "platform/files/DataRoots.h"
#include "platform/system/Process.h"
#include "support/TempFolder.h"

namespace {

TEST(DataRoots, SecondRootIsTheChosenFolderElseTheBuiltDataSet) {
  ScopedEnvironment data("HALVORINE_DATA", "/srv/halvorine-data");
  EXPECT_EQ(platform::SecondDataRoot(), "\\srv\\halvorine-data\\");
  // Passing nullptr unsets the variable. Each later ScopedEnvironment overrides the one before it.
  ScopedEnvironment unset("HALVORINE_DATA", nullptr);
  // Literal concatenation appends "/data\" to the build folder before it is converted to game
  // form.
  EXPECT_EQ(platform::SecondDataRoot(), platform::ToGamePath(HALVORINE_BUILD_DIR "/data\\"));
  ScopedEnvironment empty("HALVORINE_DATA", "");
  EXPECT_EQ(platform::SecondDataRoot(), platform::ToGamePath(HALVORINE_BUILD_DIR "/data\\"));
}

}  // namespace
