/*
 * Hands out the fifteen person sound channels and plays voices and footsteps on them. gChannelHeld
 * marks taken channels while each person's channel attribute names its own, and SetSoundChannel
 * and FreeSoundChannel change both together. PersonPlaySound plays only when PersonSoundsHeard is
 * true, and a forced sound with no channel takes one through TakeOwnChannel.
 */
#include "X/Objects/person/PersonSound.h"

#include <array>

#include "X/Y/XAssert.h"
#include "game/heli/fleet/HeliRec.h"
#include "game/world/WorldGlobals.h"
#include "sound/SoundEffects.h"

namespace {

std::array<bool, kPersonSoundChannels> gChannelHeld{};

// Indexed by sound code. Entries 0 and 14 are null: 14 is kFootsteps, whose file PersonSoundFile
// picks by body type before it reaches this table.
constexpr const char* kVoiceFiles[] = {nullptr,          "xAssert.wav",  "xDunno.wav",   "xHoHum.wav",
                                       "xQuery.wav",     "xSad.wav",     "xTitter.wav",  "xUGoGirl.wav",
                                       "xGrunt.wav",     "xWhoa.wav",    "xHey.wav",     "xHiThere.wav",
                                       "xAahNice.wav",   "xAckDie.wav",  nullptr,        "xArrest.wav",
                                       "xGimme.wav",     "xSinistr.wav", "xHiCutie.wav"};
constexpr int32_t kLastSoundCode = 18;

int32_t EffectOf(int32_t channel) { return kFirstPersonEffect + channel; }

// The first person in the list whose channel attribute names the channel; null when none does.
PersonRecord* HolderOf(int32_t channel) {
  for (PersonRecord* person = FirstPerson(); person; person = person->nextPerson)
    if (person->Attr(kAttrSoundChannel) == channel) return person;
  return nullptr;
}

}  // namespace

bool IsSoundChannelFree(int32_t channel) {
  return channel >= 0 && channel < kPersonSoundChannels && !gChannelHeld[static_cast<std::size_t>(channel)];
}

void FreeAllSoundChannels() { gChannelHeld.fill(false); }

bool SetSoundChannel(PersonRecord& person, int32_t channel) {
  if (channel < 0 || channel >= kPersonSoundChannels) {
    X_ASSERT("soundchannel num out of range");
    return false;
  }
  if (!person.IsAwake()) {
    X_ASSERT("setting sleeper's sound channel?");
    return false;
  }
  if (!IsSoundChannelFree(channel)) {
    X_ASSERT("to set a sound channel it must be unused!");
    return false;
  }
  // A person already holding a channel must free it first, so a person holds one at a time.
  if (person.Attr(kAttrSoundChannel) != -1) {
    X_ASSERT("not -1 sound channel when setting it");
    return false;
  }
  gChannelHeld[static_cast<std::size_t>(channel)] = true;
  person.SetAttr(kAttrSoundChannel, channel);
  return true;
}

void FreeSoundChannel(PersonRecord& person) {
  const int32_t channel = person.Attr(kAttrSoundChannel);
  if (channel < 0 || channel >= kPersonSoundChannels) return;
  StopSoundEffect(EffectOf(channel));
  gChannelHeld[static_cast<std::size_t>(channel)] = false;
  person.SetAttr(kAttrSoundChannel, -1);
  person.SetAttr(kAttrSoundCode, -1);
}

int32_t TakeOwnChannel() {
  for (int32_t channel = kFirstOwnChannel; channel < kPersonSoundChannels; ++channel)
    if (IsSoundChannelFree(channel)) return channel;
  // All own channels are held: the holder of 12 is stopped and cleared, and the flag is cleared
  // again in case no person named that channel.
  if (PersonRecord* holder = HolderOf(kFirstOwnChannel)) FreeSoundChannel(*holder);
  gChannelHeld[kFirstOwnChannel] = false;
  return kFirstOwnChannel;
}

const char* PersonSoundFile(int32_t code, int32_t bodyType) {
  if (code == kFootsteps) {
    // Body types 0-3 get heels, 12-14 boots, and any other type gets shoes.
    if (bodyType >= 0 && bodyType <= 3) return "xFtHeels.wav";
    if (bodyType >= 12 && bodyType <= 14) return "xFtBoots.wav";
    return "xFtShoes.wav";
  }
  if (code < 1 || code > kLastSoundCode) return nullptr;
  return kVoiceFiles[code];
}

// Pace 5 gives 0. Pace 7 gives (28 - 20) x 125 = 1000 hertz above kFootstepsHertz, and pace 3
// gives -1000.
int32_t FootstepShift(int32_t pace) { return (pace * 4 - 20) * 125; }

bool PersonSoundsHeard(const PersonRecord& person) {
  if (gCameraMode == CMODE_PERSON) return true;
  return gCurrentHeli && person.master && person.master == HeliBody(*gCurrentHeli);
}

void PersonPlaySound(PersonRecord& person, int32_t code, bool force) {
  if (code == 0 || code < -1 || code > kLastSoundCode) {
    X_ASSERT("unknown sound in playsound");
    return;
  }
  if (!PersonSoundsHeard(person)) return;
  int32_t channel = person.Attr(kAttrSoundChannel);
  // Repeating the current code restarts nothing; footsteps that are already playing only follow a
  // changed pace through the frequency.
  if (code == person.Attr(kAttrSoundCode)) {
    if (code == kFootsteps && channel >= 0)
      SetSoundEffectFrequency(EffectOf(channel), kFootstepsHertz + FootstepShift(person.Attr(kAttrPace)));
    return;
  }
  // The code is recorded before a channel is certain. An unforced call with no channel still
  // remembers it, so a later repeat of the same code returns early.
  person.SetAttr(kAttrSoundCode, code);
  if (channel < 0) {
    if (!force) return;
    channel = TakeOwnChannel();
    if (!SetSoundChannel(person, channel)) return;
  }
  const int32_t effect = EffectOf(channel);
  StopSoundEffect(effect);
  // Code -1 only stops the channel's sound and leaves the channel held.
  if (code == -1) return;
  ReplaceSoundEffect(effect, PersonSoundFile(code, person.Attr(kAttrBodyType)));
  const bool footsteps = code == kFootsteps;
  PlaySoundEffectAt(effect, person.object.position, footsteps ? kEffectLoop | kEffectRestart : kEffectRestart);
  // Footsteps are pitched by pace, voices by the person's pitch delta attribute.
  ShiftSoundEffectPitch(effect, footsteps ? FootstepShift(person.Attr(kAttrPace)) : person.Attr(kAttrPitchDelta));
}
