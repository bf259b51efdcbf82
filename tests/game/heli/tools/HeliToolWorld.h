#pragma once
#include <array>
#include <cstddef>

#include "game/career/GameState.h"
#include "game/city/CellMap.h"
#include "game/heli/HeliFlight.h"
#include "game/heli/flight/HeliTick.h"
#include "game/heli/tools/HeliRope.h"
#include "game/missions/MissionTable.h"
#include "game/world/DyobjArena.h"
#include "game/world/StartedCity.h"
#include "game/world/WorldGlobals.h"

// The player's helicopter over a small city with a pond: cells 8 to 12 each way are water
// (its surface 32.0 high, like the land around it). The helicopter has every part as a
// stand-in object; the world's rope line stands in the dynamic-object arena.
class HeliToolWorld : public StartedCity, public HeliRig {
protected:
  void SetUp() override {
    for (int x = kPondFirst; x <= kPondLast; ++x)
      for (int y = kPondFirst; y <= kPondLast; ++y) SetAltitude(x, y, 0, 2);
    ASSERT_TRUE(Start());
    ASSERT_TRUE(CreateDyobjArena());
    ASSERT_TRUE(CreateRopeLine());
    ResetGameState();
    MissionReset();
    gNightFlag = 0;
  }
  void TearDown() override {
    if (heli != nullptr) {
      for (dyobj* part : heli->parts) Unlink(part);
      heli->parts = {};
    }
    Unlink(RopeLine());
    gCurrentHeli = nullptr;
    DestroyDyobjArena();
    ResetGameState();
    MissionReset();
    gNightFlag = 0;
  }

  // The player's helicopter of the model flying `height` above the ground at the centre of
  // the cell, linked there, with every part.
  HeliRec& Flying(int32_t model, int cellX, int cellY, Fixedpoint height) {
    for (dyobj& part : parts_) Unlink(&part);
    Unlink(&body);
    Unlink(RopeLine());
    HeliRec& h = Heli(model);
    for (std::size_t slot = 0; slot < parts_.size(); ++slot) {
      if (slot == kHeliPartBody) continue;
      parts_[slot] = dyobj{};
      parts_[slot].body = &shapes_[slot];
      parts_[slot].flags = kDyobjHelicopter | kDyobjDrawn;
      h.parts[slot] = &parts_[slot];
    }
    h.harness = h.parts[kHeliPartHarness];
    h.state = kHeliFlying;
    h.rotorSpeed = 360;
    h.heading = Vec3{0, 0, kFixedOne};
    h.cellX = h.linkedCellX = cellX;
    h.cellY = h.linkedCellY = cellY;
    body.position = Vec3{CellWest(cellX) + Units(32), kSurface + height, CellNorth(cellY) - Units(32)};
    LinkToCell(CellOfTile(cellX, cellY), body);
    gCurrentHeli = &h;
    return h;
  }
  static void Own(uint32_t equipment, int32_t teargas = 0) {
    GameRecord record = GetGameRecord();
    record.equipment = equipment;
    record.teargas = teargas;
    SetGameRecord(record);
  }
  // A command held for one tick of the helicopter, then let go.
  void Press(int32_t command) {
    commands.held[static_cast<std::size_t>(command)] = 1;
    HeliTick(*heli);
    commands.held[static_cast<std::size_t>(command)] = 0;
  }
  void Ticks(int count) {
    for (int i = 0; i < count; ++i) HeliTick(*heli);
  }
  dyobj& Part(int32_t slot) { return parts_[static_cast<std::size_t>(slot)]; }
  static void Unlink(dyobj* part) {
    if (part != nullptr && InItsCell(*part)) UnlinkFromCell(CellOfPoint(part->position.x, part->position.z), *part);
  }
  static bool Shown(const dyobj& part) { return part.body && !(part.body->flags & kBodySwitchedOff); }
  static bool InItsCell(const dyobj& part) { return IsInCell(CellOfPoint(part.position.x, part.position.z), part); }

  static constexpr int kPondFirst = 8;
  static constexpr int kPondLast = 12;
  static constexpr Fixedpoint kSurface = 32 * kFixedOne;

private:
  std::array<dyobj, kHeliPartCount> parts_{};
  std::array<Body, kHeliPartCount> shapes_{};
};
