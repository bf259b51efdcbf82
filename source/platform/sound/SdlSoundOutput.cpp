#include <SDL.h>

#include <cstdio>

#include "platform/sound/SoundMixer.h"
#include "platform/sound/SoundOutput.h"

namespace platform {
namespace {

// The audio device: SDL's audio thread asks for frames and the mixer makes them, taking
// only the mixer's own lock.
class SdlSoundOutput : public SoundOutput {
public:
  ~SdlSoundOutput() override { Close(); }

  ResultCode Open(SoundMixer& mixer) override {
    if (mDevice != 0) return kSoundAllocated;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return Refuse(kSoundNoDriver);
    SDL_AudioSpec wanted{};
    wanted.freq = SoundMixer::kOutputRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = kFramesPerCallback;
    wanted.callback = &SdlSoundOutput::Fill;
    wanted.userdata = &mixer;
    // No changes allowed: SDL converts our format to the device's.
    mDevice = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (mDevice == 0) {
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return Refuse(kSoundAllocated);
    }
    SDL_PauseAudioDevice(mDevice, 0);
    mMixer = &mixer;
    return kResultOk;
  }

  void Close() override {
    if (mDevice == 0) return;
    // Returns once the audio thread has left the callback for good.
    SDL_CloseAudioDevice(mDevice);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    mDevice = 0;
    ReportLimiter();
  }

private:
  static constexpr uint16_t kFramesPerCallback = 512;

  static ResultCode Refuse(ResultCode code) {
    std::fprintf(stderr, "No audio device (%s): running without sound.\n", SDL_GetError());
    return code;
  }

  // How often the limiter had to turn the sound down: the measure of the sound's headroom.
  void ReportLimiter() {
    if (!mMixer || mMixer->MixedBlocks() == 0) return;
    std::fprintf(stderr, "Sound: the limiter turned %llu of %llu blocks of %u frames down.\n",
                 static_cast<unsigned long long>(mMixer->LimitedBlocks()),
                 static_cast<unsigned long long>(mMixer->MixedBlocks()), SoundMixer::kLimiterBlock);
    mMixer = nullptr;
  }

  static void Fill(void* user, Uint8* stream, int length) {
    auto* mixer = static_cast<SoundMixer*>(user);
    mixer->Mix(reinterpret_cast<int16_t*>(stream), static_cast<uint32_t>(length) / 4);
  }

  SDL_AudioDeviceID mDevice = 0;
  SoundMixer* mMixer = nullptr;
};

}  // namespace

std::unique_ptr<SoundOutput> CreateAudioOutput() { return std::make_unique<SdlSoundOutput>(); }

}  // namespace platform
