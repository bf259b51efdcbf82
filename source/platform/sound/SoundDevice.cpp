/*
 * Keeps process-wide state under gDeviceLock: the output chosen for the next device, a weak link
 * to the open device's state, and a shutdown flag. CreateSoundDevice opens the output on a new
 * shared state, and the device and each buffer it makes hold that state, so buffers outlive the
 * device and can still free their voices. Device calls check the open flag, then their parameters,
 * and then ask the output for an injected failure.
 */
#include "platform/sound/SoundDevice.h"

#include <mutex>

#include "platform/sound/SoundBuffer.h"
#include "platform/sound/SoundDeviceState.h"
#include "platform/system/TimerService.h"

namespace platform {
namespace {

std::mutex gDeviceLock;
std::shared_ptr<SoundOutput> gOutput;
// Weak, so a state freed along with its last device and buffers no longer counts as open.
std::weak_ptr<SoundDeviceState> gOpenDevice;
bool gShutDown = false;

}  // namespace

SoundDevice::SoundDevice(std::shared_ptr<SoundDeviceState> state) : mState(std::move(state)) {}

// Closing only marks the state closed and closes the output; the state lives on while buffers hold
// it.
SoundDevice::~SoundDevice() { mState->Close(); }

ResultCode SoundDevice::GetCaps(SoundCaps& caps) {
  if (ResultCode refusal = mState->Refusal(SoundCall::GetCaps)) return refusal;
  // The capabilities are fixed and do not depend on the output in use.
  caps.flags = kSoundCapsPrimaryStereo | kSoundCapsPrimary16Bit | kSoundCapsContinuousRate | kSoundCapsSecondaryMono |
               kSoundCapsSecondaryStereo | kSoundCapsSecondary8Bit | kSoundCapsSecondary16Bit;
  caps.minSecondarySampleRate = kSoundMinFrequency;
  caps.maxSecondarySampleRate = kSoundMaxFrequency;
  caps.primaryBuffers = 1;
  return kResultOk;
}

ResultCode SoundDevice::SetCooperativeLevel(WindowHandle window, uint32_t level) {
  if (!mState->open) return kSoundInvalidCall;
  // The level is only range-checked; beyond an injected failure it has no effect.
  if (window == kNoWindow || level < kSoundLevelNormal || level > kSoundLevelWritePrimary) return kSoundInvalidParam;
  return mState->Refusal(SoundCall::SetCooperativeLevel);
}

ResultCode SoundDevice::CreateSoundBuffer(const SoundBufferDescription& description,
                                          std::unique_ptr<SoundBuffer>& buffer) {
  if (!mState->open) return kSoundInvalidCall;
  if (description.flags & kSoundBufferPrimary) {
    if (description.bytes != 0 || description.format) return kSoundInvalidParam;
    if (ResultCode refusal = mState->Refusal(SoundCall::CreateBuffer)) return refusal;
    // Voice 0 adds no mixer voice, and each call makes a further primary buffer object.
    buffer.reset(new SoundBuffer(mState, 0, {}, 0));
    return kResultOk;
  }
  if (!description.format) return kSoundInvalidParam;
  if (!IsPlayableFormat(*description.format)) return kSoundBadFormat;
  if (description.bytes < kSoundMinBufferBytes || description.bytes > kSoundMaxBufferBytes) return kSoundInvalidParam;
  if (ResultCode refusal = mState->Refusal(SoundCall::CreateBuffer)) return refusal;
  // The new voice starts filled with silence for its sample width.
  SoundMixer::VoiceId voice = mState->mixer.AddVoice(*description.format, description.bytes);
  buffer.reset(new SoundBuffer(mState, voice, *description.format, description.bytes));
  return kResultOk;
}

ResultCode SoundDevice::DuplicateSoundBuffer(const SoundBuffer& original, std::unique_ptr<SoundBuffer>& duplicate) {
  if (!mState->open) return kSoundInvalidCall;
  // A buffer from another device's state is refused, since its voice id means nothing in this
  // mixer.
  if (original.IsPrimary() || original.mState != mState) return kSoundInvalidCall;
  if (ResultCode refusal = mState->Refusal(SoundCall::DuplicateBuffer)) return refusal;
  SoundMixer::VoiceId voice = mState->mixer.DuplicateVoice(original.mVoice);
  duplicate.reset(new SoundBuffer(mState, voice, original.mFormat, original.mBytes));
  return kResultOk;
}

void SetSoundOutput(std::shared_ptr<SoundOutput> output) {
  std::lock_guard lock(gDeviceLock);
  gOutput = std::move(output);
}

ResultCode CreateSoundDevice(std::unique_ptr<SoundDevice>& device) {
  std::lock_guard lock(gDeviceLock);
  if (gShutDown) return kSoundNoDriver;
  if (auto open = gOpenDevice.lock(); open && open->open) return kSoundAllocated;
  // With no output set, each device gets a fresh audio output, made only after the open-device
  // check.
  std::shared_ptr<SoundOutput> output = gOutput ? gOutput : std::shared_ptr<SoundOutput>(CreateAudioOutput());
  if (ResultCode refusal = output->TakeFailure(SoundCall::CreateDevice)) return refusal;
  auto state = std::make_shared<SoundDeviceState>(output);
  // On failure no state is recorded, so the next attempt is not refused as allocated.
  if (ResultCode failure = output->Open(state->mixer)) return failure;
  state->open = true;
  gOpenDevice = state;
  device.reset(new SoundDevice(state));
  return kResultOk;
}

void ShutdownSound() {
  // Timers stop before the device lock is taken.
  ShutdownTimers();
  std::lock_guard lock(gDeviceLock);
  gShutDown = true;
  // Close flips the open flag atomically, so a later destructor's Close does nothing.
  if (auto open = gOpenDevice.lock()) open->Close();
}

void RestartSound() {
  RestartTimers();
  std::lock_guard lock(gDeviceLock);
  gShutDown = false;
}

}  // namespace platform
