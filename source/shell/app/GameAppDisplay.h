#pragma once
#include <cstdint>
#include <memory>

#include "Drovane/time/Stopwatch.h"
#include "platform/window/WindowMessages.h"

class CBackBuffer;
class MainWindow;
class PaletteViewBuffer;
class ScreenBuffer;

// A display configuration: picture size and bits per pixel.
struct DisplayRecord {
  int32_t width = 0;
  int32_t height = 0;
  int32_t bitsPerPixel = 0;
  bool operator==(const DisplayRecord&) const = default;
};

// The application's display: the main window and the screen buffer over it, full screen or
// windowed, the strips and overlays drawn on the screen, the frame rate and the 3D view's
// drawing.
struct GameAppDisplay {
  MainWindow* mpMainWindow = nullptr;
  ScreenBuffer* mpScreenBuffer = nullptr;
  int16_t mBackBufferCount = 1;
  int32_t mWindowed = 1;
  // 1 while a display switch runs.
  int32_t mSwitching = 0;
  // The strip the message lines are drawn through; null while there is none.
  CBackBuffer* mpTextStrip = nullptr;
  Stopwatch mFrameStopwatch{1};
  float mFrameRate = 10.0f;
  DisplayRecord mFullScreenMode{640, 480, 8};
  DisplayRecord mWindowedMode{640, 480, 8};
  DisplayRecord mDesktopMode;
  DisplayRecord mCurrentMode;
  // While set, every frame ends with the palette view drawn at (10, 10) of the screen.
  int32_t mPaletteViewOn = 0;
  std::unique_ptr<PaletteViewBuffer> mpPaletteView;
  // The statistics overlay (command 203).
  int32_t mStatisticsOn = 0;
  // The 3D view's render mode and whether the engine's view is set for it.
  int32_t mRenderMode = 16;
  bool mViewSelected = false;
  // The rectangle the 3D view was last selected for.
  platform::Rect mSelectedView;
  // The last 3D draw: its time in 16.16 milliseconds and its polygons.
  int32_t mLastDrawTime = 0;
  int32_t mLastDrawPolygons = 0;
};
