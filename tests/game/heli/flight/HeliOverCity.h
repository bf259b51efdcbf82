#pragma once
#include "game/city/CellMap.h"
#include "game/heli/HeliFlight.h"
#include "game/world/StartedCity.h"

// A helicopter over the blank city's level ground (32.0 high) at the centre of cell (10, 10).
class HeliOverCity : public StartedCity, public HeliRig {
protected:
  void SetUp() override { ASSERT_TRUE(Start()); }
  HeliRec& Flying(int32_t model, Fixedpoint height, bool player = true) {
    HeliRec& h = Heli(model, player);
    h.state = kHeliFlying;
    h.cellX = h.cellY = h.linkedCellX = h.linkedCellY = 10;
    body.position = Vec3{CellWest(10) + Units(32), kGround + height, CellNorth(10) - Units(32)};
    return h;
  }
  // Flying, and linked into its cell as the world keeps it.
  HeliRec& Linked(int32_t model, Fixedpoint height, bool player = true) {
    HeliRec& h = Flying(model, height, player);
    LinkToCell(CellOfTile(10, 10), body);
    return h;
  }
  static constexpr Fixedpoint kGround = 32 * kFixedOne;
};

