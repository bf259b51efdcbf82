#pragma once
#include <memory>

#include "Drovane/toolkit/ContainerWindow.h"
#include "Drovane/toolkit/ToolkitFixture.h"
#include "game/career/GameState.h"
#include "game/heli/fleet/HeliModel.h"
#include "game/heli/fleet/HeliRec.h"
#include "game/heli/fleet/ParkedHelis.h"
#include "game/world/WorldGlobals.h"
#include "screens/DataSetScreenFixture.h"

// The generated data set's screen with a root window, a game record set by the test and
// the helicopters of every model, none parked or flown; the tuned model table is put back
// afterwards.
class ShopFixture : public DataSetScreenFixture {
protected:
  void SetUp() override {
    DataSetScreenFixture::SetUp();
    mModels = gHeliModels;
    ResetGameState();
    ClearParkedHelis();
    for (int32_t model = 0; model < kHeliRecordCount; ++model) {
      gHeliRecs[static_cast<size_t>(model)] = HeliRec{};
      gHeliRecs[static_cast<size_t>(model)].model = model;
    }
    gCurrentHeli = nullptr;
    root = std::make_unique<ContainerWindow>(platform::Rect{0, 0, 640, 480}, 0, screen, nullptr, 1);
    manager.SetRootWindow(root.get());
  }
  void TearDown() override {
    manager.SetRootWindow(nullptr);
    root.reset();
    ClearParkedHelis();
    gCurrentHeli = nullptr;
    ResetGameState();
    gHeliModels = mModels;
    DataSetScreenFixture::TearDown();
  }

  static void SetRecord(int32_t money, uint32_t ownedHelis, uint32_t equipment, int32_t teargas) {
    GameRecord record;
    record.money = money;
    record.ownedHelis = ownedHelis;
    record.equipment = equipment;
    record.teargas = teargas;
    SetGameRecord(record);
  }
  // An owned helicopter standing on its pad.
  static void Park(int32_t model) {
    AddOwnedHeli(model);
    ParkHeliWhereItStands(gHeliRecs[static_cast<size_t>(model)]);
  }
  void Click(int32_t x, int32_t y) {
    manager.OnMouseDown(x, y, 1);
    manager.OnMouseUp(x, y, 1);
  }

  std::unique_ptr<ContainerWindow> root;
  RecordingReceiver receiver;

private:
  std::array<HeliModel, kHeliModelCount> mModels{};
};
