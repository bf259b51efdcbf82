/*
 * An empty draw routine: faces handed to it are passed over and nothing is drawn.
 */
#include "game/heli/body/HeliStub.h"

void HeliStub(const DrawBlock&) {}
