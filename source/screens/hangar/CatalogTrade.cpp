/*
 * Decides which trades a catalog good allows and carries them out against the game state.
 * Helicopters go through BuyHeli and SellHeli, and money changes only when those succeed.
 * Equipment is traded by editing a copy of the game record and writing it back with a single
 * SetGameRecord. Tear gas is the one good whose offers depend on both its bit and its canister
 * count.
 */
#include "screens/hangar/CatalogTrade.h"

#include "game/career/GameState.h"
#include "game/heli/fleet/HangarTrades.h"

namespace {

constexpr int32_t kFullTeargas = 10;

bool IsTeargas(const CatalogGood& good) { return !good.isHeli && good.number == kEquipTeargas; }

bool IsTeargasShort() { return GetTeargas() < kFullTeargas; }

// Bit 3, for example, gives 8.
uint32_t EquipmentMask(int32_t bit) { return 1u << bit; }

}  // namespace

bool IsGoodOwned(const CatalogGood& good) {
  return good.isHeli ? OwnsHeli(good.number) : HasEquipment(good.number);
}

int32_t GoodPrice(const CatalogGood& good) {
  return good.isHeli ? HeliModelPrice(good.number) : EquipmentPrice(good.number);
}

int32_t GoodValue(const CatalogGood& good) {
  if (!IsGoodOwned(good)) return GoodPrice(good);
  return good.isHeli ? HeliTradeInValue(good.number) : EquipmentResaleValue(good.number);
}

bool IsBuyOffered(const CatalogGood& good) {
  // An owned launcher with fewer than 10 canisters can be bought again as a refill, at the full
  // equipment price.
  if (IsTeargas(good)) return !IsGoodOwned(good) || IsTeargasShort();
  return !IsGoodOwned(good);
}

bool IsSellOffered(const CatalogGood& good) {
  if (IsTeargas(good)) return IsGoodOwned(good) && !IsTeargasShort();
  return IsGoodOwned(good);
}

bool BuyGood(const CatalogGood& good) {
  const int32_t price = GoodPrice(good);
  if (!IsBuyOffered(good) || GetMoney() < price) return false;
  if (good.isHeli) {
    if (BuyHeli(good.number) == 0) return false;
    AddMoney(-price);
    return true;
  }
  GameRecord record = GetGameRecord();
  record.money -= price;
  record.equipment |= EquipmentMask(good.number);
  // A refill leaves the bit, which is already set, and only resets the count to 10.
  if (IsTeargas(good)) record.teargas = kFullTeargas;
  SetGameRecord(record);
  return true;
}

bool SellGood(const CatalogGood& good) {
  if (!IsSellOffered(good)) return false;
  const int32_t value = GoodValue(good);
  if (good.isHeli) {
    if (SellHeli(good.number) == 0) return false;
    AddMoney(value);
    return true;
  }
  GameRecord record = GetGameRecord();
  record.equipment &= ~EquipmentMask(good.number);
  if (IsTeargas(good)) record.teargas = 0;
  SetGameRecord(record);
  // The money is added after SetGameRecord, so writing back the earlier copy cannot undo it.
  AddMoney(value);
  return true;
}
