#pragma once
// The game as a benchmark runs it: the real application object, started and prepared over
// the data set the build generated, writing its files into a folder of its own (never the
// user's), presenting through SDL's dummy driver when there is no display, its clock moved
// by hand one frame at a time.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "Drovane/app/ProgramEntry.h"
#include "platform/system/Clock.h"
#include "shell/app/GameApp.h"
#include "shell/app/GameAppDisplay.h"

class HeadlessGame {
public:
  // The application is made by `make` once the files, the drivers, the clock and the command
  // line are set, since its making reads them.
  HeadlessGame(const std::function<std::unique_ptr<CGameApp>()>& make, const char* commandLine) {
    KeepWrittenFilesAside();
    mClock.systemMs = 1000;
    platform::SetClockSource(&mClock);
    StoreCommandLine(commandLine);
    mApp = make();
    gpApplication = mApp.get();
    mPrepared = mApp->Startup() == 0 && mApp->PrepareGame() == 0;
  }
  ~HeadlessGame() {
    if (mApp->Display().mpMainWindow) mApp->FinishGame();
    mApp.reset();
    gpApplication = nullptr;
    platform::SetClockSource(nullptr);
  }
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  // Whether the game started and prepared its window, sound and commander.
  bool Prepared() const { return mPrepared; }
  CGameApp& App() { return *mApp; }
  // One frame of the game, the clock moved on by the milliseconds first.
  void Frame(uint32_t ms) {
    mClock.systemMs += ms;
    mClock.counter += uint64_t{ms} * mClock.frequency / 1000;
    mApp->RunFrame();
  }

private:
  static void KeepWrittenFilesAside() {
    static const std::string folder = [] {
      std::string pattern = (std::filesystem::temp_directory_path() / "halvorine-bench-XXXXXX").string();
      return std::string(mkdtemp(pattern.data()));
    }();
    setenv("HALVORINE_WRITE", folder.c_str(), 1);
    setenv("HALVORINE_DATA", HALVORINE_DATA_SET, 1);
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
  }

  platform::ManualClock mClock;
  std::unique_ptr<CGameApp> mApp;
  bool mPrepared = false;
};
