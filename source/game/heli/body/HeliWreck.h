#pragma once
#include <cstdint>

struct HeliRec;

// One step of a wreck's smouldering: a puff every 8th step. Answers 1 once the 64 steps are
// done, else 0.
int32_t HeliWreck(HeliRec& heli);
