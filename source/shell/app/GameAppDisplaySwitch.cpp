#include "Drovane/graphics/DirectDrawObject.h"
#include "Drovane/debug/ErrorReport.h"
#include "Drovane/app/MainWindow.h"
#include "Drovane/graphics/ScreenBuffer.h"
#include "Drovane/toolkit/ContainerWindow.h"
#include "platform/display/DisplayDevice.h"
#include "pel3d/math/View.h"
#include "shell/app/GameApp.h"
#include "shell/app/GameAppDisplay.h"
#include "shell/app/GameAppWindows.h"

// The switch between full screen and a window. The picture keeps its size in both modes;
// the surfaces, the buffers made on them, the windows' images and the palette are dropped
// and made again around the change of the display's cooperative level.

int32_t CGameApp::IsFullScreenModeUsable() const { return 1; }

int32_t CGameApp::ToggleScreenMode() {
  return Display().mWindowed == 0 ? SwitchToWindowedMode() : SwitchToFullScreenMode();
}

int32_t CGameApp::SwitchToWindowedMode() {
  if (Display().mSwitching) return 0;
  if (Display().mWindowed == 1) return 1;
  if (!IsDesktopModeUsable()) return 0;
  return SwitchDisplay(1);
}

int32_t CGameApp::SwitchToFullScreenMode() {
  if (Display().mSwitching) return 0;
  if (Display().mWindowed == 0) return 1;
  if (!IsFullScreenModeUsable()) return 0;
  return SwitchDisplay(0);
}

// A refused cooperative level would leave nothing shown and every later switch refused:
// the mode there was comes back instead, and the switch answers 0.
int32_t CGameApp::SwitchDisplay(int32_t windowed) {
  Display().mSwitching = 1;
  ReleaseDisplay();
  const int32_t previous = Display().mWindowed;
  Display().mWindowed = windowed;
  const uint32_t result = SetCooperativeLevelFor(windowed);
  if (result != 0) {
    ReportDirectDrawError(result, windowed ? "Error in CGameApp::SwitchToWindowedMode() after SetCooperativeLevel()"
                                           : "Error in CGameApp::SwitchToFullScreenMode() after lpDD->SetCooperativeLevel()");
    Display().mWindowed = previous;
    const uint32_t restored = SetCooperativeLevelFor(previous);
    if (restored != 0) ReportDirectDrawError(restored, "Error in CGameApp::SwitchDisplay() after restoring SetCooperativeLevel()");
  }
  RebuildDisplay();
  Display().mSwitching = 0;
  return result == 0 ? 1 : 0;
}

void CGameApp::ReleaseDisplay() {
  ReleaseScreenPalette();
  if (Display().mpMainWindow) {
    if (Display().mWindowed) {
      Display().mpMainWindow->WillSwitchToFullScreen();
    } else {
      Display().mpMainWindow->WillSwitchToWindowed();
    }
  }
  if (Windows().mpRootWindow) Windows().mpRootWindow->DestroyImages();
  DestroyDisplayBuffers();
  // The engine's frame may lie in the screen's pixels.
  SetFrameBuffer(nullptr);
  if (Display().mpScreenBuffer) Display().mpScreenBuffer->ReleaseSurfaces();
}

// The display for mWindowed: its mode, the surfaces, the buffers, the images, the main
// window's style and the palette.
void CGameApp::RebuildDisplay() {
  if (Display().mWindowed) {
    RestoreDisplayMode();
  } else {
    SetDisplayMode();
  }
  if (Display().mpScreenBuffer) {
    Display().mpScreenBuffer->SetWindowed(Display().mWindowed);
    Display().mpScreenBuffer->CreateSurfaces();
  }
  CreateDisplayBuffers();
  if (Windows().mpRootWindow) Windows().mpRootWindow->CreateImages();
  if (Display().mpMainWindow) {
    if (Display().mWindowed) {
      Display().mpMainWindow->SetWindowedStyle();
    } else {
      Display().mpMainWindow->SetFullScreenStyle();
    }
  }
  ReloadScreenPalette();
}

uint32_t CGameApp::SetCooperativeLevelFor(int32_t windowed) {
  if (!lpDD || !Display().mpMainWindow) return 0;
  const uint32_t level =
      windowed ? platform::kCooperativeNormal : platform::kCooperativeExclusive | platform::kCooperativeFullScreen;
  return lpDD->SetCooperativeLevel(Display().mpMainWindow->mWindow, level);
}
