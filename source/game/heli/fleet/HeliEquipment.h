#pragma once
#include <cstdint>

// Equipment bits of the game record: what the player's helicopter carries.
constexpr uint32_t kEquipmentBucket = 0x1;  // the bucket and the water cannon
constexpr uint32_t kEquipmentMegaphone = 0x2;
constexpr uint32_t kEquipmentHarness = 0x4;  // the winch and the rescue harness
constexpr uint32_t kEquipmentTeargas = 0x8;
constexpr uint32_t kEquipmentBodyPart = 0x10;  // the fifth item, shown as the equipment part on the body
