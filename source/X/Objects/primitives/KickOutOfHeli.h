#pragma once
#include <cstdint>

// Sets a person riding unseen (a passenger of the helicopter) down on the ground beside it:
// the pool person or the player's person of the id ("couldn't get person to kick out of
// heli" when none) must be unseen ("person to kick out of heli is already visible!"). Returns
// 0 when it rides nothing; else it leaves its master, stands 3.0 above the ground where it is
// and starts over on its mission's root tree, and 1 is returned.
int32_t KickOutOfHeli(int32_t personId);
