// The mode stack: stepping the mode on top, entering and leaving modes, and tearing every
// screen down.
#include <algorithm>
#include <chrono>
#include <exception>
#include <thread>

#include "Drovane/files/DataPaths.h"
#include "Drovane/debug/DebugLog.h"
#include "Drovane/app/MainWindow.h"
#include "Drovane/graphics/ScreenBuffer.h"
#include "Drovane/video/SmackerPlayer.h"
#include "Drovane/toolkit/ContainerWindow.h"
#include "Drovane/toolkit/DispatchBracket.h"
#include "StringIds.h"
#include "pel3d/math/View.h"
#include "platform/FileHandle.h"
#include "platform/MessageQueue.h"
#include "screens/MessageBoxButtons.h"
#include "screens/MusicSwitches.h"
#include "shell/GameApp.h"
#include "shell/MessageBoxIds.h"
#include "sound/Radio.h"
#include "sound/SoundEffects.h"

namespace {

// The intro's band of the screen, which it is centred in.
constexpr int32_t kIntroWidth = 640;
constexpr int32_t kIntroHeight = 278;
// Every sound track, and no extra buffer.
constexpr uint32_t kVideoOpenFlags = 0xFE000;
constexpr int32_t kVideoExtraValue = -1;
// The screens draw their windows between two such waits.
constexpr uint32_t kScreenWaitMs = 30;

}  // namespace

void CGameApp::Wait(uint32_t milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

uint32_t CGameApp::RunMode() {
  switch (CurrentMode()) {
    case kModeQuit:
      mQuitFlag = 1;
      DestroyScreens();
      platform::PostQuitMessage(0);
      break;
    case kModeIntroStart: StartIntro(); break;
    case kModeIntro: StepIntro(); break;
    case kModeCareer: RunCareerMode(); break;
    case kModeFlight: RunFlightMode(); break;
    case kModeMainMenu:
      StepMenuSkyVideo();
      Wait(kScreenWaitMs);
      mWindowManager.DrawWindows();
      Wait(kScreenWaitMs);
      break;
    case kModeHangar:
    case kModeCatalog:
    case kModeMissionLog:
    case kModeInventory:
      Wait(kScreenWaitMs);
      mWindowManager.DrawWindows();
      Wait(kScreenWaitMs);
      break;
    default: break;
  }
  if (mStatisticsOn) DrawStatisticsOverlay();
  DrawPaletteView();
  return 0;
}

// The chosen city's clip while it plays, else the selection: the root marks its windows
// dirty on every draw, so the previews move.
void CGameApp::RunCareerMode() {
  if (mCareerVideoPlaying) {
    StepCareerVideo();
    return;
  }
  mWindowManager.DrawWindows();
}

// Without its render buffers (a display that could not be built again) flight has no view
// to draw, and shows its windows only.
void CGameApp::RunFlightMode() {
  if (mCockpitScreen.mFlightState != kFlightRunning || !mCockpitScreen.RenderBuffer()) {
    mWindowManager.DrawWindows();
    return;
  }
  try {
    RunGameFrame();
    mWindowManager.DrawWindows();
  } catch (const std::exception& error) {
    DebugPrintf("The game frame failed: %s\n", error.what());
    FailFlight();
    return;
  } catch (...) {
    DebugPrintf("The game frame failed.\n");
    FailFlight();
    return;
  }
  ApplyPendingCareerJump();
}

// Nothing of the frame that threw may stay locked or drawn into.
void CGameApp::FailFlight() {
  mCockpitScreen.mFlightState = kFlightFailedWhileRunning;
  SetFrameBuffer(nullptr);
  if (CBackBuffer* render = mCockpitScreen.RenderBuffer()) {
    while (render->mLockCount > 0) render->Unlock();
  }
  if (mpScreenBuffer) {
    while (mpScreenBuffer->mLockCount > 0) mpScreenBuffer->Unlock();
  }
  CloseRootChildren();
  ShowStringMessage(kUnrecoverableErrorBox, kStringUnrecoverableError, kBoxYes | kBoxNo);
}

void CGameApp::StartIntro() {
  std::string path;
  if (gDataPaths.GetPathString(kDataVideo, 0, "intro.smk", path) && platform::RegularFileExists(path)) {
    mpIntroVideo = std::make_unique<SmackerPlayer>(path.c_str(), kIntroWidth, kIntroHeight);
    mpIntroVideo->SetWindow(mpMainWindow);
    mpIntroVideo->Open(nullptr, kVideoOpenFlags, kVideoExtraValue);
  }
  LeaveMode(kModeIntroStart);
  EnterMode(kModeIntro);
  StepIntro();
}

void CGameApp::StepIntro() {
  if (mpIntroVideo && mpIntroVideo->DrawToWindow() == 0) return;
  LeaveMode(kModeIntro);
  EnterMode(kModeMainMenu);
}

uint32_t CGameApp::IdleWaitMs() const {
  if (!mActive) return kInactiveWaitMs;
  if (CurrentMode() == kModeIntro && mpIntroVideo)
    return std::min(mpIntroVideo->MillisecondsUntilNextFrame(), kInactiveWaitMs);
  return CApplication::IdleWaitMs();
}

void CGameApp::ClearScreen(uint32_t colour) {
  if (mpScreenBuffer) mpScreenBuffer->ClearSurfaces(colour);
}

int32_t CGameApp::EnterMode(int32_t mode) {
  switch (mode) {
    case kModeStartup:
    case kModeIntroStart:
    case kModeIntro:
      mRedraw = 0;
      mModeStack.push_back(mode);
      return 1;
    case kModeQuit:
      mRedraw = 1;
      mModeStack.push_back(mode);
      mQuitFlag = 0;
      return 1;
    case kModeFlight: EnterFlight(); return 1;
    case kModeMainMenu:
    case kModeCareer:
    case kModeHangar:
    case kModeCatalog:
    case kModeMissionLog:
    case kModeInventory: break;
    default: return 0;
  }
  mRedraw = 1;
  if (mode != kModeMainMenu) ClearScreen(0);
  mModeStack.push_back(mode);
  ScreenHolder* holder = ScreenHolderForMode(mode);
  holder->Attach(this, mpRootWindow);
  holder->Create();
  if (mode == kModeHangar) mpHangarDayFlag = mHangarScreen.DayFlag();
  // The inventory keeps the colours of the hangar under it.
  if (mode != kModeInventory && holder->LoadPalette()) holder->ApplyPalette(mpScreenBuffer);
  if (mode == kModeMainMenu) PlayMenuSkyVideo();
  return 1;
}

int32_t CGameApp::LeaveMode(int32_t mode) {
  auto entry = std::find(mModeStack.rbegin(), mModeStack.rend(), mode);
  if (entry == mModeStack.rend()) return 0;
  switch (mode) {
    case kModeIntro:
      if (mpIntroVideo) mpIntroVideo->Stop();
      mpIntroVideo.reset();
      ClearScreen(0);
      break;
    case kModeMainMenu:
      ClearScreen(0);
      SetVideoSound();
      mMainMenuScreen.Destroy();
      break;
    case kModeCareer:
      ClearScreen(0);
      StopCareerVideo();
      mCareerScreen.Destroy();
      break;
    case kModeFlight:
      LogCityEntry();
      // Menus and screens keep the radio and the effects; flight has them to itself.
      gRadio.SetPlaying(0);
      StopAllSoundEffects();
      ClearScreen(0);
      mCockpitScreen.Destroy();
      mCockpitScreen.DestroyRenderBuffers();
      mViewSelected = false;
      break;
    case kModeHangar:
      mpHangarDayFlag = nullptr;
      mHangarScreen.Destroy();
      break;
    case kModeCatalog:
    case kModeMissionLog:
    case kModeInventory: ScreenHolderForMode(mode)->Destroy(); break;
    default: break;
  }
  // The screen's teardown may have left or entered modes: the entry is found again.
  entry = std::find(mModeStack.rbegin(), mModeStack.rend(), mode);
  if (entry != mModeStack.rend()) mModeStack.erase(std::next(entry).base());
  return 1;
}

ScreenHolder* CGameApp::ScreenHolderForMode(int32_t mode) {
  switch (mode) {
    case kModeMainMenu: return &mMainMenuScreen;
    case kModeCareer: return &mCareerScreen;
    default: return HolderForMode(mode);
  }
}

void CGameApp::DestroyScreens() {
  for (;;) {
    auto entry = std::find_if(mModeStack.rbegin(), mModeStack.rend(),
                              [](int32_t code) { return code != kModeStartup && code != kModeQuit; });
    if (entry == mModeStack.rend()) break;
    LeaveMode(*entry);
  }
  mpHangarDayFlag = nullptr;
  CloseRootChildren();
}

void CGameApp::CloseRootChildren() {
  mpHangarDayFlag = nullptr;
  for (int32_t mode : {kModeMainMenu, kModeCareer, kModeFlight, kModeHangar, kModeCatalog, kModeMissionLog,
                       kModeInventory})
    ScreenHolderForMode(mode)->ForgetWindows();
  // The check-up goes with them, and no longer holds the game paused.
  mpCheckupWindow = nullptr;
  LowerPauseCountFor(mCheckupPaused);
  if (!mpRootWindow) return;
  DispatchBracket bracket(&mWindowManager);
  const std::vector<GraphicWindow*> windows = mpRootWindow->mChildren;
  for (GraphicWindow* window : windows) window->Close();
}

void CGameApp::ReloadScreenPalette() {
  ScreenHolder* holder = ScreenHolderForMode(CurrentMode());
  if (holder && holder->LoadPalette()) holder->ApplyPalette(mpScreenBuffer);
}
