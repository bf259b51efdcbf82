/*
 * Keeps voices by id under one lock. Each voice has shared PCM data, a 32.32 fixed-point frame
 * position and step, and 16.16 left and right gains. Mix zeroes 32-bit sums for the requested
 * frames and adds each playing voice, scaled by its gains times the master gain. Limit then turns
 * the sums into 16-bit output block by block, with a gain that keeps each block from clipping. A
 * duplicate shares its original's data vector, so data written through one buffer is heard through
 * both.
 */
#include "platform/sound/SoundMixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {
namespace {

// 1.0 in 16.16 fixed point.
constexpr int32_t kUnitGain = 65536;

// One sample of a channel as a 16-bit value: 8-bit data is unsigned around 128.
template <int Bits>
int32_t SampleAt(const uint8_t* data, uint32_t index) {
  if constexpr (Bits == 8) {
    // Maps 0 to -32768, 128 to 0 and 255 to 32512.
    return (static_cast<int32_t>(data[index]) - 128) * 256;
  } else {
    // Little-endian bytes joined by hand; the int16_t cast gives the sign.
    return static_cast<int16_t>(static_cast<uint16_t>(data[2 * index] | (data[2 * index + 1] << 8)));
  }
}

int16_t Saturate(int32_t sum) { return static_cast<int16_t>(std::clamp(sum, -32768, 32767)); }

// After a loud block the gain climbs back by an eighth of what it lacks of 1.0 each block
// and takes 1.0 once it lacks less than 1/64 (0.14 dB): from half in about 75 ms.
constexpr int32_t kReleaseShift = 3;
constexpr int32_t kReleaseSnap = kUnitGain / 64;

int32_t Released(int32_t gain) {
  int32_t lacking = kUnitGain - gain;
  // The shortfall shrinks by an eighth, rounded up. Example: gain 32768 lacks 32768, loses 4096,
  // and the new gain is 36864.
  lacking -= (lacking + (1 << kReleaseShift) - 1) >> kReleaseShift;
  return lacking < kReleaseSnap ? kUnitGain : kUnitGain - lacking;
}

// The gain, 16.16, that brings a block whose sums reach from low to high within 16 bits.
int32_t GainWithin16Bits(int32_t low, int32_t high, int32_t gain) {
  // Example: a high of 40000 at gain 65536 would reach 40000, so the gain becomes
  // 32767·65536/40000 = 53685.
  if ((static_cast<int64_t>(high) * gain >> 16) > 32767) gain = static_cast<int32_t>((int64_t{32767} << 16) / high);
  // The low side is checked separately and may lower the gain further; negating in 64 bits keeps
  // -2147483648 from overflowing.
  if ((static_cast<int64_t>(low) * gain >> 16) < -32768) gain = static_cast<int32_t>((int64_t{32768} << 16) / -int64_t{low});
  return gain;
}

int32_t ScaleGain(int32_t gain, int32_t master) {
  // The rounded product of two 16.16 gains.
  return static_cast<int32_t>((static_cast<int64_t>(gain) * master + kUnitGain / 2) >> 16);
}

}  // namespace

int32_t GainOfAttenuation(int32_t hundredthsOfDecibel) {
  if (hundredthsOfDecibel <= kSoundVolumeSilent) return 0;
  if (hundredthsOfDecibel >= 0) return kUnitGain;
  // Example: -600 gives 65536·10^-0.3, about 32846, close to half.
  return static_cast<int32_t>(std::lround(kUnitGain * std::pow(10.0, hundredthsOfDecibel / 2000.0)));
}

SoundMixer::VoiceId SoundMixer::AddVoice(const SoundFormat& format, uint32_t bytes) {
  Voice voice;
  // Silence is 0x80 for unsigned 8-bit data and 0 for 16-bit data.
  uint8_t silence = format.bitsPerSample == 8 ? 0x80 : 0;
  voice.data = std::make_shared<std::vector<uint8_t>>(bytes, silence);
  voice.channels = format.channels;
  voice.bitsPerSample = format.bitsPerSample;
  voice.blockAlign = format.blockAlign;
  // A partial trailing frame never plays; a buffer smaller than one frame gets 0 frames, and
  // MixVoice stops it at once.
  voice.frames = bytes / format.blockAlign;
  voice.frequency = format.samplesPerSecond;
  UpdateStep(voice);
  UpdateGains(voice);
  std::lock_guard lock(mLock);
  return Insert(std::move(voice));
}

SoundMixer::VoiceId SoundMixer::DuplicateVoice(VoiceId original) {
  std::lock_guard lock(mLock);
  // The copy shares the data pointer and keeps volume, pan, rate and gains; Find throws
  // std::out_of_range for an unknown id.
  Voice voice = Find(original);
  voice.position = 0;
  voice.playing = false;
  voice.looping = false;
  return Insert(std::move(voice));
}

void SoundMixer::RemoveVoice(VoiceId voice) {
  std::lock_guard lock(mLock);
  mVoices.erase(voice);
}

void SoundMixer::Play(VoiceId id, bool looping) {
  std::lock_guard lock(mLock);
  Voice& voice = Find(id);
  voice.playing = true;
  voice.looping = looping;
}

void SoundMixer::Stop(VoiceId id) {
  std::lock_guard lock(mLock);
  Find(id).playing = false;
}

uint32_t SoundMixer::Status(VoiceId id) {
  std::lock_guard lock(mLock);
  const Voice& voice = Find(id);
  if (!voice.playing) return 0;
  return kSoundStatusPlaying | (voice.looping ? uint32_t{kSoundStatusLooping} : 0u);
}

uint32_t SoundMixer::Position(VoiceId id) {
  std::lock_guard lock(mLock);
  const Voice& voice = Find(id);
  return static_cast<uint32_t>(voice.position >> 32) * voice.blockAlign;
}

void SoundMixer::SetPosition(VoiceId id, uint32_t bytes) {
  std::lock_guard lock(mLock);
  Voice& voice = Find(id);
  // Rounds down to a frame with no fraction: 42 bytes at a block align of 4 is frame 10.
  voice.position = static_cast<uint64_t>(bytes / voice.blockAlign) << 32;
}

void SoundMixer::SetVolume(VoiceId id, int32_t volume) {
  std::lock_guard lock(mLock);
  Voice& voice = Find(id);
  voice.volume = volume;
  UpdateGains(voice);
}

void SoundMixer::SetPan(VoiceId id, int32_t pan) {
  std::lock_guard lock(mLock);
  Voice& voice = Find(id);
  voice.pan = pan;
  UpdateGains(voice);
}

void SoundMixer::SetFrequency(VoiceId id, uint32_t frequency) {
  std::lock_guard lock(mLock);
  Voice& voice = Find(id);
  voice.frequency = frequency;
  UpdateStep(voice);
}

int32_t SoundMixer::Volume(VoiceId id) {
  std::lock_guard lock(mLock);
  return Find(id).volume;
}

int32_t SoundMixer::Pan(VoiceId id) {
  std::lock_guard lock(mLock);
  return Find(id).pan;
}

uint32_t SoundMixer::Frequency(VoiceId id) {
  std::lock_guard lock(mLock);
  return Find(id).frequency;
}

void SoundMixer::SetMasterVolume(int32_t volume) {
  std::lock_guard lock(mLock);
  mMasterVolume = volume;
  mMasterGain = GainOfAttenuation(volume);
}

int32_t SoundMixer::MasterVolume() {
  std::lock_guard lock(mLock);
  return mMasterVolume;
}

void SoundMixer::ReadData(VoiceId id, uint32_t offset, uint8_t* destination, uint32_t size) {
  std::lock_guard lock(mLock);
  // The caller keeps offset plus size within the voice's data, as SoundBuffer::Lock does.
  std::memcpy(destination, Find(id).data->data() + offset, size);
}

void SoundMixer::WriteData(VoiceId id, uint32_t offset, const uint8_t* source, uint32_t size) {
  std::lock_guard lock(mLock);
  std::memcpy(Find(id).data->data() + offset, source, size);
}

void SoundMixer::Mix(int16_t* out, uint32_t frames) {
  std::lock_guard lock(mLock);
  // Two sums per frame, left and right interleaved, reset to zero on every call.
  mSums.assign(2 * static_cast<size_t>(frames), 0);
  for (auto& [id, voice] : mVoices) {
    if (voice.playing) MixVoice(voice, frames);
  }
  // Limit writes one sample per sum, so out must hold 2·frames samples.
  Limit(out);
}

uint64_t SoundMixer::MixedBlocks() {
  std::lock_guard lock(mLock);
  return mMixedBlocks;
}

uint64_t SoundMixer::LimitedBlocks() {
  std::lock_guard lock(mLock);
  return mLimitedBlocks;
}

// Block by block: the gain rises toward 1.0, and a block whose sums would pass full scale
// at that gain takes the gain that brings them to full scale. Blocks that need no turning
// down pass unchanged once the gain is back at 1.0.
void SoundMixer::Limit(int16_t* out) {
  const size_t block = 2 * size_t{kLimiterBlock};
  for (size_t first = 0; first < mSums.size(); first += block) {
    // The last block may be shorter than kLimiterBlock frames.
    const size_t last = std::min(first + block, mSums.size());
    const auto [low, high] = std::minmax_element(mSums.begin() + static_cast<std::ptrdiff_t>(first),
                                                 mSums.begin() + static_cast<std::ptrdiff_t>(last));
    // The gain first recovers, then drops if this block would still clip; it carries over between
    // Mix calls.
    mLimiterGain = GainWithin16Bits(*low, *high, Released(mLimiterGain));
    ++mMixedBlocks;
    if (mLimiterGain < kUnitGain) ++mLimitedBlocks;
    for (size_t i = first; i < last; ++i) {
      // Saturate catches the rounding at the very edge of full scale.
      out[i] = Saturate(static_cast<int32_t>(static_cast<int64_t>(mSums[i]) * mLimiterGain >> 16));
    }
  }
}

SoundMixer::Voice& SoundMixer::Find(VoiceId voice) { return mVoices.at(voice); }

SoundMixer::VoiceId SoundMixer::Insert(Voice voice) {
  while (mNextId == 0 || mVoices.count(mNextId)) ++mNextId;
  VoiceId id = mNextId++;
  mVoices.emplace(id, std::move(voice));
  return id;
}

// A positive pan lowers the left channel by that many hundredths of a decibel, a negative
// one the right channel.
void SoundMixer::UpdateGains(Voice& voice) {
  // Example: volume -1000 with pan 500 gives the left channel -1500 and the right channel -1000.
  voice.leftGain = GainOfAttenuation(voice.volume - std::max(voice.pan, 0));
  voice.rightGain = GainOfAttenuation(voice.volume + std::min(voice.pan, 0));
}

void SoundMixer::UpdateStep(Voice& voice) {
  // A rate equal to kOutputRate gives a step of exactly 1<<32, one source frame per output frame;
  // half that rate gives half a frame.
  voice.step = (static_cast<uint64_t>(voice.frequency) << 32) / kOutputRate;
}

void SoundMixer::MixVoice(Voice& voice, uint32_t frames) {
  if (voice.frames == 0) {
    voice.playing = false;
    return;
  }
  // The master gain is folded into the voice's gains once per Mix.
  int32_t left = ScaleGain(voice.leftGain, mMasterGain);
  int32_t right = ScaleGain(voice.rightGain, mMasterGain);
  bool stereo = voice.channels == 2;
  if (voice.bitsPerSample == 8) {
    stereo ? MixSamples<8, 2>(voice, mSums.data(), frames, left, right)
           : MixSamples<8, 1>(voice, mSums.data(), frames, left, right);
  } else {
    stereo ? MixSamples<16, 2>(voice, mSums.data(), frames, left, right)
           : MixSamples<16, 1>(voice, mSums.data(), frames, left, right);
  }
}

// Linear interpolation between neighbouring frames; at equal rates the fraction stays 0
// and the samples come out unchanged. A voice that plays once stops at its end, its
// position back at 0; a looping one goes on from its start.
template <int Bits, int Channels>
void SoundMixer::MixSamples(Voice& voice, int32_t* sums, uint32_t frames, int32_t leftGain,
                            int32_t rightGain) {
  const uint8_t* data = voice.data->data();
  const uint64_t end = static_cast<uint64_t>(voice.frames) << 32;
  uint64_t position = voice.position;
  for (uint32_t i = 0; i < frames; ++i) {
    if (position >= end) {
      if (!voice.looping) {
        voice.playing = false;
        position = 0;
        break;
      }
      // The modulo keeps the fraction, so a step larger than the whole buffer still lands inside
      // it.
      position %= end;
    }
    uint32_t frame = static_cast<uint32_t>(position >> 32);
    int32_t fraction = static_cast<int32_t>((position >> 16) & 0xFFFF);
    // At the last frame, a looping voice blends toward frame 0 and a one-shot voice holds its last
    // frame.
    uint32_t next = frame + 1 < voice.frames ? frame + 1 : (voice.looping ? 0 : frame);
    int32_t samples[2];
    for (int channel = 0; channel < Channels; ++channel) {
      int32_t a = SampleAt<Bits>(data, frame * Channels + channel);
      int32_t b = SampleAt<Bits>(data, next * Channels + channel);
      samples[channel] = a + static_cast<int32_t>((static_cast<int64_t>(b - a) * fraction) >> 16);
    }
    int32_t leftSample = samples[0];
    // Mono data feeds the same sample to both channels.
    int32_t rightSample = samples[Channels - 1];
    // A sample of at most 32767 times a gain of at most 65536 fits in 32 bits.
    sums[2 * i] += (leftSample * leftGain) >> 16;
    sums[2 * i + 1] += (rightSample * rightGain) >> 16;
    position += voice.step;
  }
  // A voice whose position reached the end on its last output frame stops or wraps now, so Status
  // shows it stopped without waiting for the next Mix.
  if (position >= end && voice.playing) {
    if (voice.looping) {
      position %= end;
    } else {
      voice.playing = false;
      position = 0;
    }
  }
  voice.position = position;
}

}  // namespace platform
