#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/traffic/AutoTable.h"
#include "pel3d/math/FixedPoint.h"
#include "pel3d/math/Vec3.h"

// Watches the road traffic from one world step to the next for standstills: a placed auto
// driving in no kerb mode whose position has not changed. What is meant to stand is left
// out: kerb stops, a burning or jammed car and the queue next to it (a traffic-jam
// mission), and a service vehicle waiting at its scene for its crew. The train never stands
// in the auto table.
class StandstillWatch {
public:
  struct Standstill {
    int32_t slot = -1;
    int32_t model = 0;
    int32_t tileX = 0;
    int32_t tileY = 0;
    uint32_t tileId = 0;
    Fixedpoint seconds = 0;
  };

  // After each world step of the given length.
  void Observe(Fixedpoint frameStep);
  // Every standstill that lasted beyond the limit, each reported once (with its length when
  // it ended, or so far when still going) at the end of the watch.
  std::vector<Standstill> LongerThan(Fixedpoint limit) const;
  // The longest standstill seen, ended or still going.
  Standstill Longest() const;
  static std::string Describe(const Standstill& standstill);

private:
  struct SlotWatch {
    bool standing = false;
    Vec3 last{};
    Standstill current;
  };
  void End(SlotWatch& watch);

  std::array<SlotWatch, kAutoSlots> mSlots{};
  std::vector<Standstill> mEnded;
};

// Whether the auto's standing still counts: placed, in no kerb mode, neither burning nor
// jammed, and no service vehicle at its scene.
bool StandstillCounts(const class Auto& car);
