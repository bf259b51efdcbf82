// The mode stack: stepping the mode on top, entering and leaving modes, and tearing every
// screen down.
#include <algorithm>
#include <chrono>
#include <exception>
#include <thread>

#include "Drovane/files/DataPaths.h"
#include "Drovane/files/DataSetFault.h"
#include "Drovane/debug/DebugLog.h"
#include "Drovane/app/MainWindow.h"
#include "Drovane/graphics/ScreenBuffer.h"
#include "Drovane/video/SmackerPlayer.h"
#include "Drovane/toolkit/ContainerWindow.h"
#include "Drovane/toolkit/DispatchBracket.h"
#include "StringIds.h"
#include "pel3d/math/View.h"
#include "platform/files/FileHandle.h"
#include "platform/window/MessageQueue.h"
#include "screens/dialogs/MessageBoxButtons.h"
#include "screens/options/MusicSwitches.h"
#include "shell/app/GameApp.h"
#include "shell/app/GameAppCareer.h"
#include "shell/app/GameAppDisplay.h"
#include "shell/app/GameAppFlight.h"
#include "shell/app/GameAppModes.h"
#include "shell/app/GameAppWindows.h"
#include "shell/modes/MessageBoxIds.h"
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

// Blocks the calling thread for the whole span; the menu and screen modes call it twice per frame
// in RunMode, so each of those frames takes at least 60 ms.
void CGameApp::Wait(uint32_t milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

// Steps only the mode that CurrentMode() reports, and always returns 0. After any mode, including
// quit, the statistics overlay is drawn when it is on, and then the palette view.
uint32_t CGameApp::RunMode() {
  switch (CurrentMode()) {
    case kModeQuit:
      // The quit flag is set before the teardown. DestroyScreens leaves every mode except startup
      // and quit, so kModeQuit is still on the stack when the quit message is posted.
      Modes().mQuitFlag = 1;
      DestroyScreens();
      platform::PostQuitMessage(0);
      break;
    // StartIntro replaces kModeIntroStart with kModeIntro, so it runs only once; the frames after
    // it take the kModeIntro branch.
    case kModeIntroStart: StartIntro(); break;
    case kModeIntro: StepIntro(); break;
    case kModeCareer: RunCareerMode(); break;
    case kModeFlight: RunFlightMode(); break;
    case kModeMainMenu:
      // The moving sky advances before the windows over it are drawn in the same frame.
      StepMenuSkyVideo();
      Wait(kScreenWaitMs);
      Windows().mWindowManager.DrawWindows();
      Wait(kScreenWaitMs);
      break;
    case kModeHangar:
    case kModeCatalog:
    case kModeMissionLog:
    case kModeInventory:
      Wait(kScreenWaitMs);
      Windows().mWindowManager.DrawWindows();
      Wait(kScreenWaitMs);
      break;
    default: break;
  }
  if (Display().mStatisticsOn) DrawStatisticsOverlay();
  DrawPaletteView();
  return 0;
}

// The chosen city's clip while it plays, else the selection: the root marks its windows
// dirty on every draw, so the previews move.
void CGameApp::RunCareerMode() {
  // While the career clip plays, only the clip is stepped; the selection windows are not drawn in
  // those frames.
  if (Career().mCareerVideoPlaying) {
    StepCareerVideo();
    return;
  }
  Windows().mWindowManager.DrawWindows();
}

// Without its render buffers (a display that could not be built again) flight has no view
// to draw, and shows its windows only.
void CGameApp::RunFlightMode() {
  // A flight that is paused, failed or otherwise not running only redraws its windows, so message
  // boxes still answer in that state.
  if (Flight().mCockpitScreen.mFlightState != kFlightRunning || !Flight().mCockpitScreen.RenderBuffer()) {
    Windows().mWindowManager.DrawWindows();
    return;
  }
  // Any exception from the frame or from drawing the windows sends flight to FailFlight, and
  // control returns before the career jump is applied.
  try {
    RunGameFrame();
    Windows().mWindowManager.DrawWindows();
  } catch (const std::exception& error) {
    DebugPrintf("The game frame failed: %s\n", error.what());
    FailFlight();
    return;
  } catch (...) {
    DebugPrintf("The game frame failed.\n");
    FailFlight();
    return;
  }
  // This is reached only after a frame and a draw that did not throw.
  ApplyPendingCareerJump();
}

// Nothing of the frame that threw may stay locked or drawn into.
void CGameApp::FailFlight() {
  // The state is changed first, so from the next frame on RunFlightMode skips RunGameFrame and
  // only draws windows.
  Flight().mCockpitScreen.mFlightState = kFlightFailedWhileRunning;
  SetFrameBuffer(nullptr);
  // The thrown frame may have left nested locks. The loop unlocks until the count is zero: a lock
  // count of 2 means two Unlock calls.
  if (CBackBuffer* render = Flight().mCockpitScreen.RenderBuffer()) {
    while (render->mLockCount > 0) render->Unlock();
  }
  if (Display().mpScreenBuffer) {
    while (Display().mpScreenBuffer->mLockCount > 0) Display().mpScreenBuffer->Unlock();
  }
  // The screen windows are closed before the yes/no box appears. The box's answer is handled by
  // AnswerUnrecoverableErrorBox through the command table.
  CloseRootChildren();
  ShowStringMessage(kUnrecoverableErrorBox, kStringUnrecoverableError, kBoxYes | kBoxNo);
}

void CGameApp::StartIntro() {
  std::string path;
  // The player is created only when the path resolves and names a regular file; otherwise the
  // failure is reported and the intro proceeds with no video.
  if (gDataPaths.GetPathString(kDataVideo, 0, "intro.smk", path) && platform::RegularFileExists(path)) {
    Modes().mpIntroVideo = std::make_unique<SmackerPlayer>(path.c_str(), kIntroWidth, kIntroHeight);
    Modes().mpIntroVideo->SetWindow(Display().mpMainWindow);
    Modes().mpIntroVideo->Open(nullptr, kVideoOpenFlags, kVideoExtraValue);
  } else {
    ReportUnreadableDataFile(path);
  }
  // The intro is stepped once right away. With no video, that first step moves straight on to the
  // main menu.
  LeaveMode(kModeIntroStart);
  EnterMode(kModeIntro);
  StepIntro();
}

void CGameApp::StepIntro() {
  // A DrawToWindow result of 0 keeps the intro running. Any other result, or a missing player,
  // ends the intro and opens the main menu.
  if (Modes().mpIntroVideo && Modes().mpIntroVideo->DrawToWindow() == 0) return;
  LeaveMode(kModeIntro);
  EnterMode(kModeMainMenu);
}

// While the app is inactive, the wait is kInactiveWaitMs. During the intro, the wait is the time
// to the next video frame, capped at that same value. Otherwise the base class decides.
uint32_t CGameApp::IdleWaitMs() const {
  if (!Modes().mActive) return kInactiveWaitMs;
  if (CurrentMode() == kModeIntro && Modes().mpIntroVideo)
    return std::min(Modes().mpIntroVideo->MillisecondsUntilNextFrame(), kInactiveWaitMs);
  return CApplication::IdleWaitMs();
}

// This does nothing when there is no screen buffer.
void CGameApp::ClearScreen(uint32_t colour) {
  if (Display().mpScreenBuffer) Display().mpScreenBuffer->ClearSurfaces(colour);
}

// Returns 0 for an unknown code and leaves the stack untouched. Startup, intro and quit are pushed
// without a screen. Flight is handed whole to EnterFlight. The six screen modes get a screen
// holder.
int32_t CGameApp::EnterMode(int32_t mode) {
  switch (mode) {
    case kModeStartup:
    case kModeIntroStart:
    case kModeIntro:
      Modes().mRedraw = 0;
      Modes().mModeStack.push_back(mode);
      return 1;
    case kModeQuit:
      Modes().mRedraw = 1;
      Modes().mModeStack.push_back(mode);
      // The quit flag is cleared on entry; RunMode sets it to 1 when it steps the quit mode.
      Modes().mQuitFlag = 0;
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
  Modes().mRedraw = 1;
  if (mode != kModeMainMenu) ClearScreen(0);
  // The code is pushed before the holder is attached and created.
  Modes().mModeStack.push_back(mode);
  ScreenHolder* holder = ScreenHolderForMode(mode);
  holder->Attach(this, Windows().mpRootWindow);
  holder->Create();
  // The day flag pointer is taken after Create, from the hangar screen. LeaveMode and
  // CloseRootChildren set it back to null.
  if (mode == kModeHangar) Modes().mpHangarDayFlag = Modes().mHangarScreen.DayFlag();
  // The inventory keeps the colours of the hangar under it.
  if (mode != kModeInventory && holder->LoadPalette()) holder->ApplyPalette(Display().mpScreenBuffer);
  if (mode == kModeMainMenu) PlayMenuSkyVideo();
  return 1;
}

// Returns 0, and tears nothing down, when the code is not on the stack. Otherwise it runs the
// mode's teardown and then removes the topmost entry with that code. If a code appears twice, only
// the upper entry goes.
int32_t CGameApp::LeaveMode(int32_t mode) {
  auto entry = std::find(Modes().mModeStack.rbegin(), Modes().mModeStack.rend(), mode);
  if (entry == Modes().mModeStack.rend()) return 0;
  switch (mode) {
    case kModeIntro:
      if (Modes().mpIntroVideo) Modes().mpIntroVideo->Stop();
      Modes().mpIntroVideo.reset();
      ClearScreen(0);
      break;
    case kModeMainMenu:
      ClearScreen(0);
      SetVideoSound();
      Modes().mMainMenuScreen.Destroy();
      break;
    case kModeCareer:
      ClearScreen(0);
      StopCareerVideo();
      Career().mCareerScreen.Destroy();
      break;
    case kModeFlight:
      // The city entry is logged before sound, the screen and the render buffers are torn down.
      LogCityEntry();
      // Menus and screens keep the radio and the effects; flight has them to itself.
      gRadio.SetPlaying(0);
      StopAllSoundEffects();
      ClearScreen(0);
      Flight().mCockpitScreen.Destroy();
      // Destroying the render buffers means RunFlightMode would draw only windows if flight were
      // stepped again.
      Flight().mCockpitScreen.DestroyRenderBuffers();
      Display().mViewSelected = false;
      break;
    case kModeHangar:
      Modes().mpHangarDayFlag = nullptr;
      Modes().mHangarScreen.Destroy();
      break;
    case kModeCatalog:
    case kModeMissionLog:
    case kModeInventory: ScreenHolderForMode(mode)->Destroy(); break;
    default: break;
  }
  // The screen's teardown may have left or entered modes: the entry is found again.
  entry = std::find(Modes().mModeStack.rbegin(), Modes().mModeStack.rend(), mode);
  // Converting the reverse iterator through std::next(entry).base() yields a forward iterator to
  // the same element. With the stack {startup, menu, hangar}, rbegin points at hangar, and
  // std::next(rbegin).base() is end()-1, which is also hangar.
  if (entry != Modes().mModeStack.rend()) Modes().mModeStack.erase(std::next(entry).base());
  return 1;
}

// The main menu and career screens are held here. Every other code is looked up by HolderForMode.
ScreenHolder* CGameApp::ScreenHolderForMode(int32_t mode) {
  switch (mode) {
    case kModeMainMenu: return &Modes().mMainMenuScreen;
    case kModeCareer: return &Career().mCareerScreen;
    default: return HolderForMode(mode);
  }
}

// Repeatedly leaves the topmost mode that is neither startup nor quit. The stack therefore unwinds
// from the top, and each screen's own teardown runs, until only those two kinds remain.
void CGameApp::DestroyScreens() {
  for (;;) {
    auto entry = std::find_if(Modes().mModeStack.rbegin(), Modes().mModeStack.rend(),
                              [](int32_t code) { return code != kModeStartup && code != kModeQuit; });
    if (entry == Modes().mModeStack.rend()) break;
    LeaveMode(*entry);
  }
  Modes().mpHangarDayFlag = nullptr;
  CloseRootChildren();
}

// Every holder drops its window pointers before the root's children are closed.
void CGameApp::CloseRootChildren() {
  Modes().mpHangarDayFlag = nullptr;
  for (int32_t mode : {kModeMainMenu, kModeCareer, kModeFlight, kModeHangar, kModeCatalog, kModeMissionLog,
                       kModeInventory})
    ScreenHolderForMode(mode)->ForgetWindows();
  // The check-up goes with them, and no longer holds the game paused.
  Windows().mpCheckupWindow = nullptr;
  LowerPauseCountFor(Windows().mCheckupPaused);
  if (!Windows().mpRootWindow) return;
  DispatchBracket bracket(&Windows().mWindowManager);
  // A copy of the child list is walked, since closing a window may change the root's own list.
  const std::vector<GraphicWindow*> windows = Windows().mpRootWindow->mChildren;
  for (GraphicWindow* window : windows) window->Close();
}

void CGameApp::ReloadScreenPalette() {
  // Reapplies the current mode's palette, if that mode has a holder and the palette loads.
  ScreenHolder* holder = ScreenHolderForMode(CurrentMode());
  if (holder && holder->LoadPalette()) holder->ApplyPalette(Display().mpScreenBuffer);
}
