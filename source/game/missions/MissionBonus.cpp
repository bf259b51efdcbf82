/*
 * Computes a finished mission's points and money. For each type bit that is set, it adds terms
 * derived from the mission's event counters and elapsed time. Sums are kept in 64 bits and held to
 * the 32-bit range only at the end, so large counters cannot wrap partway through.
 */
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

int64_t Count(const MissionRec& m, WorldEventKind kind) { return int64_t{MissionCount(m, kind)}; }

// The people terms: those saved less those lost, with a quarter of the pick-ups.
void AddPeopleTerms(const MissionRec& m, Sums& s) {
  using enum WorldEventKind;
  // The shift drops the remainder: 7 pick-ups add 1 and 3 add nothing, and this same amount goes
  // into every people term that applies.
  const int64_t pickups = Count(m, kPersonPickedUp) >> 2;
  if (m.typeBits & kMissionMedevac) {
    // For example, 3 medevaced, 1 lost and 4 pick-ups give n = 3, which is 210 points and 420
    // money. More losses than saves make the term negative.
    const int64_t n = Count(m, kPersonMedevaced) - Count(m, kPersonLost) + pickups;
    s.Add(70 * n, 140 * n);
  }
  if (m.typeBits & kMissionRescue) {
    const int64_t n = Count(m, kPersonRescued) - Count(m, kPersonLost) + pickups;
    s.Add(60 * n, 110 * n);
  }
  if (m.typeBits & kMissionTransport) {
    const int64_t n = Count(m, kPersonTransported) - Count(m, kPassengerLost) + pickups;
    s.Add(35 * n, 70 * n);
  }
}

// A fire pays what its saved buildings earned once at least one was saved, less each building
// destroyed and each one lit after the first.
void AddFireTerms(const MissionRec& m, Sums& s) {
  using enum WorldEventKind;
  // Acts only as a 0/1 switch on the saved worth, so two saved buildings pay no more than one; the
  // worth counters themselves carry the amount.
  const int64_t saved = Count(m, kBuildingSaved) > 0 ? 1 : 0;
  const int64_t destroyed = Count(m, kBuildingDestroyed);
  const int64_t spreadTo = Count(m, kBuildingIgnited) - 1;
  // For example, a saved worth of 300 points, 1 building destroyed and 3 ignited give 300 - 50 -
  // 100 = 150 points.
  s.Add(saved * Count(m, kSavedWorthPoints) - 50 * destroyed - 50 * spreadTo,
        saved * Count(m, kSavedWorthMoney) - 100 * destroyed - 100 * spreadTo);
}

void AddIncidentTerms(const MissionRec& m, Sums& s) {
  using enum WorldEventKind;
  if (m.typeBits & kMissionDebris) {
    const int64_t n = Count(m, kDebrisDoused) - Count(m, kDebrisEnded);
    s.Add(20 * n, 40 * n);
  }
  if (m.typeBits & kMissionFire) AddFireTerms(m, s);
  if (m.typeBits & kMissionBurningCar) {
    const int64_t n = Count(m, kCarDoused) - Count(m, kCarBurned);
    s.Add(50 * n, 80 * n);
  }
}

void AddFixedTerms(const MissionRec& m, Sums& s) {
  if (m.typeBits & kMissionRiot) {
    s.Add(600, 1300);
    if (m.elapsed > kRiotPar) {
      // Only whole minutes past the par count. An elapsed 330 s is 150 s over, so 2 minutes,
      // leaving 600 - 100 = 500 points.
      int64_t minutes = (int64_t{m.elapsed} - kRiotPar) / kMinute;
      s.Add(-50 * minutes, -100 * minutes);
    }
  }
  if ((m.typeBits & kMissionTrafficJam) && m.elapsed < kQuickJam) s.Add(30, 50);
  // Each of these bits adds its own 400 and 900, so a record with two of them set is paid twice.
  // BURGLAR is not among them.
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
