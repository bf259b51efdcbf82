// The streaming half of DigitalSound: a looping buffer of 1.2 s in six segments, the segment
// the play cursor has left refilled from the file every 50 ms on the timer thread.
#include <algorithm>
#include <cstring>
#include <mutex>

#include "Drovane/debug/DebugLog.h"
#include "Drovane/debug/ErrorReport.h"
#include "platform/system/TimerService.h"
#include "sound/DigitalSound.h"
#include "sound/SoundMemory.h"
#include "sound/SoundSystem.h"

using platform::kResultOk;

namespace {

// The stream timer's interval and resolution period; each tick refills at most one segment.
constexpr uint32_t kStreamPeriodMs = 50;
constexpr uint32_t kStreamResolutionMs = 10;
// The buffer holds 120% of a second of sound; at 176400 bytes per second that is 211680 bytes.
constexpr uint64_t kBufferPercentOfSecond = 120;
constexpr uint32_t kSegments = 6;
// 8-bit PCM is unsigned, so its silence is the midpoint value; for other sample sizes, silence is
// zero.
constexpr uint8_t kSilence8Bit = 0x80;

// The user value is the DigitalSound pointer that StartStreamTimer passed in.
void StreamTimerProc(uint32_t, uint32_t, uintptr_t user, uintptr_t, uintptr_t) {
  reinterpret_cast<DigitalSound*>(user)->RefillStream();
}

}  // namespace

int DigitalSound::InitializeStreamBuffer(int stopIfPlaying) {
  std::lock_guard lock(platform::SoundLock());
  if (IsPlaying()) {
    // A playing sound makes this fail unless the caller allows it to be stopped.
    if (!stopIfPlaying) return 0;
    Stop();
  }
  if (!lpDS) return 0;
  // The stream state is made once and reused. A running timer is stopped before Reset, so its
  // ticks do not refill a buffer that is being replaced.
  if (!mpStream) mpStream = std::make_unique<StreamState>();
  if (mpStream->mTimerRunning) StopStream();
  StreamState& stream = *mpStream;
  stream.Reset();
  if (ReportWaveFault(mFileName, OpenWaveFile(mFileName, stream.mhWaveFile, mFormat, stream.mRiffChunk)) != kWaveOk)
    return 0;
  // Only PCM with a nonzero frame size is streamed, because the frame rounding and the silence
  // fill depend on both.
  if (mFormat.formatTag != platform::kWaveFormatPcm || mFormat.blockAlign == 0) {
    ReportWaveFault(mFileName, kWaveBadFormat);
    CloseWaveFile(stream.mhWaveFile);
    return 0;
  }
  if (mpBuffers[0]) ReleaseBuffers();
  // Whole frames per segment, so that no frame straddles the buffer's wrap.
  uint64_t bufferSize = static_cast<uint64_t>(mFormat.averageBytesPerSecond) * kBufferPercentOfSecond / 100;
  // For 44100 Hz 16-bit stereo: 176400 × 120 / 100 = 211680 bytes; divided by 6 that is 35280,
  // already a multiple of the 4-byte frame.
  uint32_t segmentSize = static_cast<uint32_t>(std::min<uint64_t>(bufferSize, platform::kSoundMaxBufferBytes) / kSegments);
  segmentSize -= segmentSize % mFormat.blockAlign;
  stream.mSegmentSize = segmentSize;
  stream.mBufferSize = segmentSize * kSegments;
  platform::SoundBufferDescription description{platform::kSoundBufferControlDefault, stream.mBufferSize, &mFormat};
  platform::ResultCode result = lpDS->CreateSoundBuffer(description, mpBuffers[0]);
  // The file was opened here only for its format; PlayStream opens it again to read data.
  CloseWaveFile(stream.mhWaveFile);
  if (result != kResultOk) {
    ReportDirectSoundError(result, "Error in DigitalSound::InitializeStreamBuffer() after CreateSoundBuffer()");
    return 0;
  }
  // Set to the buffer size, so that ReleaseBuffers subtracts what was added here.
  mDataSize = stream.mBufferSize;
  AddSoundMemory(mDataSize);
  return 1;
}

int DigitalSound::PlayStream() {
  std::lock_guard lock(platform::SoundLock());
  // The buffer is remade on each play, and the play is allowed to stop a running one only in
  // restart mode.
  if (!InitializeStreamBuffer(mPlayMode == kPlayModeRestart)) return 0;
  StreamState& stream = *mpStream;
  if (ReportWaveFault(mFileName, OpenWaveFile(mFileName, stream.mhWaveFile, mFormat, stream.mRiffChunk)) != kWaveOk)
    return 0;
  if (ReportWaveFault(mFileName, SeekWaveData(*stream.mhWaveFile, stream.mDataChunk, stream.mRiffChunk)) != kWaveOk ||
      !PrimeStream()) {
    CloseWaveFile(stream.mhWaveFile);
    return 0;
  }
  platform::SoundBuffer& buffer = *mpBuffers[0];
  // Writing starts at segment 0; it is refilled once the cursor has left it.
  stream.mWritePos = 0;
  stream.mLastCursor = 0;
  if (buffer.SetCurrentPosition(0) != kResultOk) {
    CloseWaveFile(stream.mhWaveFile);
    return 0;
  }
  if (mVolume != kSoundVolumeMax) SetVolume(mVolume);
  // The buffer loops, and the timer keeps writing fresh data ahead of the cursor.
  if (buffer.Play(platform::kSoundPlayLooping) != kResultOk) {
    CloseWaveFile(stream.mhWaveFile);
    return 0;
  }
  stream.mStopped = 0;
  stream.mBufferPlaying = 1;
  return StartStreamTimer();
}

// Fills the whole buffer from the start of the data.
int DigitalSound::PrimeStream() {
  StreamState& stream = *mpStream;
  stream.mEndReached = 0;
  stream.mDataAhead = 0;
  platform::SoundBuffer& buffer = *mpBuffers[0];
  void* part1 = nullptr;
  void* part2 = nullptr;
  uint32_t bytes1 = 0, bytes2 = 0;
  platform::ResultCode result =
      buffer.Lock(0, stream.mBufferSize, &part1, &bytes1, &part2, &bytes2, platform::kSoundLockEntireBuffer);
  if (result != kResultOk) {
    ReportDirectSoundError(result, "Error in call to DigitalSound::PlayStream at Lock()");
    return 0;
  }
  uint32_t dataBytes = 0;
  // When the data is shorter than the buffer, FillFromFile marks the end and pads the rest with
  // silence.
  if (bytes1 > 0 && !FillFromFile(static_cast<uint8_t*>(part1), bytes1, dataBytes)) {
    buffer.Unlock(part1, 0, part2, 0);
    return 0;
  }
  // For example, 100000 bytes of data in a 211680-byte buffer with the cursor at 0 leaves 100000
  // bytes ahead.
  if (stream.mEndReached) CountDataAhead(dataBytes, 0);
  return buffer.Unlock(part1, bytes1, part2, bytes2) == kResultOk ? 1 : 0;
}

int DigitalSound::StartStreamTimer() {
  StreamState& stream = *mpStream;
  // On failure the file is closed and the buffer stopped, so the looping buffer does not repeat
  // what it holds.
  if (platform::TimeBeginPeriod(kStreamPeriodMs) != kResultOk) {
    CloseWaveFile(stream.mhWaveFile);
    mpBuffers[0]->Stop();
    stream.mTimerRunning = 0;
    stream.mBufferPlaying = 0;
    return 0;
  }
  stream.mStreamTimer = platform::TimeSetEvent(kStreamPeriodMs, kStreamResolutionMs, StreamTimerProc,
                                               reinterpret_cast<uintptr_t>(this), platform::kTimerPeriodic);
  // StopStream reads this to decide whether there is a timer and a period to end.
  stream.mTimerRunning = stream.mStreamTimer != 0;
  return 1;
}

// Reads the region full from the data, going round to its start when the sound loops. When
// the data ends (or a rewind yields nothing) the rest is silence and the stream is marked
// ended. `dataBytes` counts the bytes of data written; 0 on a read error.
int DigitalSound::FillFromFile(uint8_t* region, uint32_t size, uint32_t& dataBytes) {
  StreamState& stream = *mpStream;
  dataBytes = 0;
  bool rewound = false;
  for (;;) {
    uint32_t got = 0;
    if (ReportWaveFault(mFileName, ReadWaveData(*stream.mhWaveFile, size - dataBytes, region + dataBytes,
                                                stream.mDataChunk, got)) != kWaveOk)
      return 0;
    dataBytes += got;
    if (dataBytes == size) return 1;
    // A sound that does not loop ends at its first short read. After any rewind, a read that
    // yields nothing ends the fill, so empty data cannot loop forever.
    if (!mLooping || (got == 0 && rewound)) break;
    if (ReportWaveFault(mFileName, SeekWaveData(*stream.mhWaveFile, stream.mDataChunk, stream.mRiffChunk)) != kWaveOk)
      return 0;
    rewound = true;
  }
  stream.mEndReached = 1;
  FillSilence(region + dataBytes, size - dataBytes);
  return 1;
}

void DigitalSound::FillSilence(uint8_t* region, uint32_t size) const {
  std::memset(region, mFormat.bitsPerSample == 8 ? kSilence8Bit : 0, size);
}

// The data ends at `dataEnd` in the buffer; counts the bytes of it ahead of the cursor.
void DigitalSound::CountDataAhead(uint32_t dataEnd, uint32_t cursor) {
  StreamState& stream = *mpStream;
  // The modulo handles a wrap: in a 211680-byte buffer, with the data ending at 50000 and the
  // cursor at 180000, (50000 + 211680 - 180000) % 211680 = 81680 bytes are ahead.
  stream.mDataAhead = (dataEnd + stream.mBufferSize - cursor) % stream.mBufferSize;
  stream.mLastCursor = cursor;
}

// Moves the count of data ahead on by what the cursor has played since; true once none is left.
bool DigitalSound::DataHeard(uint32_t cursor) {
  StreamState& stream = *mpStream;
  // The distance is taken modulo the buffer size: from a last cursor of 200000 to 10000 in a
  // 211680-byte buffer, 21680 bytes have played.
  stream.mDataAhead -= (cursor + stream.mBufferSize - stream.mLastCursor) % stream.mBufferSize;
  stream.mLastCursor = cursor;
  return stream.mDataAhead <= 0;
}

void DigitalSound::AdvanceWritePos() {
  StreamState& stream = *mpStream;
  stream.mWritePos += stream.mSegmentSize;
  // Wraps back to segment 0 after the last segment.
  if (stream.mWritePos >= stream.mBufferSize) stream.mWritePos -= stream.mBufferSize;
}

void DigitalSound::RefillStream() {
  std::lock_guard lock(platform::SoundLock());
  // A tick that arrives during a refill, or after the stream or buffer is gone, does nothing.
  if (!mpStream || !mpBuffers[0] || mpStream->mBusy) return;
  mpStream->mBusy = 1;
  RefillSegment();
  mpStream->mBusy = 0;
}

void DigitalSound::RefillSegment() {
  StreamState& stream = *mpStream;
  platform::SoundBuffer& buffer = *mpBuffers[0];
  uint32_t cursor = 0;
  if (buffer.GetCurrentPosition(&cursor, nullptr) != kResultOk) return;
  // After the end is reached, ticks go on until the cursor has played all the remaining data;
  // mStopped keeps StopStream from running twice.
  if (stream.mEndReached && DataHeard(cursor)) {
    if (!stream.mStopped) {
      stream.mStopped = 1;
      StopStream();
    }
    return;
  }
  // The segment at the write position is still being played, so it is left until the cursor moves
  // on.
  if (cursor >= stream.mWritePos && cursor < stream.mWritePos + stream.mSegmentSize) return;
  void* part1 = nullptr;
  void* part2 = nullptr;
  uint32_t bytes1 = 0, bytes2 = 0;
  if (buffer.Lock(stream.mWritePos, stream.mSegmentSize, &part1, &bytes1, &part2, &bytes2, 0) != kResultOk) return;
  auto* region = static_cast<uint8_t*>(part1);
  // After the end, segments are filled with silence so the looping buffer does not replay old
  // data.
  if (stream.mStopped || stream.mEndReached) {
    FillSilence(region, bytes1);
  } else {
    uint32_t dataBytes = 0;
    if (!FillFromFile(region, bytes1, dataBytes)) {
      buffer.Unlock(part1, 0, part2, 0);
      stream.mStopped = 1;
      StopStream();
      return;
    }
    // The data ends inside this segment, at the write position plus the bytes written.
    if (stream.mEndReached) CountDataAhead(stream.mWritePos + dataBytes, cursor);
  }
  buffer.Unlock(part1, bytes1, part2, bytes2);
  AdvanceWritePos();
}

int DigitalSound::StopStream() {
  std::lock_guard lock(platform::SoundLock());
  if (!mpBuffers[0] || !mpStream) return 1;
  StreamState& stream = *mpStream;
  // Each step is guarded by its flag, so repeated calls do not kill a timer or end a period twice.
  if (stream.mTimerRunning) {
    stream.mTimerRunning = 0;
    if (platform::TimeKillEvent(stream.mStreamTimer) != kResultOk) DebugPrintf("timeKillEvent() returned an error\n");
    stream.mStreamTimer = 0;
    if (platform::TimeEndPeriod(kStreamPeriodMs) != kResultOk) DebugPrintf("timeEndPeriod() returned an error\n");
  }
  stream.mStopped = 1;
  if (stream.mBufferPlaying) {
    stream.mBufferPlaying = 0;
    mpBuffers[0]->Stop();
  }
  CloseWaveFile(stream.mhWaveFile);
  return 1;
}
