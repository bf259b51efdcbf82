#include "game/heli/body/HeliWreckNotice.h"

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "Drovane/text/FormatConversions.h"
#include "Drovane/text/LanguageStrings.h"
#include "StringIds.h"
#include "game/career/EventLog.h"
#include "game/career/GameState.h"
#include "game/city/CitySites.h"
#include "game/heli/fleet/HangarTrades.h"
#include "game/heli/fleet/HeliModel.h"
#include "game/heli/fleet/HeliRec.h"
#include "game/heli/fleet/ParkedHelis.h"

namespace {

// "The %s was wrecked ..." by what hurt it last, in the order of HeliHurt.
constexpr uint32_t kWreckedStrings[] = {
    kStringWrecked,        kStringWreckedStrikingBuilding, kStringWreckedLandingHard, kStringWreckedStrikingGround,
    kStringWreckedInWater, kStringWreckedByHeat,           kStringWreckedByHit,
};
constexpr int32_t kWays = 8;

bool gStranded = false;

void Show(const std::string& text) { LogEvent(MakeEventLogEntry(kEventLogText, text.c_str()), true); }

// The format's text with the values in it; the format itself when it does not take the
// arguments `expected` takes (a string from the data set) or cannot be filled.
template <typename... Values>
std::string Formatted(const std::string& format, const char* expected, Values... values) {
  if (!SameConversions(format, expected)) return format;
  const int size = std::snprintf(nullptr, 0, format.c_str(), values...);
  if (size <= 0) return format;
  std::string text(static_cast<size_t>(size) + 1, '\0');
  std::snprintf(text.data(), text.size(), format.c_str(), values...);
  text.resize(static_cast<size_t>(size));
  return text;
}

// The models' names run from model 0's on.
std::string ModelName(int32_t model) { return LocalizedString(kStringModelRanger + static_cast<uint32_t>(model)); }

std::string WithModelName(uint32_t stringId, int32_t model) {
  return Formatted(LocalizedString(stringId), "%s", ModelName(model).c_str());
}

bool IsHeliToFly(int32_t model) {
  const HeliRec* heli = FindHeliByModel(model);
  return heli && OwnsHeli(model) && IsHeliParked(*heli) && heli->state != kHeliWrecked;
}

double BlocksBetween(const TileSite& from, int32_t x, int32_t y) { return std::hypot(x - from.x, y - from.y); }

// The helicopter to fly that stands nearest the tile, or null when none is left.
const HeliRec* NearestHeliToFly(const TileSite& from) {
  const HeliRec* nearest = nullptr;
  for (int32_t model = 0; model < kHeliModelCount; ++model) {
    if (!IsHeliToFly(model)) continue;
    const HeliRec* heli = FindHeliByModel(model);
    if (!nearest || BlocksBetween(from, heli->cellX, heli->cellY) < BlocksBetween(from, nearest->cellX, nearest->cellY))
      nearest = heli;
  }
  return nearest;
}

// The compass way from one tile to another, one of eight; tiles run east in x and south in y.
// The ways' names run clockwise from north's.
uint32_t WayString(const TileSite& from, int32_t x, int32_t y) {
  const double degrees = std::atan2(x - from.x, from.y - y) * 180.0 / std::numbers::pi;
  const auto way = static_cast<int32_t>(std::lround(degrees / (360.0 / kWays)));
  return kStringNorth + static_cast<uint32_t>((way % kWays + kWays) % kWays);
}

// "Your Warhawk stands at the air base, 40 blocks to the north-east." and the like.
void ReportHeliWaiting(const HeliRec& heli, const TileSite& from) {
  const auto blocks = static_cast<int32_t>(std::lround(BlocksBetween(from, heli.cellX, heli.cellY)));
  if (blocks == 0) {
    Show(WithModelName(kStringHeliBeside, heli.model));
    return;
  }
  const TileSite& airBase = gCitySites.airBasePad;
  const bool atAirBase = heli.cellX == airBase.x && heli.cellY == airBase.y;
  const std::string way = LocalizedString(WayString(from, heli.cellX, heli.cellY));
  const uint32_t where = atAirBase ? kStringHeliAtAirBase : kStringHeliBlocksAway;
  Show(Formatted(LocalizedString(where), "%s %d %s", ModelName(heli.model).c_str(), blocks, way.c_str()));
}

uint32_t WreckedString(const HeliRec& heli) {
  if (heli.fuel == 0) return kStringWreckedOutOfFuel;
  const auto hurt = static_cast<size_t>(heli.lastHurt);
  return hurt < std::size(kWreckedStrings) ? kWreckedStrings[hurt] : kWreckedStrings[kHurtNone];
}

}  // namespace

void NoteHeliHurt(HeliRec& heli, int32_t hurt, int32_t points) {
  if (points < heli.lastHurtPoints) return;
  heli.lastHurt = hurt;
  heli.lastHurtPoints = points;
}

void ForgetHeliHurts(HeliRec& heli) {
  heli.lastHurt = kHurtNone;
  heli.lastHurtPoints = 0;
}

void ReportHeliWrecked(const HeliRec& heli) { Show(WithModelName(WreckedString(heli), heli.model)); }

void ReportOnFootAfterWreck(const TileSite& standingAt) {
  Show(LocalizedString(kStringOnFoot));
  if (const HeliRec* heli = NearestHeliToFly(standingAt)) {
    ReportHeliWaiting(*heli, standingAt);
    return;
  }
  if (CanAffordAnotherHeli()) {
    Show(LocalizedString(kStringBuyAnotherHeli));
    return;
  }
  Show(LocalizedString(kStringStranded));
  Show(LocalizedString(kStringLeaveCityToRestart));
  gStranded = true;
}

bool HasHeliToFly() {
  for (int32_t model = 0; model < kHeliModelCount; ++model) {
    if (IsHeliToFly(model)) return true;
  }
  return false;
}

bool CanAffordAnotherHeli() {
  for (int32_t model = 0; model < kHeliModelCount; ++model) {
    if (IsHeliForSale(model) && !OwnsHeli(model) && HeliModelPrice(model) <= GetMoney()) return true;
  }
  return false;
}

bool TakeStrandedNotice() {
  const bool stranded = gStranded;
  gStranded = false;
  return stranded;
}
