/*
 * Plays a WAVE file through the sound device. The file is either read whole into one buffer or
 * handed to the streaming code. Play loads on first use, or after a file change flagged by
 * SetFileName or SetFile. By play mode it then restarts the playing buffer, leaves it, or overlaps
 * it on an idle or newly duplicated buffer; slot 0 holds the sound's own buffer and duplicates
 * fill the slots after it in order. A one-shot completion timer polls until nothing plays and then
 * calls the completion callback; Stop reports the completion itself when the timer has not. Each
 * entry point takes the sound lock, which the timer thread also takes.
 */
#include "sound/DigitalSound.h"

#include <algorithm>
#include <mutex>

#include "Drovane/debug/ErrorReport.h"
#include "platform/files/FileHandle.h"
#include "platform/system/TimerService.h"
#include "sound/SoundMemory.h"
#include "sound/SoundSystem.h"

using platform::kResultOk;
using platform::SoundBuffer;

namespace {

// The timer resolution requested with TimeBeginPeriod while a completion timer is armed; each
// begin is matched by a TimeEndPeriod of the same value in KillCompletionTimer, OnCompletionTimer
// or StartCompletionTimer's failure path.
constexpr uint32_t kCompletionPeriodMs = 20;
constexpr uint32_t kCompletionPollMs = 10;
// A remaining time below this is polled every kCompletionPollMs instead of waited out in one shot:
// 400 ms left gives a 10 ms delay, while 3000 ms left gives a 3000 ms delay.
constexpr uint32_t kCompletionPollBelowMs = 1000;
constexpr uint32_t kCompletionResolutionMs = 5;
// GetRemainingTime's answer for a looping play, and the cap on every other answer.
constexpr uint32_t kLoopingRemainingMs = 0x7FFFFFFF;
// SetPan clamps to this range: 15000 becomes 10000, and -20000 becomes -10000.
constexpr int32_t kPanLimit = 10000;

// 1 on success; else the failure is reported with its text and 0 returned.
int Reported(platform::ResultCode result, const char* message) {
  if (result == kResultOk) return 1;
  ReportDirectSoundError(result, message);
  return 0;
}

// The user value is the DigitalSound pointer that StartCompletionTimer passed in. The destructor's
// Unload kills this timer before the object goes.
void CompletionTimerProc(uint32_t, uint32_t, uintptr_t user, uintptr_t, uintptr_t) {
  reinterpret_cast<DigitalSound*>(user)->OnCompletionTimer();
}

}  // namespace

DigitalSound::DigitalSound() = default;

// kLoadStreamed always streams, and kLoadStreamedIfLarge streams by file size. CheckFile reports a
// damaged file here, at construction.
DigitalSound::DigitalSound(const std::string& fileName, int32_t loadMode) : mLoadMode(loadMode) {
  mFileName = fileName;
  if (loadMode == kLoadStreamed) mStreaming = 1;
  if (loadMode == kLoadStreamedIfLarge) mStreaming = ShouldStream();
  CheckFile();
}

DigitalSound::DigitalSound(int32_t resourceId) { mResourceId = resourceId; }

// The lock keeps a timer callback from running while Unload stops the sound, kills the timers and
// releases the buffers.
DigitalSound::~DigitalSound() {
  std::lock_guard lock(platform::SoundLock());
  Unload();
}

// Only marks a reload: the old buffers stay until the next Play unloads them. Looping is cleared,
// so that play loops only if asked.
void DigitalSound::SetFileName(const std::string& name) {
  std::lock_guard lock(platform::SoundLock());
  mFileName = name;
  mLooping = 0;
  mReloadPending = 1;
}

// Unlike SetFileName, this also re-decides streaming and checks the new file at once.
void DigitalSound::SetFile(const std::string& name, int32_t loadMode) {
  std::lock_guard lock(platform::SoundLock());
  mFileName = name;
  mLoadMode = loadMode;
  mLooping = 0;
  mReloadPending = 1;
  if (loadMode == kLoadStreamed) mStreaming = 1;
  if (loadMode == kLoadStreamedIfLarge) mStreaming = ShouldStream();
  CheckFile();
}

// The file's chunks are walked when the sound is made, so that a damaged file is named at
// once rather than at its first play, which may come late or never.
void DigitalSound::CheckFile() {
  WaveFileHandle file;
  WaveFormat format;
  platform::RiffChunk riffChunk;
  platform::RiffChunk dataChunk;
  uint32_t result = OpenWaveFile(mFileName, file, format, riffChunk);
  // The data chunk is sought only after the header opened, so the fault reported is the first one
  // met.
  if (result == kWaveOk) result = SeekWaveData(*file, dataChunk, riffChunk);
  ReportWaveFault(mFileName, result);
}

// A file of kStreamFileBytes or more streams; a 250000-byte file would. A file that cannot be
// opened gives 0, so its error surfaces when it loads.
int DigitalSound::ShouldStream() {
  int handle = platform::OpenFile(mFileName, platform::kFileRead);
  if (handle < 0) return 0;
  int64_t length = platform::FileLength(handle);
  platform::CloseFile(handle);
  return length >= kStreamFileBytes ? 1 : 0;
}

int DigitalSound::Load() {
  std::lock_guard lock(platform::SoundLock());
  // A streamed sound has nothing to read ahead of play, so this counts as success.
  if (mStreaming) return 1;
  if (mSourceKind == kSoundFromFile) return LoadFromFile();
  if (mSourceKind == kSoundFromResource) return LoadFromResource();
  return 0;
}

int DigitalSound::LoadFromFile() {
  std::lock_guard lock(platform::SoundLock());
  WaveFileHandle file;
  platform::RiffChunk riffChunk;
  // This also fills mFormat, which the new buffer's description uses.
  if (ReportWaveFault(mFileName, OpenWaveFile(mFileName, file, mFormat, riffChunk)) != kWaveOk) return 0;
  platform::RiffChunk dataChunk;
  if (ReportWaveFault(mFileName, SeekWaveData(*file, dataChunk, riffChunk)) != kWaveOk) return 0;
  // Set before CreateSoundBuffer, because the default description takes its size from here;
  // ReleaseBuffers later subtracts this same amount from the memory count.
  mDataSize = dataChunk.size;
  if (!CreateSoundBuffer(nullptr)) return 0;
  if (ReadIntoBuffer(file, dataChunk)) return 1;
  // With slot 0 emptied, the next Play tries a full load again.
  ReleaseBuffers();
  return 0;
}

// Fills the whole of the new buffer from the data chunk; a short read is a failure.
int DigitalSound::ReadIntoBuffer(WaveFileHandle& file, platform::RiffChunk& dataChunk) {
  // Slot 0 exists here: LoadFromFile calls this only after CreateSoundBuffer succeeded.
  SoundBuffer& buffer = *mpBuffers[0];
  void* part1 = nullptr;
  void* part2 = nullptr;
  uint32_t bytes1 = 0, bytes2 = 0;
  platform::ResultCode result =
      buffer.Lock(0, mDataSize, &part1, &bytes1, &part2, &bytes2, platform::kSoundLockEntireBuffer);
  if (result != kResultOk) {
    ReportDirectSoundError(result, "Error in DitigalSound::LoadFromFile() after Lock()");
    return 0;
  }
  uint32_t read = 0;
  uint32_t readResult = ReadWaveData(*file, bytes1, static_cast<uint8_t*>(part1), dataChunk, read);
  // The file is closed whether or not the read worked, so an in-memory sound keeps no file open.
  CloseWaveFile(file);
  // A data chunk that claims more than the file holds is reported: if the chunk says 10000 bytes
  // and 8000 are read, the result becomes kWaveTruncated.
  if (readResult == kWaveOk && read < bytes1) readResult = kWaveTruncated;
  if (ReportWaveFault(mFileName, readResult) != kWaveOk) {
    // The buffer is unlocked with nothing written before the failure is returned.
    buffer.Unlock(part1, 0, part2, 0);
    ReportDirectSoundError(readResult, "Error in DitigalSound::LoadFromFile() after ReadWaveData()");
    return 0;
  }
  result = buffer.Unlock(part1, bytes1, part2, bytes2);
  if (result != kResultOk) {
    ReportDirectSoundError(result, "Error in DitigalSound::LoadFromFile() after Unlock()");
    return 0;
  }
  return 1;
}

void DigitalSound::Unload() {
  std::lock_guard lock(platform::SoundLock());
  // The timer is killed first so its callback cannot poll a sound being torn down. Stop then
  // reports the completion if the sound was still playing.
  KillCompletionTimer();
  if (IsPlaying()) Stop();
  if (mpStream) {
    StopStream();
    // The stream state is dropped; the next PlayStream makes a new one.
    mpStream.reset();
  }
  ReleaseBuffers();
}

int DigitalSound::CreateSoundBuffer(const platform::SoundBufferDescription* description) {
  std::lock_guard lock(platform::SoundLock());
  if (!lpDS) return 0;
  // The default description uses mBufferFlags, mDataSize bytes and mFormat. A caller's description
  // replaces it, as CreatePrimaryBuffer does.
  platform::SoundBufferDescription own{mBufferFlags, mDataSize, &mFormat};
  const platform::SoundBufferDescription& used = description ? *description : own;
  platform::ResultCode result = lpDS->CreateSoundBuffer(used, mpBuffers[0]);
  if (result != kResultOk) {
    ReportDirectSoundError(result, "Error in DitigalSound::CreateSoundBuffer() after CreateSoundBuffer()");
    // Slot 0 is left null on failure, and null means "no buffer" everywhere else.
    mpBuffers[0].reset();
    return 0;
  }
  // The memory count grows by the described size; for the primary buffer that is 0.
  AddSoundMemory(used.bytes);
  return 1;
}

int DigitalSound::CreatePrimaryBuffer() {
  platform::SoundBufferDescription primary{platform::kSoundBufferPrimary, 0, nullptr};
  return CreateSoundBuffer(&primary);
}

int DigitalSound::ReleaseBuffers() {
  std::lock_guard lock(platform::SoundLock());
  // Pause records name buffers about to go, so they are cleared.
  mPausedPlays.fill(0);
  if (mpBuffers[0]) SubtractSoundMemory(mDataSize);
  // Slots fill contiguously from 0, so the first empty slot ends the used ones.
  for (auto& buffer : mpBuffers) {
    if (!buffer) break;
    buffer.reset();
  }
  return 1;
}

// Slots are scanned in order. The first playing buffer is returned through `playing`, and a buffer
// whose status fails is reported and skipped.
int DigitalSound::IsPlaying(SoundBuffer** playing) {
  std::lock_guard lock(platform::SoundLock());
  for (auto& buffer : mpBuffers) {
    if (!buffer) break;
    uint32_t status = 0;
    platform::ResultCode result = buffer->GetStatus(status);
    if (result != kResultOk) {
      ReportDirectSoundError(result, "Error in call to DigitalSound::IsPlaying() GetStatus()");
      continue;
    }
    if (status & platform::kSoundStatusPlaying) {
      if (playing) *playing = buffer.get();
      return 1;
    }
  }
  return 0;
}

// An idle buffer to play another copy on: an idle one of the eight, or a new duplicate.
int DigitalSound::GetSoundAliasToPlay(SoundBuffer** alias) {
  // An existing idle buffer wins. If every existing buffer is busy, the first empty slot gets a
  // duplicate of slot 0 that shares its data: with slots 0–2 playing and slot 3 empty, slot 3 is
  // duplicated. With all eight slots busy, this returns 0.
  for (auto& buffer : mpBuffers) {
    if (!buffer) {
      if (!lpDS) return 0;
      platform::ResultCode result = lpDS->DuplicateSoundBuffer(*mpBuffers[0], buffer);
      if (result != kResultOk) {
        ReportDirectSoundError(result, "Error in GetSoundAliasToPlay() after DuplicateSoundBuffer()");
        return 0;
      }
      *alias = buffer.get();
      return 1;
    }
    uint32_t status = 0;
    platform::ResultCode result = buffer->GetStatus(status);
    if (result != kResultOk) {
      ReportDirectSoundError(result, "Error in GetSoundAliasToPlay() after GetStatus()");
      continue;
    }
    // A status of 0 means neither playing nor looping, that is, idle.
    if (status == 0) {
      *alias = buffer.get();
      return 1;
    }
  }
  return 0;
}

int DigitalSound::Play(int loop, int mode) {
  std::lock_guard lock(platform::SoundLock());
  // A reload set by SetFileName or SetFile: unloading here drops the old file's buffers, so the
  // Load below reads the new file.
  if (mReloadPending) {
    mReloadPending = 0;
    Unload();
  }
  // Only SetFileName and SetFile clear mLooping, so once a sound plays looping, its later plays
  // loop too.
  if (loop) mLooping = 1;
  if (mStreaming) return PlayStream();
  if (!mpBuffers[0] && !Load()) return 0;
  if (mode == kPlayModeDefault) mode = mPlayMode;
  SoundBuffer* buffer = mpBuffers[0].get();
  // `buffer` starts as slot 0, and IsPlaying replaces it with the first playing buffer.
  if (IsPlaying(&buffer)) {
    // Restart rewinds the playing buffer in place. AfterPlay arms the completion timer if none is
    // armed.
    if (mode == kPlayModeRestart) {
      buffer->SetCurrentPosition(0);
      AfterPlay();
      return 1;
    }
    if (mode == kPlayModeLeave) return 1;
    // Overlap swaps in an idle or freshly duplicated alias; when none is free, the play fails.
    if (mode == kPlayModeOverlap && !GetSoundAliasToPlay(&buffer)) return 0;
  }
  // SetVolume stores mVolume even when there is no buffer yet, so a volume set before the load
  // takes effect here. It applies to slot 0.
  if (mVolume != kSoundVolumeMax) SetVolume(mVolume);
  return PlayBuffer(*buffer, mLooping ? static_cast<uint32_t>(platform::kSoundPlayLooping) : 0u);
}

// Plays, restoring a lost buffer once (its data is not read again).
int DigitalSound::PlayBuffer(SoundBuffer& buffer, uint32_t flags) {
  // A lost buffer is restored and played once more. Its contents are not read in again.
  platform::ResultCode result = buffer.Play(flags);
  if (result == platform::kSoundBufferLost) {
    platform::ResultCode restored = buffer.Restore();
    if (restored != kResultOk) {
      ReportDirectSoundError(restored, "Error in call to DigitalSound::Play() Restore()");
      return 0;
    }
    result = buffer.Play(flags);
  }
  if (result != kResultOk) return 0;
  AfterPlay();
  return 1;
}

void DigitalSound::AfterPlay() {
  // Armed only for a play that does not loop, that has a callback, and that has no timer already
  // armed.
  if (!mCompletionTimer && mpCompletionCallback && !mLooping) StartCompletionTimer();
}

int DigitalSound::Stop() {
  std::lock_guard lock(platform::SoundLock());
  // Clearing the pause records means a Resume after Stop resumes nothing.
  mPausedPlays.fill(0);
  // Taken before the buffers stop, because the callback decision below needs it.
  int wasPlaying = IsPlaying();
  // A streamed sound is stopped through StopStream, which does not call the completion callback.
  if (mStreaming) return StopStream();
  for (auto& buffer : mpBuffers) {
    if (!buffer) break;
    buffer->Stop();
  }
  // A completion a play armed is reported once: here, when its timer has not reported it.
  bool armed = mCompletionTimer != 0;
  KillCompletionTimer();
  if ((wasPlaying || armed) && mpCompletionCallback) mpCompletionCallback(mCompletionData);
  return 1;
}

int DigitalSound::Pause() {
  std::lock_guard lock(platform::SoundLock());
  if (mStreaming) return Stop();
  int paused = 0;
  // Each buffer that is playing is recorded and stopped; idle buffers and those whose status fails
  // are skipped.
  for (size_t slot = 0; slot < mpBuffers.size() && mpBuffers[slot]; ++slot) {
    uint32_t status = 0;
    if (mpBuffers[slot]->GetStatus(status) != kResultOk || !(status & platform::kSoundStatusPlaying)) continue;
    const bool looping = (status & platform::kSoundStatusLooping) != 0;
    // kPausedBit keeps a record for a play that does not loop nonzero: such a play records
    // 0x80000000, and a looping one records 0x80000000 with kSoundPlayLooping added.
    mPausedPlays[slot] = kPausedBit | (looping ? static_cast<uint32_t>(platform::kSoundPlayLooping) : 0u);
    mpBuffers[slot]->Stop();
    paused = 1;
  }
  // No completion is reported while paused. Resume's PlayBuffer re-arms the timer through
  // AfterPlay.
  KillCompletionTimer();
  return paused;
}

int DigitalSound::Resume() {
  std::lock_guard lock(platform::SoundLock());
  int resumed = 0;
  // Each slot's record is checked and cleared before the play, so a failed resume is not retried
  // later.
  for (size_t slot = 0; slot < mpBuffers.size(); ++slot) {
    const uint32_t paused = mPausedPlays[slot];
    mPausedPlays[slot] = 0;
    if (!paused || !mpBuffers[slot]) continue;
    // Removing the bit leaves the play flags. The result is 1 if any buffer started.
    resumed |= PlayBuffer(*mpBuffers[slot], paused & ~kPausedBit);
  }
  return resumed;
}

int DigitalSound::GetVolume(int32_t& volume) {
  std::lock_guard lock(platform::SoundLock());
  if (!mpBuffers[0]) return 0;
  int32_t attenuation = 0;
  platform::ResultCode result = mpBuffers[0]->GetVolume(attenuation);
  if (result != kResultOk) {
    ReportDirectSoundError(result, "Error in call to GetVolume() in DigitalSound::GetVolume()");
    return 0;
  }
  // The buffer holds the volume as an offset from kSoundVolumeMax, as SetVolume writes it: 1000
  // below the maximum is stored as -1000 and read back as kSoundVolumeMax - 1000.
  volume = attenuation + kSoundVolumeMax;
  return 1;
}

int DigitalSound::SetVolume(int32_t volume) {
  std::lock_guard lock(platform::SoundLock());
  // Stored first, so that Play can apply it once a buffer exists.
  mVolume = volume;
  if (!mpBuffers[0]) return 0;
  return Reported(mpBuffers[0]->SetVolume(volume - kSoundVolumeMax),
                  "Error in call to SetVolume() in DigitalSound::SetVolume()");
}

int DigitalSound::GetPan(int32_t& pan) {
  std::lock_guard lock(platform::SoundLock());
  // With no buffer this returns 1 and leaves `pan` unchanged.
  if (!mpBuffers[0]) return 1;
  return Reported(mpBuffers[0]->GetPan(pan),
                  "Error in call to GetPan() in DigitalSound::GetPan()");
}

int DigitalSound::SetPan(int32_t pan) {
  std::lock_guard lock(platform::SoundLock());
  if (!mpBuffers[0]) return 1;
  return Reported(mpBuffers[0]->SetPan(std::clamp(pan, -kPanLimit, kPanLimit)),
                  "Error in call to SetPan() in DigitalSound::SetPan()");
}

uint32_t DigitalSound::GetBaseFrequency() {
  std::lock_guard lock(platform::SoundLock());
  return mFormat.samplesPerSecond;
}

int DigitalSound::GetFrequency(uint32_t& frequency) {
  std::lock_guard lock(platform::SoundLock());
  if (!mpBuffers[0]) return 1;
  return Reported(mpBuffers[0]->GetFrequency(frequency),
                  "Error in call to GetFrequency() in DigitalSound::GetFrequency()");
}

int DigitalSound::SetFrequency(uint32_t frequency) {
  std::lock_guard lock(platform::SoundLock());
  if (!mpBuffers[0]) return 1;
  // A requested rate outside the platform's range is pulled to the nearest limit.
  uint32_t clamped = std::clamp(frequency, platform::kSoundMinFrequency, platform::kSoundMaxFrequency);
  return Reported(mpBuffers[0]->SetFrequency(clamped),
                  "Error in call to SetFrequency() in DigitalSound::SetFrequency()");
}

int DigitalSound::SetCompletionCallback(CompletionCallback callback, uintptr_t data) {
  std::lock_guard lock(platform::SoundLock());
  // Only stored here; the timer is armed at the next play.
  mpCompletionCallback = callback;
  mCompletionData = data;
  return 1;
}

void DigitalSound::ClearCompletionCallback() {
  std::lock_guard lock(platform::SoundLock());
  mpCompletionCallback = nullptr;
  // The pending timer is killed so it cannot fire after the callback is gone.
  KillCompletionTimer();
}

// Whole frames still to play, in milliseconds at the file's own rate.
uint32_t DigitalSound::GetRemainingTime() {
  std::lock_guard lock(platform::SoundLock());
  // A format with a zero frame size or rate gives 0 rather than dividing by zero.
  if (mFormat.blockAlign == 0 || mFormat.samplesPerSecond == 0) return 0;
  uint32_t bytes = mDataSize;
  if (IsPlaying()) {
    if (mLooping) return kLoopingRemainingMs;
    uint32_t played = 0;
    // Reads slot 0's play cursor in bytes.
    mpBuffers[0]->GetCurrentPosition(&played, nullptr);
    bytes = played < mDataSize ? mDataSize - played : 0;
  }
  // A partial frame is dropped. For example, 88200 bytes left with a 4-byte frame at 44100 Hz is
  // 22050 frames, which is 500 ms.
  uint64_t ms = static_cast<uint64_t>(bytes / mFormat.blockAlign) * 1000 / mFormat.samplesPerSecond;
  // Capped so the value fits in 32 bits and never exceeds the looping answer.
  return static_cast<uint32_t>(std::min<uint64_t>(ms, kLoopingRemainingMs));
}

uint32_t DigitalSound::StartCompletionTimer() {
  std::lock_guard lock(platform::SoundLock());
  // Returns the new timer's id, or 0 when one is already armed, there is no callback, or setup
  // fails.
  if (mCompletionTimer || !mpCompletionCallback) return 0;
  uint32_t delay = GetRemainingTime();
  if (delay < kCompletionPollBelowMs) delay = kCompletionPollMs;
  // Longer sounds are waited out in stages: each firing that still finds the sound playing arms
  // the next delay.
  delay = std::min(delay, platform::kTimerMaxDelayMs);
  if (platform::TimeBeginPeriod(kCompletionPeriodMs) != kResultOk) return 0;
  mCompletionTimer = platform::TimeSetEvent(delay, kCompletionResolutionMs, CompletionTimerProc,
                                            reinterpret_cast<uintptr_t>(this), platform::kTimerOneShot);
  // If the event cannot be made, the period just begun is ended, so begins and ends stay paired.
  if (!mCompletionTimer) platform::TimeEndPeriod(kCompletionPeriodMs);
  return mCompletionTimer;
}

// On the timer thread: polls again while the sound still plays, else reports its end.
void DigitalSound::OnCompletionTimer() {
  std::lock_guard lock(platform::SoundLock());
  // The one-shot event is spent, so its period is ended and its id cleared before any re-arm.
  platform::TimeEndPeriod(kCompletionPeriodMs);
  mCompletionTimer = 0;
  if (IsPlaying()) {
    // Still playing: the timer is re-armed with a delay worked out afresh from the remaining time.
    StartCompletionTimer();
    return;
  }
  // Runs on the timer thread with the sound lock held.
  if (mpCompletionCallback) mpCompletionCallback(mCompletionData);
}

void DigitalSound::KillCompletionTimer() {
  std::lock_guard lock(platform::SoundLock());
  // Does nothing when no timer is armed; otherwise the kill and period end match
  // StartCompletionTimer's begin.
  if (!mCompletionTimer) return;
  platform::TimeKillEvent(mCompletionTimer);
  platform::TimeEndPeriod(kCompletionPeriodMs);
  mCompletionTimer = 0;
}
