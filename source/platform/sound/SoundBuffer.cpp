/*
 * Forwards each buffer call to the shared state's mixer under the buffer's voice id. Voice 0 is
 * the primary buffer, which only keeps a playing flag and the master volume. Calls first check
 * that the device is still open, and Play, Lock and Restore also ask the output for an injected
 * failure. Lock copies the requested region, split where it wraps, into mLockCopy, and Unlock
 * writes the reported bytes back, so the mixer's data changes only at Unlock. A lost flag set by a
 * failed Play blocks Play and Lock until Restore.
 */
#include "platform/sound/SoundBuffer.h"

#include <algorithm>

#include "platform/sound/SoundDeviceState.h"

namespace platform {

SoundBuffer::SoundBuffer(std::shared_ptr<SoundDeviceState> state, SoundMixer::VoiceId voice,
                         const SoundFormat& format, uint32_t bytes)
    : mState(std::move(state)), mVoice(voice), mFormat(format), mBytes(bytes) {}

SoundBuffer::~SoundBuffer() {
  // The primary has no mixer voice to remove. The shared state keeps the mixer alive, so this also
  // works after the device closed.
  if (!IsPrimary()) Mixer().RemoveVoice(mVoice);
}

SoundMixer& SoundBuffer::Mixer() { return mState->mixer; }

ResultCode SoundBuffer::DataRefusal() {
  if (!mState->open) return kSoundInvalidCall;
  return IsPrimary() ? kSoundInvalidCall : kResultOk;
}

ResultCode SoundBuffer::GetStatus(uint32_t& status) {
  if (!mState->open) return kSoundInvalidCall;
  if (IsPrimary()) {
    // The primary reports playing and looping while its flag is set; nothing stops it on its own.
    status = mPrimaryPlaying ? uint32_t{kSoundStatusPlaying | kSoundStatusLooping} : 0u;
    return kResultOk;
  }
  status = Mixer().Status(mVoice) | (mLost ? uint32_t{kSoundStatusLost} : 0u);
  return kResultOk;
}

ResultCode SoundBuffer::Play(uint32_t flags) {
  if (ResultCode refusal = mState->Refusal(SoundCall::Play)) {
    // An injected kSoundBufferLost marks the buffer lost, so later Play and Lock calls answer the
    // same until Restore.
    if (refusal == kSoundBufferLost) mLost = true;
    return refusal;
  }
  if (mLost) return kSoundBufferLost;
  if (IsPrimary()) {
    mPrimaryPlaying = true;
    return kResultOk;
  }
  // Flags other than looping are ignored.
  Mixer().Play(mVoice, (flags & kSoundPlayLooping) != 0);
  return kResultOk;
}

ResultCode SoundBuffer::Stop() {
  if (!mState->open) return kSoundInvalidCall;
  if (IsPrimary()) {
    mPrimaryPlaying = false;
    return kResultOk;
  }
  Mixer().Stop(mVoice);
  return kResultOk;
}

// The mixer reads the data at the play cursor when it mixes, so everything from there on
// may still be written.
ResultCode SoundBuffer::GetCurrentPosition(uint32_t* playCursor, uint32_t* writeCursor) {
  if (ResultCode refusal = DataRefusal()) return refusal;
  uint32_t position = Mixer().Position(mVoice);
  if (playCursor) *playCursor = position;
  // Both cursors are the same mixer position, rounded down to a whole frame.
  if (writeCursor) *writeCursor = position;
  return kResultOk;
}

ResultCode SoundBuffer::SetCurrentPosition(uint32_t bytes) {
  if (ResultCode refusal = DataRefusal()) return refusal;
  // A position at or past the end is refused; the mixer rounds an accepted one down to a frame
  // boundary.
  if (bytes >= mBytes) return kSoundInvalidParam;
  Mixer().SetPosition(mVoice, bytes);
  return kResultOk;
}

ResultCode SoundBuffer::Lock(uint32_t offset, uint32_t bytes, void** part1, uint32_t* bytes1, void** part2,
                             uint32_t* bytes2, uint32_t flags) {
  if (ResultCode refusal = DataRefusal()) return refusal;
  if (!part1 || !bytes1) return kSoundInvalidParam;
  if (mLocked) return kSoundInvalidCall;
  if (mLost) return kSoundBufferLost;
  // DataRefusal already passed above, so this call succeeds and only replaces offset.
  if (flags & kSoundLockFromWriteCursor) GetCurrentPosition(nullptr, &offset);
  if (flags & kSoundLockEntireBuffer) bytes = mBytes;
  if (offset >= mBytes || bytes == 0 || bytes > mBytes) return kSoundInvalidParam;
  // Example: a 1000-byte buffer locked at offset 800 for 300 bytes gives a first part of 200 bytes
  // from 800 and a second part of 100 bytes from 0.
  uint32_t first = std::min(bytes, mBytes - offset);
  if (first < bytes && (!part2 || !bytes2)) return kSoundInvalidParam;
  // Asked only after the parameter checks, so a call with bad parameters does not use up an
  // injected failure.
  if (ResultCode refusal = mState->Refusal(SoundCall::Lock)) return refusal;

  mLockCopy.resize(bytes);
  Mixer().ReadData(mVoice, offset, mLockCopy.data(), first);
  // Without a wrap this copies 0 bytes.
  Mixer().ReadData(mVoice, 0, mLockCopy.data() + first, bytes - first);
  mLocked = true;
  mLockOffset = offset;
  mLockFirst = first;
  *part1 = mLockCopy.data();
  *bytes1 = first;
  if (part2) *part2 = first < bytes ? mLockCopy.data() + first : nullptr;
  if (bytes2) *bytes2 = bytes - first;
  return kResultOk;
}

bool SoundBuffer::IsValidUnlock(void* part1, uint32_t bytes1, void* part2, uint32_t bytes2) const {
  // Unlock must get back the pointers Lock handed out, and may report fewer bytes than were locked
  // in each part, never more.
  if (part1 != mLockCopy.data() || bytes1 > mLockFirst) return false;
  uint32_t second = static_cast<uint32_t>(mLockCopy.size()) - mLockFirst;
  // A null second part is only accepted with 0 bytes.
  if (!part2) return bytes2 == 0;
  return part2 == mLockCopy.data() + mLockFirst && second > 0 && bytes2 <= second;
}

ResultCode SoundBuffer::Unlock(void* part1, uint32_t bytes1, void* part2, uint32_t bytes2) {
  // A refused Unlock still ends the lock, so a later Lock is not refused because of it.
  if (ResultCode refusal = DataRefusal()) {
    mLocked = false;
    return refusal;
  }
  if (!mLocked) return kSoundInvalidCall;
  if (!IsValidUnlock(part1, bytes1, part2, bytes2)) return kSoundInvalidParam;
  // Only the reported byte counts are written back, each part at its own offset.
  Mixer().WriteData(mVoice, mLockOffset, mLockCopy.data(), bytes1);
  if (bytes2 > 0) Mixer().WriteData(mVoice, 0, mLockCopy.data() + mLockFirst, bytes2);
  mLocked = false;
  // Swapping with an empty vector frees the copy's memory, not just its contents.
  std::vector<uint8_t>().swap(mLockCopy);
  return kResultOk;
}

ResultCode SoundBuffer::GetVolume(int32_t& volume) {
  if (!mState->open) return kSoundInvalidCall;
  // The primary's volume is the mixer's master volume.
  volume = IsPrimary() ? Mixer().MasterVolume() : Mixer().Volume(mVoice);
  return kResultOk;
}

ResultCode SoundBuffer::SetVolume(int32_t volume) {
  if (!mState->open) return kSoundInvalidCall;
  if (volume < kSoundVolumeSilent || volume > kSoundVolumeFull) return kSoundInvalidParam;
  if (IsPrimary()) {
    Mixer().SetMasterVolume(volume);
  } else {
    Mixer().SetVolume(mVoice, volume);
  }
  return kResultOk;
}

ResultCode SoundBuffer::GetPan(int32_t& pan) {
  if (ResultCode refusal = DataRefusal()) return refusal;
  pan = Mixer().Pan(mVoice);
  return kResultOk;
}

ResultCode SoundBuffer::SetPan(int32_t pan) {
  if (ResultCode refusal = DataRefusal()) return refusal;
  if (pan < kSoundPanLeft || pan > kSoundPanRight) return kSoundInvalidParam;
  Mixer().SetPan(mVoice, pan);
  return kResultOk;
}

ResultCode SoundBuffer::GetFrequency(uint32_t& frequency) {
  if (ResultCode refusal = DataRefusal()) return refusal;
  frequency = Mixer().Frequency(mVoice);
  return kResultOk;
}

ResultCode SoundBuffer::SetFrequency(uint32_t frequency) {
  if (ResultCode refusal = DataRefusal()) return refusal;
  if (frequency < kSoundMinFrequency || frequency > kSoundMaxFrequency) return kSoundInvalidParam;
  Mixer().SetFrequency(mVoice, frequency);
  return kResultOk;
}

ResultCode SoundBuffer::GetFormat(SoundFormat& format) {
  if (!mState->open) return kSoundInvalidCall;
  // The primary reports the mixer's output format: 16-bit stereo at the output rate.
  format = IsPrimary() ? PcmFormat(2, 16, SoundMixer::kOutputRate) : mFormat;
  return kResultOk;
}

ResultCode SoundBuffer::Restore() {
  if (ResultCode refusal = mState->Refusal(SoundCall::Restore)) return refusal;
  // Only the flag changes; the voice and its data were never touched, so the data is kept.
  mLost = false;
  return kResultOk;
}

}  // namespace platform
