/*
 * Records what hurt a helicopter most and turns a wreck into event-log messages. NoteHeliHurt
 * keeps the heaviest hurt since ForgetHeliHurts, and ReportHeliWrecked names the model and that
 * cause. ReportOnFootAfterWreck says whether another helicopter can be flown, bought or neither,
 * and the last case sets a stranded flag that TakeStrandedNotice hands out once.
 */
#include "game/heli/HeliWreckNotice.h"

#include <cstdio>
#include <string>

#include "Drovane/text/LanguageStrings.h"
#include "game/career/EventLog.h"
#include "game/career/GameState.h"
#include "game/heli/HangarTrades.h"
#include "game/heli/HeliModel.h"
#include "game/heli/HeliRec.h"
#include "game/heli/ParkedHelis.h"

namespace {

constexpr uint32_t kFirstModelNameString = 400;
// "The %s was wrecked ..." by what hurt it last, in the order of HeliHurt.
constexpr uint32_t kWreckedStrings[] = {590, 591, 592, 593, 594, 595, 596};
constexpr uint32_t kOutOfFuelWreckString = 597;
constexpr uint32_t kOnFootString = 598;
constexpr uint32_t kBuyAnotherString = 599;
constexpr uint32_t kStrandedString = 600;
constexpr uint32_t kLeaveCityString = 601;

bool gStranded = false;

void Show(const std::string& text) { LogEvent(MakeEventLogEntry(kEventLogText, text.c_str()), true); }

// Measures the formatted length first, then formats into a buffer one byte longer for the
// terminator and trims that byte; a failed measure returns the format unfilled. Model n's name is
// string 400 + n.
std::string WithModelName(uint32_t stringId, int32_t model) {
  const std::string format = LocalizedString(stringId);
  const std::string name = LocalizedString(kFirstModelNameString + static_cast<uint32_t>(model));
  const int size = std::snprintf(nullptr, 0, format.c_str(), name.c_str());
  if (size <= 0) return format;
  std::string text(static_cast<size_t>(size) + 1, '\0');
  std::snprintf(text.data(), text.size(), format.c_str(), name.c_str());
  text.resize(static_cast<size_t>(size));
  return text;
}

uint32_t WreckedString(const HeliRec& heli) {
  // An empty tank names running out of fuel, whatever hurt was recorded.
  if (heli.fuel == 0) return kOutOfFuelWreckString;
  const auto hurt = static_cast<size_t>(heli.lastHurt);
  // A hurt outside the table falls back to the kHurtNone entry.
  return hurt < std::size(kWreckedStrings) ? kWreckedStrings[hurt] : kWreckedStrings[kHurtNone];
}

}  // namespace

void NoteHeliHurt(HeliRec& heli, int32_t hurt, int32_t points) {
  // Equal points replace the record, so the latest of equally heavy hurts wins; a record of
  // INT32_MAX points can only be matched, never beaten.
  if (points < heli.lastHurtPoints) return;
  heli.lastHurt = hurt;
  heli.lastHurtPoints = points;
}

void ForgetHeliHurts(HeliRec& heli) {
  heli.lastHurt = kHurtNone;
  heli.lastHurtPoints = 0;
}

void ReportHeliWrecked(const HeliRec& heli) { Show(WithModelName(WreckedString(heli), heli.model)); }

void ReportOnFootAfterWreck() {
  Show(LocalizedString(kOnFootString));
  // A parked, unwrecked helicopter of one's own means no buying or stranded message follows.
  if (HasHeliToFly()) return;
  if (CanAffordAnotherHeli()) {
    Show(LocalizedString(kBuyAnotherString));
    return;
  }
  Show(LocalizedString(kStrandedString));
  Show(LocalizedString(kLeaveCityString));
  gStranded = true;
}

bool HasHeliToFly() {
  for (int32_t model = 0; model < kHeliModelCount; ++model) {
    const HeliRec* heli = FindHeliByModel(model);
    // A wrecked helicopter, even parked, does not count.
    if (heli && OwnsHeli(model) && IsHeliParked(*heli) && heli->state != kHeliWrecked) return true;
  }
  return false;
}

bool CanAffordAnotherHeli() {
  for (int32_t model = 0; model < kHeliModelCount; ++model) {
    // Only models not yet owned whose price is at most the money count.
    if (!OwnsHeli(model) && HeliModelPrice(model) <= GetMoney()) return true;
  }
  return false;
}

bool TakeStrandedNotice() {
  const bool stranded = gStranded;
  // Reading clears the flag, so each stranding is noticed once.
  gStranded = false;
  return stranded;
}
