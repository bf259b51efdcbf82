/*
 * Prices and carries out hangar trades on three things: the helicopter records, the game record's
 * owned bits, and the current helicopter's hit points and fuel. Amounts scaled by 65536 reach
 * whole money through WholeMoney. Buying and selling flip an owned bit and either place the
 * helicopter or take it off its pad. Repair and refuel turn a sum back into points or fuel, capped
 * at the model's maxima.
 */
#include "game/heli/fleet/HangarTrades.h"

#include <algorithm>

#include "game/career/GameState.h"
#include "game/heli/fleet/HeliModel.h"
#include "game/heli/fleet/HeliRec.h"
#include "game/heli/fleet/HeliTweaks.h"
#include "game/heli/fleet/ParkedHelis.h"
#include "game/city/CitySites.h"
#include "game/world/WorldGlobals.h"

namespace {

constexpr int32_t kAirBaseModel = 2;
constexpr int32_t kTeargasFull = 10;
constexpr int32_t kTeargasCanisterPrice = 100;
constexpr int32_t kLauncherPrice = 2000;

// Whole money of a 16.16 amount, in 64 bits, held to the 32-bit range.
int32_t WholeMoney(int64_t raw) {
  // The fraction is dropped before clamping, so 0x18000 (1.5) gives 1.
  return static_cast<int32_t>(std::clamp<int64_t>(raw >> 16, INT32_MIN, INT32_MAX));
}

void SetOwned(int32_t model, bool owned) {
  GameRecord record = GetGameRecord();
  // The whole record is read, changed and written back, so only this model's bit differs
  // afterwards.
  const uint32_t bit = 1u << model;
  record.ownedHelis = owned ? record.ownedHelis | bit : record.ownedHelis & ~bit;
  SetGameRecord(record);
}

TileSite PadFor(int32_t model) {
  // A negative x marks a city without an air base pad; the air base's model then takes a free
  // helipad like any other.
  if (model == kAirBaseModel && gCitySites.airBasePad.x >= 0) return gCitySites.airBasePad;
  return FindFreeHelipad();
}

}  // namespace

int32_t HeliModelPrice(int32_t model) {
  const HeliModel* row = FindHeliModel(model);
  return row != nullptr ? row->price : 0;
}

bool IsHeliForSale(int32_t model) { return model != kAirBaseModel && FindHeliModel(model) != nullptr; }

int32_t HeliTradeInValue(int32_t model) {
  const HeliRec* heli = FindHeliByModel(model);
  if (heli == nullptr) return 0;
  const int32_t price = HeliModelPrice(model);
  // The product is shifted down twice, by 16 here and by 16 in WholeMoney. For example, price
  // 10000 with a wear of 7000 gives max(3000, 5000) = 5000.
  const int32_t wear = WholeMoney(int64_t{heli->flightTime} * gHeliDamage.tradeInShare >> 16);
  return std::max(price - wear, price / 2);
}

int32_t BuyHeli(int32_t model) {
  HeliRec* heli = FindHeliByModel(model);
  if (heli == nullptr || OwnsHeli(model)) return 0;
  SetOwned(model, true);
  const TileSite pad = PadFor(model);
  HeliPlace(*heli, pad.x, pad.y);
  return 1;
}

int32_t SellHeli(int32_t model) {
  HeliRec* heli = FindHeliByModel(model);
  // The current helicopter and any helicopter that is not parked are refused.
  if (heli == nullptr || heli == gCurrentHeli || !IsHeliParked(*heli)) return 0;
  RemoveParkedHeli(*heli);
  SetOwned(model, false);
  return 1;
}

int32_t EquipmentPrice(int32_t bit) {
  switch (bit) {
    case 0: case 2: case 4: return 2000;
    case 1: return 1000;
    case 3: {
      if (!HasEquipment(kEquipTeargas)) return kLauncherPrice;
      // Once the launcher is owned, the price is the refill. With 4 canisters left it is (10 - 4)
      // * 100 = 600; a count above 10 counts as full and costs 0.
      return (kTeargasFull - std::min(GetTeargas(), kTeargasFull)) * kTeargasCanisterPrice;
    }
    default: return 0;
  }
}

// Integer division truncates: a 1000 item resells for 750, and a 600 refill for 450.
int32_t EquipmentResaleValue(int32_t bit) { return EquipmentPrice(bit) * 75 / 100; }

void AddTeargas(int32_t sum) {
  // A remainder under 100 buys nothing: a sum of 250 adds two canisters.
  if (sum > 0) SetTeargas(GetTeargas() + sum / kTeargasCanisterPrice);
}

int32_t HeliRepairCost() {
  if (gCurrentHeli == nullptr) return 0;
  const int64_t missing = std::max(HeliVodHitPoints(*gCurrentHeli) - gCurrentHeli->hitPoints, 0);
  // Missing whole points times the 16.16 price per point is already a 16.16 amount, so
  // WholeMoney's one shift gives whole money.
  return WholeMoney(missing * HeliRepairPrice(*gCurrentHeli));
}

int32_t HeliRefuelCost() {
  if (gCurrentHeli == nullptr) return 0;
  const int64_t missing = std::max(HeliVodFuel(*gCurrentHeli) - gCurrentHeli->fuel, 0);
  // Fuel and its price are both 16.16, so the product carries 32 fraction bits: one shift is taken
  // here and one in WholeMoney.
  return WholeMoney(missing * HeliFuelPrice(*gCurrentHeli) >> 16);
}

void HeliRepair(int32_t sum) {
  HeliRec* heli = gCurrentHeli;
  if (heli == nullptr || sum <= 0 || HeliRepairPrice(*heli) <= 0) return;
  // This inverts the cost: the sum is raised to 16.16 and divided by the 16.16 price per point,
  // leaving whole points. For example, 300 at a price of 1.5 gives 200 points.
  const int64_t points = (int64_t{sum} << 16) / HeliRepairPrice(*heli);
  heli->hitPoints = static_cast<int32_t>(std::min<int64_t>(heli->hitPoints + points, HeliVodHitPoints(*heli)));
}

void HeliRefuel(int32_t sum) {
  HeliRec* heli = gCurrentHeli;
  if (heli == nullptr || sum <= 0 || HeliFuelPrice(*heli) <= 0) return;
  // Shifting by 32 means that dividing by the 16.16 price leaves 16.16 fuel. For example, 10 at a
  // price of 0.5 gives 20.0 of fuel.
  const int64_t fuel = (int64_t{sum} << 32) / HeliFuelPrice(*heli);
  heli->fuel = static_cast<Fixedpoint>(std::min<int64_t>(heli->fuel + fuel, HeliVodFuel(*heli)));
}
