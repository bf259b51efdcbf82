#pragma once
#include <cstdint>

#include "X/Objects/person/PersonRecord.h"

// The people's voices: fifteen sound channels (effect slots 98 to 112), 0 to 11 for the
// pool's people and 12 to 14 for the player's person and forced sounds; a person holds at
// most one (attribute 25, -1 for none).

constexpr int32_t kPersonSoundChannels = 15;
constexpr int32_t kFirstOwnChannel = 12;  // the player's person's and forced sounds' channels
constexpr int32_t kFirstPersonEffect = 98;
constexpr int32_t kFootsteps = 14;
// The footsteps' rate at pace 5, which the pace retunes.
constexpr int32_t kFootstepsHertz = 11000;

bool IsSoundChannelFree(int32_t channel);
// Every channel free (a world start).
void FreeAllSoundChannels();
// Gives the awake person a free channel 0..14; false (reported) when the channel is out of
// range or taken, the person sleeps or holds one already.
bool SetSoundChannel(PersonRecord& person, int32_t channel);
// Stops the person's sound and frees its channel, then records none; nothing without one.
void FreeSoundChannel(PersonRecord& person);
// The first free of the player's own channels 12 to 14; when all three are held the holder
// of 12 gives it up first, so that no channel has two holders.
int32_t TakeOwnChannel();

// The sound file of a sound code (1..18) for the body type; null for any other code.
const char* PersonSoundFile(int32_t code, int32_t bodyType);
// The pitch shift of footsteps at a pace: (pace x 4 - 20) x 125 hertz.
int32_t FootstepShift(int32_t pace);

// Whether people's sounds are heard now: the camera is on the person, or it rides the
// player's helicopter.
bool PersonSoundsHeard(const PersonRecord& person);
// Plays the sound code (-1..18) for the person; see YObject::playsound. Footsteps already
// playing are only retuned to the pace.
void PersonPlaySound(PersonRecord& person, int32_t code, bool force);
