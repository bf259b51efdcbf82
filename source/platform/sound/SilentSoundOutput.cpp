/*
 * Stands in for the audio device without playing anything. Open attaches a mixer and registers for
 * clock steps. Each step mixes the frames owed since Open into a scratch buffer, in chunks, and
 * appends them to mPlayed when keeping is on. Failures set by FailNext are handed out one per
 * TakeFailure call for that kind of call. mLock guards all of this state.
 */
#include "platform/sound/SilentSoundOutput.h"

#include <algorithm>

#include "platform/sound/SoundMixer.h"

namespace platform {
namespace {

// A long step is mixed this many frames at a time, so the scratch buffer stays small.
constexpr uint64_t kFramesPerMix = 4096;

}  // namespace

SilentSoundOutput::~SilentSoundOutput() { Close(); }

ResultCode SilentSoundOutput::Open(SoundMixer& mixer) {
  std::lock_guard lock(mLock);
  // A second Open while a mixer is attached is refused.
  if (mMixer) return kSoundAllocated;
  mMixer = &mixer;
  mOpenedMs = GetSystemTimeMs();
  mFramesMixed = 0;
  AddClockStepListener(this);
  return kResultOk;
}

void SilentSoundOutput::Close() {
  RemoveClockStepListener(this);
  std::lock_guard lock(mLock);
  mMixer = nullptr;
}

ResultCode SilentSoundOutput::TakeFailure(SoundCall call) {
  std::lock_guard lock(mLock);
  Failure& failure = mFailures[static_cast<size_t>(call)];
  // Once the count is used up, that kind of call succeeds again.
  if (failure.times == 0) return kResultOk;
  --failure.times;
  return failure.code;
}

void SilentSoundOutput::FailNext(SoundCall call, ResultCode code, int times) {
  std::lock_guard lock(mLock);
  mFailures[static_cast<size_t>(call)] = {code, times};
}

void SilentSoundOutput::KeepPlayed(bool keep) {
  std::lock_guard lock(mLock);
  mKeep = keep;
}

std::vector<int16_t> SilentSoundOutput::Played() {
  std::lock_guard lock(mLock);
  return mPlayed;
}

void SilentSoundOutput::OnClockStep(uint32_t nowMs) {
  std::lock_guard lock(mLock);
  if (!mMixer) return;
  // Unsigned subtraction keeps the elapsed time right across a wrap of the millisecond clock. Only
  // the shortfall against mFramesMixed is mixed, so a step with no time passed mixes nothing.
  uint64_t due = static_cast<uint64_t>(nowMs - mOpenedMs) * SoundMixer::kOutputRate / 1000;
  while (mFramesMixed < due) {
    // For example, 10000 owed frames are mixed as 4096, 4096 and then 1808.
    uint32_t frames = static_cast<uint32_t>(std::min<uint64_t>(due - mFramesMixed, kFramesPerMix));
    mScratch.resize(2 * static_cast<size_t>(frames));
    mMixer->Mix(mScratch.data(), frames);
    mFramesMixed += frames;
    if (mKeep) mPlayed.insert(mPlayed.end(), mScratch.begin(), mScratch.end());
  }
}

}  // namespace platform
