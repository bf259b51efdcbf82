#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/traffic/autos/AutoTable.h"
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
// jammed, and no service vehicle at its scene with some of its crew out.
bool StandstillCounts(const class Auto& car);

// The service vehicles' slots in the auto table.
inline constexpr int32_t kFirstServiceSlot = 50;
inline constexpr int32_t kLastServiceSlot = 64;
// The crew members of the vehicle in the slot who are out in the city.
int32_t CrewOut(int32_t slot);

// Watches every crew member out in the city while its vehicle is not at its scene: once
// its vehicle has left, it should be back aboard within the limit.
class CrewWatch {
public:
  // After each world step of the given length, at the watch's second.
  void Observe(Fixedpoint frameStep, double second);
  // Each crew member left out beyond the limit, once, with its vehicle and when it left.
  std::vector<std::string> LeftOutLongerThan(Fixedpoint limit) const;

private:
  struct LeftOut {
    int32_t slot = -1;
    int32_t person = -1;
    double since = 0;
    Fixedpoint seconds = 0;
  };
  std::array<LeftOut, 100> mPeople{};
  std::vector<LeftOut> mEnded;
};

// Watches the whole city for a freeze: no awake person and no placed auto moving.
class FreezeWatch {
public:
  void Observe(Fixedpoint frameStep, double second);
  // The longest freeze seen, ended or still going, and when it began.
  Fixedpoint Longest() const { return std::max(mLongest, mCurrent); }
  double LongestSince() const { return mCurrent > mLongest ? mCurrentSince : mLongestSince; }

private:
  std::vector<Vec3> mLast;
  Fixedpoint mCurrent = 0;
  double mCurrentSince = 0;
  Fixedpoint mLongest = 0;
  double mLongestSince = 0;
};
