// The program entry: keeps the process's arguments and clock frequency for the framework,
// makes the game's application object and runs it to the end.
#include <cstdio>
#include <new>

#include "Drovane/app/ProgramEntry.h"
#include "Drovane/time/Stopwatch.h"
#include "platform/display/Desktop.h"
#include "platform/display/Display.h"
#include "platform/display/PresentProbe.h"
#include "platform/files/DataRoots.h"
#include "platform/sound/SoundDevice.h"
#include "platform/system/Clock.h"
#include "platform/system/Process.h"
#include "platform/system/QuitSignals.h"
#include "platform/system/UserSignal.h"
#include "platform/window/MessageBox.h"
#include "shell/app/GameApp.h"
#include "sound/SoundBank.h"
#include "sound/SoundSystem.h"

int main(int argc, char** argv) {
  if (platform::IsMessageBoxChild(argc, argv)) return platform::RunMessageBoxChild(argc, argv);
  if (platform::IsPresentProbeChild(argc, argv)) return platform::RunPresentProbeChild();
  platform::InstallQuitSignalHandlers();
  platform::ShowMessageBoxesFromChildren();
  platform::InstallUserSignalHandler();
  platform::SetProcessArguments(argc, argv);
  StoreCommandLine(platform::GetCommandLine());
  if (platform::NoDisplayFound()) {
    std::fprintf(stderr, "No display found: set DISPLAY, or SDL_VIDEODRIVER=dummy to run without a window\n");
    platform::ShutdownVideo();
    return 1;
  }
  // Without a data set nothing can be drawn: the system's box says where the game looked and
  // how to make one, and standard error says the same where a real box shows.
  const std::string noDataSet = platform::MissingDataSetText();
  if (!noDataSet.empty()) {
    if (platform::HasDesktopDisplay()) std::fprintf(stderr, "%s\n", noDataSet.c_str());
    platform::ShowMessageBox(noDataSet, kGameTitle, platform::MB_OK);
    platform::ShutdownVideo();
    return 2;
  }
  platform::ProbePresentPathInChild();
  gPerformanceFrequency = static_cast<float>(platform::QueryPerformanceFrequency());
  int result = RunApplication(new (std::nothrow) CGameApp);
  // Sounds go before the device they play on, and the timer thread stops with the device,
  // so no sound callback runs once main returns.
  gSoundBank.DeleteAll();
  gSoundSystem.Release();
  platform::ShutdownSound();
  platform::ShutdownVideo();
  return result;
}
