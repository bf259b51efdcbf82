#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Drovane/base/Arena.h"
#include "Drovane/files/DataPaths.h"
#include "X/Objects/PeopleLibrary.h"
#include "X/Y/XAssert.h"
#include "game/WorldAssert.h"
#include "platform/MessageBox.h"
#include "platform/Process.h"
#include "support/TempFolder.h"

// The generated data set as the game's data, with the people library installed; message
// boxes and assertions of the world and the people are recorded in `problems`, not shown.
class DefaultCityWorld : public testing::Test {
 protected:
  DefaultCityWorld() : mRootA(gDataPaths.RootA()), mRootB(gDataPaths.RootB()) {
    platform::SetMessageBoxHandler([this](const std::string& text, const std::string&, uint32_t) {
      problems.push_back(text);
      return int{platform::IDIGNORE};
    });
    SetWorldAssertRecorder([this](const WorldAssertion& a) { problems.push_back(a.file + ": " + a.expression); });
    SetXAssertHandler([this](const XAssertReport& report) {
      problems.push_back(report.text);
      return int{platform::IDIGNORE};
    });
    gDataPaths.SetRoots(program.Game(""), platform::ToGamePath(HALVORINE_DATA_SET));
    // The people's engine objects are made in the general arena.
    if (gGeneralArena < 0) CreateApplicationArenas();
    InstallPeopleServices(&library);
  }
  ~DefaultCityWorld() override {
    InstallPeopleServices(nullptr);
    SetXAssertHandler(nullptr);
    platform::SetMessageBoxHandler({});
    SetWorldAssertRecorder({});
    gDataPaths.SetRoots(mRootA, mRootB);
  }

  PeopleLibrary library;
  std::vector<std::string> problems;
  TempFolder program;

 private:
  std::string mRootA;
  std::string mRootB;
};
