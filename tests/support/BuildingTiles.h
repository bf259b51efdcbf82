// Building tiles the tests put on their cities: a house (1 x 1), apartments (2 x 2), offices
// (2 x 2) and a tower (3 x 3, with a far body).
#pragma once

#include <cstdint>

inline constexpr uint8_t kHouse = 112;
inline constexpr uint8_t kApartments = 120;
inline constexpr uint8_t kOffice = 158;
inline constexpr uint8_t kTower = 188;
