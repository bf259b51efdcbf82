/*
 * Holds the people's shared pending code and resets it to -1 on request.
 */
#include "X/AppPendingCode.h"

int32_t AppPendingCode = kNoAppPendingCode;

void ClearAppPendingCode() {
  if (AppPendingCode != kNoAppPendingCode) AppPendingCode = kNoAppPendingCode;
}
