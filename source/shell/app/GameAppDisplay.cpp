#include "Drovane/debug/DebugLog.h"
#include "Drovane/graphics/DirectDrawObject.h"
#include "Drovane/app/MainWindow.h"
#include "Drovane/graphics/ScreenBuffer.h"
#include "Drovane/toolkit/ContainerWindow.h"
#include "Drovane/toolkit/DisplayResolution.h"
#include "pel3d/math/View.h"
#include "shell/modes/FlightRenderMode.h"
#include "shell/app/GameApp.h"
#include "shell/app/GameAppDisplay.h"
#include "shell/app/GameAppFlight.h"
#include "shell/app/GameAppModes.h"
#include "shell/app/GameAppWindows.h"

// The application's display operations: the screen buffer, the root window over it, the
// display buffers and the display mode.

namespace {

constexpr int32_t kTextStripWidth = 640;
constexpr int32_t kTextStripHeight = 48;
constexpr int32_t kTextStripLineHeight = 12;

// Every window is gone once the screen is: any still there (one left out of the tree) is
// reported and deleted with its descendants.
void DeleteWindowsLeft() {
  if (GraphicWindow::listValidWindows.empty()) return;
  DebugPrintf("Assertion failed: !GraphicWindow::listValidWindows.size(), %zu windows left.\n",
              GraphicWindow::listValidWindows.size());
  while (!GraphicWindow::listValidWindows.empty()) {
    GraphicWindow* top = GraphicWindow::listValidWindows.front();
    while (top->mpParent) top = top->mpParent;
    delete top;
  }
}

}  // namespace

int32_t CGameApp::CreateScreenBuffer() {
  if (!Display().mpMainWindow) return 0;
  int32_t width = 0;
  int32_t height = 0;
  Display().mpMainWindow->GetClientSize(&width, &height);
  Display().mpScreenBuffer = new ScreenBuffer(Display().mpMainWindow, width, height, mpPalette,
                                              Display().mBackBufferCount, Display().mWindowed, 0);
  Display().mpMainWindow->SetBackBuffer(Display().mpScreenBuffer);
  Display().mpMainWindow->UpdateScreenRects();
  Windows().mpRootWindow =
      new ContainerWindow(RootRectForResolution(gResolution), 0, Display().mpScreenBuffer, this, 1);
  theRootWindow = Windows().mpRootWindow;
  Windows().mWindowManager.SetRootWindow(Windows().mpRootWindow);
  CreateTextStrip();
  return Display().mpScreenBuffer->mValid ? 1 : 0;
}

int32_t CGameApp::DestroyScreenBuffer() {
  // The engine's frame may lie in the screen's pixels.
  SetFrameBuffer(nullptr);
  DestroyTextStrip();
  if (Windows().mpRootWindow) {
    Windows().mWindowManager.DeleteWindow(Windows().mpRootWindow);
    Windows().mpRootWindow = nullptr;
  }
  // A root still waiting in a dispatch's queue is gone before the buffer it draws into.
  Windows().mWindowManager.FlushDeletedWindows();
  Windows().mWindowManager.SetRootWindow(nullptr);
  DeleteWindowsLeft();
  if (!Display().mpScreenBuffer) return 1;
  if (Display().mpMainWindow) Display().mpMainWindow->SetBackBuffer(nullptr);
  Display().mpScreenBuffer->ReleaseSurfaces();
  delete Display().mpScreenBuffer;
  Display().mpScreenBuffer = nullptr;
  return 1;
}

// The overlay's rows are 12 pixels apart: the strip's font has lines of 12, or each row
// would lose the bottom of the one before.
void CGameApp::CreateTextStrip() {
  if (Display().mpTextStrip) return;
  Display().mpTextStrip = new CBackBuffer(kTextStripWidth, kTextStripHeight);
  Display().mpTextStrip->SetFont(new GdiFont("Arial", kTextStripLineHeight, 0, 0, 1));
}

void CGameApp::DestroyTextStrip() {
  delete Display().mpTextStrip;
  Display().mpTextStrip = nullptr;
}

int32_t CGameApp::CreateDisplayBuffers() {
  if (Display().mPaletteViewOn) CreatePaletteView();
  CreateTextStrip();
  int32_t width = 0;
  int32_t height = 0;
  ScreenSize(width, height);
  for (int32_t mode : Modes().mModeStack) {
    if (mode == kModeFlight) Flight().mCockpitScreen.CreateRenderBuffers(width, height);
  }
  Display().mViewSelected = false;
  // New surfaces hold nothing: flight's background around the view is painted again.
  if (CurrentMode() == kModeFlight) ClearScreen(kCockpitBackground);
  return 1;
}

int32_t CGameApp::DestroyDisplayBuffers() {
  DestroyPaletteView();
  DestroyTextStrip();
  for (int32_t mode : Modes().mModeStack) {
    if (mode == kModeFlight) Flight().mCockpitScreen.DestroyRenderBuffers();
  }
  Display().mViewSelected = false;
  return 1;
}

int32_t CGameApp::SetDisplayMode() {
  if (lpDD)
    lpDD->SetDisplayMode(Display().mFullScreenMode.width, Display().mFullScreenMode.height,
                         Display().mFullScreenMode.bitsPerPixel);
  return 1;
}

int32_t CGameApp::RestoreDisplayMode() {
  if (lpDD) lpDD->RestoreDisplayMode();
  return 1;
}

void CGameApp::ReleaseScreenPalette() {
  if (Display().mpScreenBuffer) Display().mpScreenBuffer->ReleasePalette();
}

void CGameApp::ScreenSize(int32_t& width, int32_t& height) const {
  width = Display().mCurrentMode.width;
  height = Display().mCurrentMode.height;
  GetScreenSizeForResolution(gResolution, width, height);
}
