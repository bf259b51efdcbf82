/*
 * Keeps the installed on-foot person in one file-local pointer, null until something installs it.
 */
#include "game/world/PlayerOnFoot.h"

namespace {

PlayerOnFoot* gPlayerOnFoot = nullptr;

}  // namespace

void InstallPlayerOnFoot(PlayerOnFoot* player) { gPlayerOnFoot = player; }

PlayerOnFoot* InstalledPlayerOnFoot() { return gPlayerOnFoot; }
