#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Drovane/files/DataPaths.h"
#include "game/WorldAssert.h"
#include "game/career/GameState.h"
#include "game/world/WorldGlobals.h"
#include "game/world/WorldResources.h"
#include "game/world/WorldShutdown.h"
#include "platform/system/Process.h"
#include "platform/window/MessageBox.h"
#include "support/TempFolder.h"

// The world started on a data set (the generated one unless told otherwise), message boxes
// and world assertions recorded; the world is shut down at the end.
class DataSetWorld : public testing::Test {
protected:
  DataSetWorld() : mRootA(gDataPaths.RootA()), mRootB(gDataPaths.RootB()) {
    platform::SetMessageBoxHandler([this](const std::string& text, const std::string&, uint32_t) {
      boxes.push_back(text);
      return int{platform::IDIGNORE};
    });
    SetWorldAssertRecorder([this](const WorldAssertion& assertion) { boxes.push_back(assertion.expression); });
    UseDataSet(HALVORINE_DATA_SET);
    ResetGameState();  // no helicopter owned but what the city gives
    gNightFlag = 0;  // the world starts by day; a test before may have left the night
  }
  ~DataSetWorld() override {
    // As the game ends a world: the moving things' copies share the vertices of the sets.
    WorldShutdown();
    FreeWorldResources();
    ResetGameState();
    platform::SetMessageBoxHandler({});
    SetWorldAssertRecorder({});
    gDataPaths.SetRoots(mRootA, mRootB);
  }
  void UseDataSet(const std::string& folder) {
    gDataPaths.SetRoots(program.Game(""), platform::ToGamePath(folder));
  }

  std::vector<std::string> boxes;
  TempFolder program;

private:
  std::string mRootA;
  std::string mRootB;
};
