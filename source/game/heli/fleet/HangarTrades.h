#pragma once
#include <cstdint>

// What the hangar and the catalog trade in: helicopters, equipment, tear gas, repairs and
// fuel. Prices are whole money; the callers move the money.

// The model's catalog price; 0 for a number outside the table.
int32_t HeliModelPrice(int32_t model);
// Whether the catalog offers the model: every model of the table but the air base's, which
// comes only with a city that has an air base.
bool IsHeliForSale(int32_t model);
// The price less its helicopter's flight time times the trade-in rate, never below half the
// price; 0 when the model has no helicopter.
int32_t HeliTradeInValue(int32_t model);
// A model not owned yet becomes owned and its helicopter parks on a free helipad (the air
// base's model on the air base's pad when the city has one). 1 when bought, else 0.
int32_t BuyHeli(int32_t model);
// A parked helicopter of the model leaves its pad and the game record: 1 when sold, else 0.
// The one the player flies or stands beside is never sold from under the player.
int32_t SellHeli(int32_t model);

// Equipment by bit number: bucket 0, megaphone 1, harness 2, tear gas 3, spotlight 4.
int32_t EquipmentPrice(int32_t bit);
int32_t EquipmentResaleValue(int32_t bit);
// One tear-gas canister per 100 of the sum.
void AddTeargas(int32_t sum);

// The current helicopter's missing hit points or fuel, times its model's price for them.
int32_t HeliRepairCost();
int32_t HeliRefuelCost();
// Repairs or refuels the current helicopter as far as the sum pays for, up to its model's
// maxima.
void HeliRepair(int32_t sum);
void HeliRefuel(int32_t sum);
