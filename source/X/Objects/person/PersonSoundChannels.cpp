/*
 * Moves the pool's channels 0 to 11 along with the viewer's cell. KeepOrFreeChannels runs first,
 * freeing the channels of people too far off and re-aiming the rest at their positions.
 * HandOutChannels then gives the freed channels to the nearest people who lack one.
 */
#include "X/Objects/person/PersonSoundChannels.h"

#include <cstdlib>

#include "X/Objects/person/PersonSound.h"
#include "X/Objects/pool/PeoplePool.h"
#include "X/Y/XAssert.h"
#include "sound/SoundEffects.h"

namespace {

constexpr int32_t kHeardDistance = 3;
constexpr int32_t kHandOutDistances = 2;

int32_t ManhattanDistance(const PersonRecord& person, int32_t x, int32_t y) {
  return std::abs(person.cellX - x) + std::abs(person.cellY - y);
}

int32_t FirstFreePoolChannel() {
  for (int32_t channel = 0; channel < kFirstOwnChannel; ++channel)
    if (IsSoundChannelFree(channel)) return channel;
  return -1;
}

void KeepOrFreeChannels(int32_t x, int32_t y) {
  for (int32_t id = 0; id < kPoolSize; ++id) {
    YObject* person = PoolPerson(id);
    if (!person || person->Attr(kAttrSoundChannel) < 0) continue;
    if (!person->IsAwake()) {
      X_ASSERT("sleeping objects should have -1 sound channels");
      FreeSoundChannel(*person);
      continue;
    }
    // A distance below 3 keeps the channel: a person 2 cells away keeps it, while one 3 away loses
    // it.
    if (ManhattanDistance(*person, x, y) < kHeardDistance)
      UpdateSoundEffectPosition(kFirstPersonEffect + person->Attr(kAttrSoundChannel), person->object.position);
    else
      FreeSoundChannel(*person);
  }
}

void HandOutChannels(int32_t x, int32_t y) {
  int32_t channel = FirstFreePoolChannel();
  // Pass 1 reaches only distance 0, the viewer's cell, and pass 2 adds distance 1; people farther
  // off get no channel here. Both loops stop as soon as no channel is free.
  for (int32_t below = 1; below <= kHandOutDistances && channel >= 0; ++below) {
    for (int32_t id = 0; id < kPoolSize && channel >= 0; ++id) {
      YObject* person = PoolPerson(id);
      if (!person || !person->IsAwake() || person->Attr(kAttrSoundChannel) >= 0) continue;
      if (ManhattanDistance(*person, x, y) >= below) continue;
      SetSoundChannel(*person, channel);
      channel = FirstFreePoolChannel();
    }
  }
}

}  // namespace

void UpdatePersonSoundChannels(int32_t viewerCellX, int32_t viewerCellY) {
  KeepOrFreeChannels(viewerCellX, viewerCellY);
  HandOutChannels(viewerCellX, viewerCellY);
}
