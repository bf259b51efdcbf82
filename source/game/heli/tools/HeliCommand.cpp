#include "game/heli/tools/HeliCommand.h"

#include <array>
#include <cstddef>

#include "game/GameCommandId.h"
#include "game/heli/fleet/HeliRec.h"
#include "game/traffic/services/DispatchFailSound.h"
#include "game/world/WorldGlobals.h"

namespace {

constexpr std::array<int32_t, 4> kStates = {4, 4, 3, 4};  // of kinds 1 to 4

EmergencyDispatcher gDispatcher = nullptr;

}  // namespace

void InstallEmergencyDispatcher(EmergencyDispatcher dispatcher) { gDispatcher = dispatcher; }

void HeliCommand(int32_t command) {
  const int32_t kind = command - kCommandDispatchFireTruck + 1;
  if (kind < 1 || kind > static_cast<int32_t>(kStates.size()) || gDispatcher == nullptr) return;
  const HeliRec* heli = gCurrentHeli;
  // On foot there is no helicopter to call to: the request fails as one that cannot be served.
  if (heli == nullptr || !(heli->flags & kHeliPlayerControl)) {
    PlayDispatchFailSound();
    return;
  }
  gDispatcher(kind, kStates[static_cast<std::size_t>(kind - 1)], heli->cellX, heli->cellY);
}
