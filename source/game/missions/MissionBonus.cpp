#include "game/missions/MissionBonus.h"

#include <algorithm>
#include <climits>

#include "game/missions/MissionTable.h"
#include "game/missions/MissionTypes.h"

namespace {

constexpr Fixedpoint kRiotPar = 180 * kFixedOne;
constexpr Fixedpoint kMinute = 60 * kFixedOne;
constexpr Fixedpoint kQuickJam = 60 * kFixedOne;

struct Sums {
  int64_t points = 0;
  int64_t money = 0;
  void Add(int64_t p, int64_t m) {
    points += p;
    money += m;
  }
};

int32_t Held(int64_t value) { return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)); }

// The people terms: those saved less those lost, with a quarter of the pick-ups.
void AddPeopleTerms(const MissionRec& m, Sums& s) {
  auto c = [&m](uint32_t kind) { return int64_t{MissionCount(m, static_cast<WorldEventKind>(kind))}; };
  int64_t pickups = c(19) >> 2;
  if (m.typeBits & kMissionMedevac) {
    int64_t n = c(18) - c(23) + pickups;
    s.Add(70 * n, 140 * n);
  }
  if (m.typeBits & kMissionRescue) {
    int64_t n = c(16) - c(23) + pickups;
    s.Add(60 * n, 110 * n);
  }
  if (m.typeBits & kMissionTransport) {
    int64_t n = c(17) - c(31) + pickups;
    s.Add(35 * n, 70 * n);
  }
}

void AddIncidentTerms(const MissionRec& m, Sums& s) {
  auto c = [&m](uint32_t kind) { return int64_t{MissionCount(m, static_cast<WorldEventKind>(kind))}; };
  if (m.typeBits & kMissionDebris) s.Add(20 * (c(9) - c(8)), 40 * (c(9) - c(8)));
  // A fire pays what its saved buildings earned (kinds 34 and 35) once at least one was saved.
  if (m.typeBits & kMissionFire) {
    int64_t saved = c(6) > 0 ? 1 : 0;
    s.Add(saved * c(34) - 50 * c(4) - 50 * (c(5) - 1), saved * c(35) - 100 * c(4) - 100 * (c(5) - 1));
  }
  if (m.typeBits & kMissionBurningCar) s.Add(50 * (c(26) - c(28)), 80 * (c(26) - c(28)));
}

void AddFixedTerms(const MissionRec& m, Sums& s) {
  if (m.typeBits & kMissionRiot) {
    s.Add(600, 1300);
    if (m.elapsed > kRiotPar) {
      int64_t minutes = (int64_t{m.elapsed} - kRiotPar) / kMinute;
      s.Add(-50 * minutes, -100 * minutes);
    }
  }
  if ((m.typeBits & kMissionTrafficJam) && m.elapsed < kQuickJam) s.Add(30, 50);
  for (uint32_t bit : {kMissionRobber, kMissionArsonist, kMissionMugger}) {
    if (m.typeBits & bit) s.Add(400, 900);
  }
  if (m.typeBits & kMissionSpeeder) s.Add(30, 100);
}

}  // namespace

MissionBonus ComputeMissionBonus(const MissionRec& mission) {
  Sums sums;
  AddIncidentTerms(mission, sums);
  AddPeopleTerms(mission, sums);
  AddFixedTerms(mission, sums);
  return {Held(sums.points), Held(sums.money)};
}
