/*
 * A draw callback that ignores its draw block and does nothing.
 */
#include "game/heli/HeliStub.h"

void HeliStub(const DrawBlock&) {}
