// Plays a WAVE file through the game's sound classes on the default audio device:
//   play-wave [--stream] [--loop | --loops N] [--seconds S] FILE
// in memory, or streamed from the file with --stream; looping with --loop, or looping until
// it has played through N times with --loops (in memory only). It plays until the sound
// ends (or has looped N times), S seconds have passed or Ctrl+C.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "platform/display/Display.h"
#include "platform/sound/SoundDevice.h"
#include "platform/system/Clock.h"
#include "platform/system/Process.h"
#include "platform/system/QuitSignals.h"
#include "platform/window/Window.h"
#include "sound/DigitalSound.h"
#include "sound/SoundSystem.h"

namespace {

constexpr auto kPollInterval = std::chrono::milliseconds(10);

struct Options {
  bool stream = false;
  bool loop = false;
  int loops = 0;
  double seconds = 0;
  std::string file;
};

int Usage() {
  std::fputs("usage: play-wave [--stream] [--loop | --loops N] [--seconds S] FILE\n", stderr);
  return 2;
}

bool ParseSeconds(const char* text, double& seconds) {
  char* end = nullptr;
  seconds = std::strtod(text, &end);
  return *text != '\0' && *end == '\0' && seconds > 0;
}

bool ParseLoops(const char* text, int& loops) {
  char* end = nullptr;
  const long count = std::strtol(text, &end, 10);
  loops = static_cast<int>(count);
  return *text != '\0' && *end == '\0' && count > 0 && count <= 1000000;
}

bool ParseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--stream") == 0) {
      options.stream = true;
    } else if (std::strcmp(argv[i], "--loop") == 0) {
      options.loop = true;
    } else if (std::strcmp(argv[i], "--loops") == 0) {
      if (++i == argc || !ParseLoops(argv[i], options.loops)) return false;
      options.loop = true;
    } else if (std::strcmp(argv[i], "--seconds") == 0) {
      if (++i == argc || !ParseSeconds(argv[i], options.seconds)) return false;
    } else if (argv[i][0] == '-' || !options.file.empty()) {
      return false;
    } else {
      options.file = argv[i];
    }
  }
  // A streamed sound's buffer wraps every 1.2 s, whatever the file's length: its loops
  // cannot be counted from the buffer.
  return !options.file.empty() && !(options.stream && options.loops > 0);
}

intptr_t IgnoreMessages(platform::WindowHandle, uint32_t, uintptr_t, intptr_t) { return 0; }

// The sound device cooperates with a window: a hidden one serves.
platform::WindowHandle MakeWindow() {
  platform::RegisterWindowClass("PlayWave", &IgnoreMessages);
  return platform::CreateWindow("PlayWave", "play-wave", 0, platform::Rect{0, 0, 1, 1});
}

// Counts the times a looping sound came back to its start: each time its play cursor is
// seen lower than before. A wrap the poll misses makes the sound play longer, never shorter.
class LoopCounter {
public:
  explicit LoopCounter(DigitalSound& sound) : mSound(sound) {}
  int Loops() {
    uint32_t cursor = 0;
    platform::SoundBuffer* buffer = mSound.OwnBuffer();
    if (!buffer || buffer->GetCurrentPosition(&cursor, nullptr) != platform::kResultOk) return mLoops;
    if (cursor < mLastCursor) ++mLoops;
    mLastCursor = cursor;
    return mLoops;
  }

private:
  DigitalSound& mSound;
  uint32_t mLastCursor = 0;
  int mLoops = 0;
};

void PlayUntilDone(DigitalSound& sound, const Options& options) {
  uint32_t start = platform::GetSystemTimeMs();
  LoopCounter counter(sound);
  while (sound.IsPlaying() && !platform::TakeQuitSignal()) {
    if (options.seconds > 0 && platform::GetSystemTimeMs() - start >= options.seconds * 1000) break;
    if (options.loops > 0 && counter.Loops() >= options.loops) break;
    std::this_thread::sleep_for(kPollInterval);
  }
}

int Play(const Options& options, platform::WindowHandle window) {
  if (!gSoundSystem.Initialize(window)) {
    std::fputs("play-wave: no sound device\n", stderr);
    return 1;
  }
  int result = 0;
  {
    DigitalSound sound(platform::ToGamePath(options.file), options.stream ? kLoadStreamed : kLoadInMemory);
    if (sound.Play(options.loop ? 1 : 0, kPlayModeDefault)) {
      PlayUntilDone(sound, options);
    } else {
      std::fprintf(stderr, "play-wave: %s cannot be played\n", options.file.c_str());
      result = 1;
    }
    sound.Stop();
  }
  gSoundSystem.Release();
  platform::ShutdownSound();
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) return Usage();
  platform::InstallQuitSignalHandlers();
  platform::WindowHandle window = MakeWindow();
  int result = Play(options, window);
  platform::DestroyWindow(window);
  platform::ShutdownVideo();
  return result;
}
