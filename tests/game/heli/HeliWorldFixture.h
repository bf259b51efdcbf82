#pragma once
#include <array>

#include "game/career/GameState.h"
#include "game/heli/fleet/HeliBoarding.h"
#include "game/heli/fleet/HeliReset.h"
#include "game/heli/fleet/HeliRec.h"
#include "game/heli/fleet/ParkedHelis.h"
#include "game/city/CellRecords.h"
#include "game/city/CitySites.h"
#include "game/world/WorldGlobals.h"
#include "game/world/StartedCity.h"

// A started small city whose helicopters have bodies of their own, with three helipads and
// the player's start site; no helicopter parked yet, and no middle for a parked one to face.
class HeliWorld : public StartedCity {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Start());
    gCitySites.start = {10, 10};
    gCitySites.helipads = {{20, 20}, {22, 20}, {24, 20}};
    gCitySites.airBasePad = {};
    gCitySites.middle = {};
    for (int32_t slot = 0; slot < kHeliRecordCount; ++slot) {
      gHeliRecs[slot] = HeliRec{};
      gHeliRecs[slot].model = slot;
      bodies_[slot] = dyobj{};
      bodies_[slot].flags = kDyobjDrawn | kDyobjHelicopter;
      gHeliRecs[slot].parts[kHeliPartBody] = &bodies_[slot];
    }
    ClearParkedHelis();
    ResetGameState();
    gCurrentHeli = nullptr;
    gAutopilotHeli = nullptr;
    gSecondPlaneSwitch = 0;
    gCameraMode = CMODE_PERSON;
  }
  void TearDown() override {
    ClearParkedHelis();
    // The world's records with their own parts: the next world start unregisters those
    // parts' bodies through them before it frees them.
    gHeliRecs = mFoundHelis;
    ResetGameState();  // the helicopters owned here would stand on the next world's pads
    gCurrentHeli = nullptr;
    gCameraMode = kCameraChase;
  }
  static bool Linked(const dyobj& body, int x, int y) {
    for (const DrawObject* object = CellOfTile(x, y)->firstObjects; object; object = object->nextFirst)
      if (object == &body) return true;
    return false;
  }
  dyobj& Body(int32_t slot) { return bodies_[slot]; }
  // What a world reset does to the helicopters before the camera's reset.
  static void StartHelicopters(int32_t restart) {
    HeliWorldReset();
    ParkHelicoptersAtStart(restart);
  }

 private:
  std::array<dyobj, kHeliRecordCount> bodies_{};
  std::array<HeliRec, kHeliRecordCount> mFoundHelis = gHeliRecs;
};
