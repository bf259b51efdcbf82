/*
 * Draws the display's picture into a back surface in system memory, and Swap or ComposeToWindow
 * blit it onto the primary surface, clipped to the window. CreateSurfaces must succeed before any
 * drawing takes effect. The palette lives in the shared lpPalette, which UsePalette replaces and
 * ReleasePalette releases. gSurfaceMemory counts width times height bytes for each surface made
 * and gives them back as each surface is released.
 */
#include "Drovane/graphics/ScreenBuffer.h"

#include "Drovane/graphics/DirectDrawObject.h"
#include "Drovane/debug/ErrorReport.h"
#include "Drovane/app/WinWindow.h"
#include "platform/window/MessageQueue.h"
#include "platform/display/StaticColours.h"
#include "platform/display/SystemPalette.h"

using namespace platform;

namespace {

constexpr uint32_t kBackSurfaceCaps = kSurfaceOffscreenPlain | kSurfaceSystemMemory;
constexpr uint8_t kGameColourFlags = kPaletteReserved | kPaletteNoCollapse;
constexpr const char* kCreateFailed = "Error in ScreenBuffer::CreateSurfaces() after CreateSurface().";

WindowHandle HandleOf(const WinWindow* window) { return window ? window->mWindow : kNoWindow; }

}  // namespace

// A 640 x 480 buffer with no surfaces, window or palette; Swap returns 0 until CreateSurfaces has
// run.
ScreenBuffer::ScreenBuffer() {
  mUseBackSurface = true;
  mWidth = 640;
  mHeight = 480;
  mRect = {0, 0, 640, 480};
}

ScreenBuffer::ScreenBuffer(WinWindow* window, int32_t width, int32_t height, const uint32_t* paletteEntries,
                           int16_t backBufferCount, int32_t windowed, int32_t pageFlip)
    : mpWindow(window), mBackBufferCount(backBufferCount), mWindowed(windowed), mPageFlip(windowed ? 0 : pageFlip) {
  mUseBackSurface = true;
  mWidth = width;
  mHeight = height;
  SetDisplayRect({0, 0, width, height});
  CreateSurfaces();
  UsePalette(paletteEntries);
}

ScreenBuffer::~ScreenBuffer() {
  ReleaseSurfaces();
  ReleasePalette();
}

void ScreenBuffer::ReleaseScreenSurface(DisplaySurface*& surface) {
  if (!surface) return;
  surface->Release();
  surface = nullptr;
  // mWidth and mHeight must not change after CreateSurfaces, or the count drifts. At 640 x 480,
  // creating adds 614400 and each release takes back 307200.
  gSurfaceMemory -= mWidth * mHeight;
}

int32_t ScreenBuffer::ReleaseSurfaces() {
  ReleaseScreenSurface(mpFrontSurface);
  ReleaseScreenSurface(mpBackSurface);
  if (mpClipper) {
    mpClipper->Release();
    mpClipper = nullptr;
  }
  return 1;
}

int32_t ScreenBuffer::CreateSurfaces() {
  mpFrontSurface = nullptr;
  mpBackSurface = nullptr;
  ResultCode result = lpDD ? lpDD->CreateSurface(0, 0, kSurfacePrimary, &mpFrontSurface) : kDisplayCurrentlyNotAvailable;
  if (result != kResultOk) {
    mValid = 0;
    mpFrontSurface = nullptr;
    ReportDirectDrawError(result, kCreateFailed);
    return 0;
  }
  result = lpDD->CreateSurface(mWidth, mHeight, kBackSurfaceCaps, &mpBackSurface);
  if (result != kResultOk) {
    mValid = 0;
    mpBackSurface = nullptr;
    // The front surface is released here without changing gSurfaceMemory, because the count is
    // only raised once both surfaces exist.
    mpFrontSurface->Release();
    mpFrontSurface = nullptr;
    ReportDirectDrawError(result, kCreateFailed);
    return 0;
  }
  gSurfaceMemory += 2 * mWidth * mHeight;
  // A clipper left from an earlier call is reused. ReleaseSurfaces drops the clipper, so a create
  // after a release makes a new one.
  if (!mpClipper) {
    result = lpDD->CreateClipper(&mpClipper);
    if (result != kResultOk) {
      mValid = 0;
      mpClipper = nullptr;
      ReportDirectDrawError(result, "Error in ScreenBuffer::CreateSurfaces() after CreateClipper().");
      return 0;
    }
  }
  mpClipper->SetWindow(HandleOf(mpWindow));
  mpFrontSurface->SetClipper(mpClipper);
  // One lock gives the buffer the back surface's pitch.
  if (Lock() > 0) Unlock();
  ClearSurfaces(0);
  return 1;
}

ResultCode ScreenBuffer::FillSurface(DisplaySurface* surface, uint32_t color) {
  BltFx fx;
  fx.fillColor = color;
  ResultCode result;
  do {
    result = surface->Blt(nullptr, nullptr, nullptr, kBltWait | kBltColorFill, &fx);
  } while (result == kDisplayWasStillDrawing);
  return result;
}

int32_t ScreenBuffer::ClearSurfaces(uint32_t color) {
  if (!mpFrontSurface || !mpBackSurface) return 0;
  // The front surface is cleared first. The first failing fill is reported and ends the clear, so
  // the back surface is left as it was if the front fails.
  for (DisplaySurface* surface : {mpFrontSurface, mpBackSurface}) {
    const ResultCode result = FillSurface(surface, color);
    if (result != kResultOk) {
      ReportDirectDrawError(result, "Error in ScreenBuffer::ClearSurfaces() after Blt(DDBLT_COLORFILL).");
      return 0;
    }
  }
  return 1;
}

uint32_t ScreenBuffer::Swap(WinWindow*, int32_t, int32_t) {
  if (!mpFrontSurface || !mpBackSurface) return 0;
  const Rect whole{0, 0, mWidth, mHeight};
  // The whole back surface goes to mDisplayRect; the window, x and y arguments are not used.
  const ResultCode result = mpFrontSurface->Blt(&mDisplayRect, mpBackSurface, &whole, kBltWait, nullptr);
  if (result != kResultOk) {
    ReportDirectDrawError(result, "Error in ScreenBuffer::Swap() after Blt().");
    return 0;
  }
  return 1;
}

uint32_t ScreenBuffer::ComposeToWindow(WinWindow*, int32_t srcLeft, int32_t srcTop, int32_t srcRight,
                                       int32_t srcBottom, int32_t x, int32_t y) {
  if (!mpFrontSurface || !mpBackSurface) return kNoSurface;
  const Rect source{srcLeft, srcTop, srcRight, srcBottom};
  // The target has the source's size, moved by the display rectangle's origin. For example, left
  // 100, top 50, x 10, y 20 and source (0, 0, 64, 32) give (110, 70, 174, 102).
  const Rect onScreen{mDisplayRect.left + x, mDisplayRect.top + y, mDisplayRect.left + x + source.Width(),
                      mDisplayRect.top + y + source.Height()};
  const ResultCode result = mpFrontSurface->Blt(&onScreen, mpBackSurface, &source, kBltWait, nullptr);
  if (result != kResultOk) ReportDirectDrawError(result, "Error in ScreenBuffer::ComposeToWindow() after Blt().");
  return result;
}

uint32_t ScreenBuffer::FillRect(uint32_t color, const Rect* rect) {
  mBltFx.fillColor = color;
  // With no rectangle, the fill covers the display's size starting at the back surface's corner,
  // not at the display rectangle's position.
  const Rect area = rect ? *rect : Rect{0, 0, mDisplayRect.Width(), mDisplayRect.Height()};
  if (!mpBackSurface) return 0;
  const ResultCode result = mpBackSurface->Blt(&area, nullptr, nullptr, kBltWait | kBltColorFill, &mBltFx);
  if (result != kResultOk) ReportDirectDrawError(result, "Error in ScreenBuffer::FillRect() after mpBackSurface->Blt().");
  return 0;
}

int32_t ScreenBuffer::UsePalette(const uint32_t* entries) {
  if (!entries) {
    if (!lpPalette) return 0;
    if (mpFrontSurface) mpFrontSurface->SetPalette(lpPalette);
    return 1;
  }
  PaletteEntry built[256];
  if (mWindowed) {
    for (int32_t i = 0; i < 256; ++i) {
      // This is an explicit entry: its red byte holds the system palette index i, so the window
      // keeps the system's static colour at that index.
      if (IsStaticColourIndex(i)) built[i] = {static_cast<uint8_t>(i), 0, 0, kPaletteExplicit};
    }
  } else {
    GetSystemPaletteEntries(0, 256, built);
  }
  for (int32_t i = kFirstGameColour; i <= kLastGameColour; ++i) {
    const uint32_t colour = entries[i];
    // The casts keep the low byte of each shift, so 0x00FF8040 becomes red 255, green 128, blue
    // 64.
    built[i] = {static_cast<uint8_t>(colour >> 16), static_cast<uint8_t>(colour >> 8), static_cast<uint8_t>(colour),
                kGameColourFlags};
  }
  // The old palette is released before the new one is made. So a failed CreatePalette leaves no
  // palette at all, yet still returns 1.
  ReleasePalette();
  if (!lpDD) return 1;
  const ResultCode result = lpDD->CreatePalette(kPalette8Bit, built, &mpPalette);
  if (result != kResultOk) {
    mpPalette = nullptr;
    ReportDirectDrawError(result, "Error in ScreenBuffer::UsePalette() after CreatePalette().");
    return 1;
  }
  lpPalette = mpPalette;
  SetPalette();
  // Posting WM_QUERYNEWPALETTE asks the window to realise the new palette.
  if (HandleOf(mpWindow) != kNoWindow) PostMessage(mpWindow->mWindow, WM_QUERYNEWPALETTE, 0, 0);
  return 1;
}

void ScreenBuffer::ReleasePalette() {
  // The palette is released through lpPalette, which UsePalette sets to mpPalette. mpPalette is
  // only cleared, so it never points at a released palette.
  if (lpPalette) {
    lpPalette->Release();
    lpPalette = nullptr;
  }
  mpPalette = nullptr;
}

void ScreenBuffer::SetPalette() {
  if (!mpPalette || !mpFrontSurface) return;
  const ResultCode result = mpFrontSurface->SetPalette(mpPalette);
  if (result != kResultOk) ReportDirectDrawError(result, "Error in ScreenBuffer::SetPalette() after mpFrontSurface->SetPalette().");
}

void ScreenBuffer::SetDisplayRect(const Rect& rect) {
  mDisplayRect = rect;
  mRect = rect;
}

void ScreenBuffer::WaitForVerticalBlank() {
  if (!lpDD) return;
  bool inBlank = false;
  // Waits until the display reports a vertical blank, and also stops at the first failed status
  // call.
  while (lpDD->GetVerticalBlankStatus(inBlank) == kResultOk && !inBlank) {
  }
}
