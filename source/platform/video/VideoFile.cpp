/*
 * Opens a video by checking its header on a handle of its own, then keeps one demuxer for frames.
 * When asked, it decodes the first sound track through a second demuxer, because reading a track
 * consumes the file. The caller drives playback. IsWaiting and MicrosecondsUntilDue compare a
 * microsecond clock with the due time. DecodeFrame decodes the current frame into the target, and
 * NextFrame moves the index and the due time on by one frame. Decoding only goes forward, so
 * wrapping to frame 0 reopens the demuxer.
 */
#include "platform/video/VideoFile.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/files/FileHandle.h"
#include "platform/system/Clock.h"
#include "platform/video/VideoSound.h"

namespace platform {
namespace {

constexpr uint64_t kMicrosecondsPerSecond = 1000000;

uint64_t NowMicroseconds() {
  uint64_t counts = 0;
  const uint64_t frequency = QueryPerformanceFrequency();
  // Without a performance counter, the system's millisecond time is used.
  if (frequency == 0 || !QueryPerformanceCounter(counts)) return uint64_t{GetSystemTimeMs()} * 1000;
  // Whole seconds and the remainder are scaled apart so counts*1000000 cannot overflow. With
  // frequency 3 and counts 10: 3 s gives 3000000, plus 1*1000000/3 = 333333.
  return counts / frequency * kMicrosecondsPerSecond + counts % frequency * kMicrosecondsPerSecond / frequency;
}

bool ReadHeader(const std::string& gamePath, VideoHeader& header) {
  const int handle = OpenFile(gamePath, kFileRead);
  if (handle < 0) return false;
  std::string reason;
  // The reason is not needed here; the handle closes either way.
  const bool read = ReadVideoHeader(handle, header, reason);
  CloseFile(handle);
  return read;
}

std::unique_ptr<VideoSound> OpenFirstTrack(const std::string& gamePath) {
  std::unique_ptr<VideoDemuxer> demuxer = VideoDemuxer::Open(gamePath);
  SoundFormat format;
  std::vector<uint8_t> bytes;
  // With no usable track, the video plays silently.
  if (!demuxer || !demuxer->ReadFirstTrack(format, bytes)) return nullptr;
  return VideoSound::Create(format, bytes);
}

}  // namespace

VideoFile::VideoFile(std::string gamePath, const VideoHeader& header, std::unique_ptr<VideoDemuxer> demuxer)
    : mPath(std::move(gamePath)), mHeader(header), mDemuxer(std::move(demuxer)) {}

VideoFile::~VideoFile() = default;

std::unique_ptr<VideoFile> VideoFile::Open(const std::string& gamePath, uint32_t flags) {
  VideoHeader header;
  if (!ReadHeader(gamePath, header)) return nullptr;
  std::unique_ptr<VideoDemuxer> demuxer = VideoDemuxer::Open(gamePath);
  if (!demuxer) return nullptr;
  std::unique_ptr<VideoFile> video(new VideoFile(gamePath, header, std::move(demuxer)));
  if (flags & kVideoTrack1) video->mSound = OpenFirstTrack(gamePath);
  return video;
}

bool VideoFile::IsWaiting() {
  const uint64_t now = NowMicroseconds();
  // The first call starts the clock with frame 0 due now, so it returns false.
  if (!mStarted) {
    mStarted = true;
    mDueMicroseconds = now;
  }
  return now < mDueMicroseconds;
}

uint64_t VideoFile::MicrosecondsUntilDue() const {
  if (!mStarted) return 0;
  const uint64_t now = NowMicroseconds();
  return now < mDueMicroseconds ? mDueMicroseconds - now : 0;
}

bool VideoFile::DecodeFrame() {
  const std::array<Rgb, 256> before = mPicture.colours;
  // The first frame carries the palette each time the file is read from its start.
  const bool fromStart = mDecodedFrame < 0 || mCurrentFrame < mDecodedFrame;
  if (!DecodeUpToCurrent()) return false;
  mNewPalette = fromStart || mPicture.colours != before;
  CopyIntoTarget();
  mChangedRectPending = true;
  // Each pass through frame 0 restarts the track, so a looping video restarts its sound.
  if (mCurrentFrame == 0 && mSound && mSoundOn) mSound->PlayFromStart();
  return true;
}

// Frames decode in order from the first: going back (after the last frame) starts the
// file again; frames moved past without decoding are decoded on the way.
bool VideoFile::DecodeUpToCurrent() {
  if (mCurrentFrame < mDecodedFrame) {
    mDemuxer = VideoDemuxer::Open(mPath);
    mDecodedFrame = -1;
  }
  // Frames that were skipped are decoded on the way: with current 5 and decoded 2, frames 3, 4 and
  // 5 are read.
  while (mDecodedFrame < mCurrentFrame) {
    if (!mDemuxer || !mDemuxer->ReadPicture(mHeader.width, mHeader.height, mPicture)) return false;
    ++mDecodedFrame;
  }
  return true;
}

void VideoFile::CopyIntoTarget() const {
  const VideoTarget& t = mTarget;
  if (!t.pixels) return;
  // Clips the frame to the target. With left -10, target width 640 and frame width 320, columns 10
  // to 319 are copied, 310 bytes a row, to target column 0.
  const int64_t firstColumn = std::max<int64_t>(0, -int64_t{t.left});
  const int64_t endColumn = std::min<int64_t>(mHeader.width, int64_t{t.width} - t.left);
  const int64_t firstRow = std::max<int64_t>(0, -int64_t{t.top});
  const int64_t endRow = std::min<int64_t>(mHeader.height, int64_t{t.height} - t.top);
  if (firstColumn >= endColumn) return;
  for (int64_t y = firstRow; y < endRow; ++y) {
    const uint8_t* from = mPicture.pixels.data() + y * mHeader.width + firstColumn;
    uint8_t* to = t.pixels + (t.top + y) * t.pitch + (t.left + firstColumn);
    std::memcpy(to, from, static_cast<size_t>(endColumn - firstColumn));
  }
}

void VideoFile::NextFrame() {
  mCurrentFrame = mCurrentFrame + 1 < mHeader.frameCount ? mCurrentFrame + 1 : 0;
  // The due time grows from the last due time, not from now, so after a late frame the following
  // ones are due at once until the schedule is met.
  mDueMicroseconds += mHeader.frameMicroseconds;
}

bool VideoFile::NextChangedRect(Rect& rect) {
  if (!mChangedRectPending) return false;
  mChangedRectPending = false;
  rect = {0, 0, mHeader.width, mHeader.height};
  return true;
}

void VideoFile::SetSoundOn(bool on) {
  mSoundOn = on;
  if (!on && mSound) mSound->Stop();
}

bool VideoFile::IsSoundPlaying() const { return mSound && mSound->IsPlaying(); }

}  // namespace platform
