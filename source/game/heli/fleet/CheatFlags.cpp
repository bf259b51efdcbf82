/*
 * Holds the cheat flag words, which are zero from static start and zeroed again by
 * ClearCheatFlags.
 */
#include "game/heli/fleet/CheatFlags.h"

std::array<int32_t, kCheatFlagCount> gCheatFlags{};

void ClearCheatFlags() { gCheatFlags.fill(0); }
