#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Drovane/base/Arena.h"
#include "X/Objects/pool/PeopleLibrary.h"
#include "X/Y/XAssert.h"
#include "support/GeneratedDataSet.h"

// The generated data set as the game's data, with the people library installed; message
// boxes and assertions of the world and the people are recorded in `problems`, not shown.
class DefaultCityWorld : public GeneratedDataSet {
 protected:
  DefaultCityWorld() {
    SetXAssertHandler([this](const XAssertReport& report) {
      problems.push_back(report.text);
      return int{platform::IDIGNORE};
    });
    // The people's engine objects are made in the general arena.
    if (gGeneralArena < 0) CreateApplicationArenas();
    InstallPeopleServices(&library);
  }
  ~DefaultCityWorld() override {
    InstallPeopleServices(nullptr);
    SetXAssertHandler(nullptr);
  }

  PeopleLibrary library;
};
