#pragma once
#include <cstdint>

#include "X/Objects/person/PersonRecord.h"

// How many people are awake, on missions and ambient; together never more than the pool's
// 100 and the player's person.
struct AwakeCounts {
  int16_t mission = 0;
  int16_t ambient = 0;
};
extern AwakeCounts gAwakeCounts;

// Counts the person in (waking) or out (falling asleep) by its ambient attribute (20);
// "how did that happen???" when a count would fall below 0, "how'd you wake up past the
// vod?" when the sum would pass 101.
void CountAwake(const PersonRecord& person);
void CountAsleep(const PersonRecord& person);
