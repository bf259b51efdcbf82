/*
 * Keeps a video's whole PCM track in one static buffer on the device that the function set by
 * SetVideoSoundDeviceSource returns. Create copies the bytes in once; after that the buffer is
 * only rewound, played and stopped.
 */
#include "platform/video/VideoSound.h"

#include <cstring>

#include "platform/sound/SoundBuffer.h"
#include "platform/sound/SoundDevice.h"

namespace platform {
namespace {

// Stays null until a source is set; Create then returns null.
VideoSoundDeviceSource gDeviceSource = nullptr;

bool Fill(SoundBuffer& buffer, const std::vector<uint8_t>& bytes) {
  void* part1 = nullptr;
  void* part2 = nullptr;
  uint32_t bytes1 = 0;
  uint32_t bytes2 = 0;
  const auto size = static_cast<uint32_t>(bytes.size());
  // Locks the whole buffer and copies into the first region, as many bytes as the lock reports.
  if (buffer.Lock(0, size, &part1, &bytes1, &part2, &bytes2, kSoundLockEntireBuffer) != kResultOk) return false;
  std::memcpy(part1, bytes.data(), bytes1);
  return buffer.Unlock(part1, bytes1, part2, bytes2) == kResultOk;
}

}  // namespace

void SetVideoSoundDeviceSource(VideoSoundDeviceSource source) { gDeviceSource = source; }

VideoSound::VideoSound(std::unique_ptr<SoundBuffer> buffer) : mBuffer(std::move(buffer)) {}

VideoSound::~VideoSound() = default;

std::unique_ptr<VideoSound> VideoSound::Create(const SoundFormat& format, const std::vector<uint8_t>& bytes) {
  SoundDevice* device = gDeviceSource ? gDeviceSource() : nullptr;
  // The size is checked before the uint32_t cast and before any buffer is made.
  if (!device || bytes.size() > kSoundMaxBufferBytes) return nullptr;
  SoundBufferDescription description{kSoundBufferStatic | kSoundBufferControlDefault, static_cast<uint32_t>(bytes.size()),
                                     &format};
  std::unique_ptr<SoundBuffer> buffer;
  if (device->CreateSoundBuffer(description, buffer) != kResultOk || !Fill(*buffer, bytes)) return nullptr;
  return std::unique_ptr<VideoSound>(new VideoSound(std::move(buffer)));
}

void VideoSound::PlayFromStart() {
  // Stopping and rewinding first makes a playing track start again at its first sample.
  mBuffer->Stop();
  mBuffer->SetCurrentPosition(0);
  mBuffer->Play(0);
}

void VideoSound::Stop() { mBuffer->Stop(); }

bool VideoSound::IsPlaying() {
  uint32_t status = 0;
  // A failed status query counts as not playing.
  return mBuffer->GetStatus(status) == kResultOk && (status & kSoundStatusPlaying);
}

}  // namespace platform
