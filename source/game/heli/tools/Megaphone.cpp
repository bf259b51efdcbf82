/*
 * Plays a megaphone announcement from the player's helicopter and passes it on to the cars and
 * people nearby. MegaphoneAnnounce checks the message, then the equipment and a player-flown
 * helicopter with a body. It then loads and plays the sound and gathers listeners from the 5 x 5
 * cells centred on the helicopter's cell. Only after that does it tell each listener through
 * DispatchObjectHit, with the helicopter's body as sender. Gathering and telling are two passes
 * over one fixed array local to each call.
 */
#include "game/heli/tools/Megaphone.h"

#include <array>
#include <cstddef>

#include "game/career/GameRecord.h"
#include "game/career/GameState.h"
#include "game/city/CellMap.h"
#include "game/city/CellRecords.h"
#include "game/effects/HitDispatch.h"
#include "game/heli/fleet/HeliRec.h"
#include "game/heli/flight/HeliServices.h"
#include "game/world/WorldGlobals.h"

namespace {

constexpr std::array<const char*, 4> kSounds = {"mevac.wav", "mpolic.wav", "mevac.wav", "firealrt.wav"};
constexpr int32_t kPullOver = 0;
constexpr int32_t kClearTheArea = 1;
// Cars and people are gathered before any is told, as a told one may leave its cell.
constexpr std::size_t kMostListeners = 256;

// Filled by Gather; count never passes kMostListeners, and cars or people found once the list is
// full are left out of the announcement.
struct Listeners {
  std::array<dyobj*, kMostListeners> objects{};
  std::size_t count = 0;
};

void Gather(const cell_info* cell, Listeners& listeners) {
  if (cell == nullptr) return;
  for (DrawObject* object = cell->firstObjects; object != nullptr; object = object->nextFirst) {
    dyobj* target = static_cast<dyobj*>(object);
    // Objects that are neither car nor person are skipped, and once the list is full every object
    // is skipped, so the walk still reaches the end of the cell's list.
    if (!(target->flags & (kDyobjAuto | kDyobjPerson)) || listeners.count == kMostListeners) continue;
    listeners.objects[listeners.count++] = target;
  }
}

// A building's record stands for each of its cells: it is gathered once.
void GatherAround(int32_t cellX, int32_t cellY, Listeners& listeners) {
  // With a reach of 2 the loops visit 5 x 5 = 25 tiles, so 25 entries hold every distinct cell; a
  // null cell is recorded like any other and Gather ignores it.
  std::array<const cell_info*, 25> seen{};
  std::size_t seenCount = 0;
  for (int32_t dx = -kMegaphoneReach; dx <= kMegaphoneReach; ++dx) {
    for (int32_t dy = -kMegaphoneReach; dy <= kMegaphoneReach; ++dy) {
      const cell_info* cell = CellOfTile(cellX + dx, cellY + dy);
      bool again = false;
      // Linear search over the cells seen so far; a cell met again, such as another tile of the
      // same building, is skipped so its objects are not told twice.
      for (std::size_t i = 0; i < seenCount; ++i) again = again || seen[i] == cell;
      if (again) continue;
      seen[seenCount++] = cell;
      Gather(cell, listeners);
    }
  }
}

// The code a car takes from the message, or 0 for none.
int32_t CarCode(int32_t message) {
  // Messages 2 and 3 fall through to 0, so cars ignore them and only people react.
  if (message == kPullOver) return kHitHail;
  return message == kClearTheArea ? kHitRelease : 0;
}

void Tell(const Listeners& listeners, int32_t message, dyobj& sender) {
  const int32_t carCode = CarCode(message);
  // Only "Clear the area" gives people hitter type 2; the other three messages all give type 1.
  const int32_t hitterType = message == kClearTheArea ? 2 : 1;
  for (std::size_t i = 0; i < listeners.count; ++i) {
    dyobj& target = *listeners.objects[i];
    if (target.flags & kDyobjPerson) {
      DispatchObjectHit(hitterType, 0, target, &sender, kNoMission, 0);
    } else if (carCode != 0) {
      DispatchObjectHit(carCode, 0, target, &sender, kNoMission, 0);
    }
  }
}

}  // namespace

const char* MegaphoneSoundFile(int32_t message) {
  if (message < 0 || message >= static_cast<int32_t>(kSounds.size())) return nullptr;
  return kSounds[static_cast<std::size_t>(message)];
}

void MegaphoneAnnounce(int32_t message) {
  const char* sound = MegaphoneSoundFile(message);
  if (sound == nullptr) return;
  // The message is checked before the equipment, so an unknown message plays nothing even with a
  // megaphone; without one, or without a current helicopter, nothing is heard or told.
  if (!HasEquipment(kEquipMegaphone) || gCurrentHeli == nullptr) return;
  HeliRec& heli = *gCurrentHeli;
  dyobj* body = HeliBody(heli);
  if (body == nullptr || !(heli.flags & kHeliPlayerControl)) return;
  HeliServices& services = GetHeliServices();
  // The slot is reloaded on every call because successive messages may need different files.
  services.ReplaceSound(kMegaphoneSound, sound);
  services.PlaySound(kMegaphoneSound, body->position);
  Listeners listeners;
  GatherAround(heli.cellX, heli.cellY, listeners);
  Tell(listeners, message, *body);
}
