// The main menu's moving sky: a looping clip drawn over the whole screen under the menu.
#include "Drovane/files/DataPaths.h"
#include "Drovane/files/DataSetFault.h"
#include "Drovane/graphics/ScreenBuffer.h"
#include "Drovane/video/SmackerBuffer.h"
#include "platform/files/FileHandle.h"
#include "shell/app/GameApp.h"
#include "shell/app/GameAppDisplay.h"
#include "shell/app/GameAppModes.h"

namespace {

constexpr const char* kMenuSkyFile = "menusky.smk";
// Every sound track, and no extra buffer.
constexpr uint32_t kVideoOpenFlags = 0xFE000;
constexpr int32_t kVideoExtraValue = -1;

}  // namespace

bool CGameApp::PlayMenuSkyVideo() {
  SetVideoSound();
  std::string path;
  if (!gDataPaths.GetPathString(kDataVideo, 0, kMenuSkyFile, path)) return false;
  if (!platform::RegularFileExists(path)) {
    ReportUnreadableDataFile(path);
    return false;
  }
  auto video = std::make_unique<SmackerBuffer>();
  if (!video->Open(path.c_str(), kVideoOpenFlags, kVideoExtraValue)) return false;
  video->mLoop = 1;
  Modes().mpMenuSkyVideo = std::move(video);
  return true;
}

// A looping clip ends only when it fails (1) or has no video (2): then the menu stands on
// a still screen.
void CGameApp::StepMenuSkyVideo() {
  if (!Modes().mpMenuSkyVideo || !Display().mpScreenBuffer) return;
  const uint32_t step = Modes().mpMenuSkyVideo->CopyTo(
      Display().mpScreenBuffer, 0, 0, Display().mpScreenBuffer->GetWidth(), Display().mpScreenBuffer->GetHeight(), 0, 0,
      Modes().mpMenuSkyVideo->mWidth, Modes().mpMenuSkyVideo->mHeight);
  if (step != 0) SetVideoSound();
}

void CGameApp::SetVideoSound() {
  if (!Modes().mpMenuSkyVideo) return;
  Modes().mpMenuSkyVideo->Stop();
  Modes().mpMenuSkyVideo.reset();
}
