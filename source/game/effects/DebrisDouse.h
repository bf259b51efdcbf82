#pragma once
#include <cstdint>

struct dyobj;

// The debris pool's hit handler: water (code 4) puts out a burning piece of debris lying on
// the ground (its burning bit cleared, its life ended, "Debris Doused" reported); 1 when it
// did, else 0.
int32_t DouseDebris(int32_t code, int32_t data, dyobj& target, dyobj* sender, int32_t missionId, int32_t flag);
