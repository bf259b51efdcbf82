#pragma once
#include <gtest/gtest.h>

#include <utility>
#include <string>
#include <vector>

#include "game/career/GameState.h"
#include "game/city/CellRecords.h"
#include "game/heli/fleet/HeliModel.h"
#include "game/heli/fleet/HeliRec.h"
#include "game/world/WorldGlobals.h"
#include "screens/ScreenHost.h"
#include "screens/ScreensFixture.h"
#include "screens/cockpit/DashboardWindow.h"

// A host that records which commands the panels hold and release.
class RecordingHost : public ScreenHost {
public:
  void SetCommandHeld(int32_t command, bool on) override { calls.emplace_back(command, on); }
  // The panels open no dialogs.
  GraphicWindow* DialogParent() override { return nullptr; }
  void DrawAndPresent() override {}
  void Wait(uint32_t) override {}
  std::string DefaultDialogFolder() override { return {}; }
  CommandReceiver* WindowCommandReceiver() override { return nullptr; }
  std::vector<std::pair<int32_t, bool>> calls;
};

// The current helicopter (model 0: 150 hit points, 100.0 fuel) over ground at 0, with its
// body for the altimeter, and the game's record; both are put back at the end.
class CockpitFixture : public ScreensFixture {
protected:
  static constexpr int32_t kMaxHitPoints = 150;
  static constexpr Fixedpoint kFuelCapacity = 100 * kFixedOne;

  void SetUp() override {
    ScreensFixture::SetUp();
    savedModel = gHeliModels[0];
    gHeliModels[0].maxHitPoints = kMaxHitPoints;
    gHeliModels[0].fuelCapacity = kFuelCapacity;
    ResetGameState();
    heli() = HeliRec{};
    heli().hitPoints = kMaxHitPoints;
    heli().fuel = kFuelCapacity;
    heli().parts[kHeliPartBody] = &body;
    gCurrentHeli = &heli();
    ResetDashboardCounters();
  }
  void TearDown() override {
    gCurrentHeli = nullptr;
    heli() = HeliRec{};
    gHeliModels[0] = savedModel;
    ResetGameState();
    ScreensFixture::TearDown();
  }

  static HeliRec& heli() { return gHeliRecs[0]; }
  // Fuel that reads as the percentage: the reading truncates a 16.16 quotient, so a little
  // more than the exact share is given.
  static Fixedpoint FuelFor(int32_t percent) { return percent * kFuelCapacity / 100 + kFuelCapacity / 500; }
  void SetAltitude(int32_t units) { body.position.y = heli().groundHeight + units * kFixedOne; }

  dyobj body;
  RecordingHost host;
  HeliModel savedModel;
};
