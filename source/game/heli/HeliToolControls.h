#pragma once
#include <cstdint>

struct HeliRec;

// The player's tool commands, read in the controls step: the winch (lower and raise the
// bucket, lower and raise the harness), the bucket's release, the spotlight and this tick's
// tool action, as far as the equipment bits of the game record allow.

// Equipment bits of the game record.
constexpr uint32_t kEquipmentBucket = 0x1;  // the bucket and the water cannon
constexpr uint32_t kEquipmentMegaphone = 0x2;
constexpr uint32_t kEquipmentHarness = 0x4;  // the winch and the rescue harness
constexpr uint32_t kEquipmentTeargas = 0x8;

// The one-seat attack helicopter, which fires its own missiles and gun.
constexpr int32_t kAttackHeliModel = 2;

// A tool is lowered only when its bit is owned and the other tool is stowed; it is raised
// when it is out. The winch command stays until the rope reaches its end. The tool action:
// "Water cannon" gives the cannon (bucket bit, water left), "Fire teargas" a round (tear-gas
// bit, rounds left); the attack helicopter fires its gun and its missiles instead.
void HeliToolControls(HeliRec& heli, uint32_t equipment);
