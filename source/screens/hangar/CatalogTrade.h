#pragma once
#include <cstdint>

// What a catalog page offers: a helicopter model (pages 0-7) or an equipment bit (the
// upgrades page), and its trade against the current game record. Every check that can
// refuse comes before any change, so money, owned bits and tear gas change together or
// not at all.
struct CatalogGood {
  bool isHeli = true;
  int32_t number = 0;  // the model, or the equipment bit
};

bool IsGoodOwned(const CatalogGood& good);
// The catalog price: the model's price, or the equipment price of the bit now.
int32_t GoodPrice(const CatalogGood& good);
// What the page shows as the item's value: the trade-in or resale value when owned, else
// the price.
int32_t GoodValue(const CatalogGood& good);
// Buy is offered for what is not owned, and for a tear-gas refill below 10 canisters.
bool IsBuyOffered(const CatalogGood& good);
// Sell is offered for what is owned; the tear-gas launcher only when it is full.
bool IsSellOffered(const CatalogGood& good);

// Buys what is offered and covered by the money; true when bought. A refusal changes
// nothing.
bool BuyGood(const CatalogGood& good);
// Sells what is offered for its value; a helicopter only when it leaves its pad (the one
// being flown stays and pays nothing). True when sold; a refusal changes nothing.
bool SellGood(const CatalogGood& good);
