#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/WorldAssert.h"
#include "platform/system/Process.h"
#include "platform/window/MessageBox.h"
#include "support/ScopedDataRoots.h"
#include "support/TempFolder.h"

// The generated data set (the program's HALVORINE_DATA_SET) as the game's data, for a test
// that starts the world over the default city; message boxes and the world's assertions are
// recorded in `problems`, not shown.
class GeneratedDataSet : public testing::Test {
protected:
  GeneratedDataSet() {
    platform::SetMessageBoxHandler([this](const std::string& text, const std::string&, uint32_t) {
      problems.push_back(text);
      return int{platform::IDIGNORE};
    });
    SetWorldAssertRecorder([this](const WorldAssertion& a) { problems.push_back(a.file + ": " + a.expression); });
  }
  ~GeneratedDataSet() override {
    platform::SetMessageBoxHandler({});
    SetWorldAssertRecorder({});
  }

  std::vector<std::string> problems;
  TempFolder program;

private:
  ScopedDataRoots mRoots{program.Game(""), platform::ToGamePath(HALVORINE_DATA_SET)};
};
