#pragma once
#include <cstdint>

// A code the people library leaves for the application's message handling; -1 while none
// is pending. Every command the player gives clears it.
inline constexpr int32_t kNoAppPendingCode = -1;

extern int32_t AppPendingCode;

// Sets the pending code to -1 when it is not -1 already.
void ClearAppPendingCode();
