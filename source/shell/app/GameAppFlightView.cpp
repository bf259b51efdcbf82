// The display helpers of the flight frame: the render mode, the sky, the 3D view's target,
// its presentation with the cross-hair, and the statistics overlay.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Drovane/base/Arena.h"
#include "Drovane/graphics/BackBuffer.h"
#include "Drovane/graphics/ScreenBuffer.h"
#include "X/Objects/person/FigureDebug.h"
#include "game/world/DrawVisibleCells.h"
#include "game/world/WorldGlobals.h"
#include "game/world/WorldResources.h"
#include "pel3d/draw/DrawSettings.h"
#include "pel3d/draw/TerrainGrid.h"
#include "pel3d/draw/ViewDistance.h"
#include "pel3d/math/Projection.h"
#include "pel3d/math/View.h"
#include "pel3d/math/ViewFrameBuffer.h"
#include "platform/system/Clock.h"
#include "platform/text/TextLayout.h"
#include "shell/app/GameApp.h"
#include "shell/app/GameAppDisplay.h"
#include "shell/app/GameAppFlight.h"
#include "shell/app/GameAppSettings.h"
#include "shell/modes/FlightRenderMode.h"

namespace {

// The option words: the sky display and the Display Resolution setting.
constexpr size_t kSkyOption = 2;
constexpr size_t kDisplayResolutionOption = 3;
// The cross-hair: two bars of colour 0, 28 long and 2 thick, crossing 13 before the centre.
constexpr int32_t kMarkerLength = 28;
constexpr int32_t kMarkerThickness = 2;
constexpr int32_t kMarkerLead = 13;
constexpr int32_t kOverlayRowHeight = 12;
constexpr uint32_t kOverlayBackground = 255;
// Wide enough that a measured overlay line is never broken.
constexpr int32_t kMeasureWidth = 100000;
constexpr int32_t kHeadingTenthsPerTurn = 3600;

// The camera's heading in tenths of a degree clockwise from north: its forward axis, the
// third row of the camera matrix, seen from above.
int32_t CameraHeadingTenths() {
  const Matrix& matrix = gView.cameraMatrix;
  const double east = matrix[8];
  const double north = matrix[10];
  if (east == 0 && north == 0) return 0;
  const double tenths = std::atan2(east, north) * (kHeadingTenthsPerTurn / 2) / 3.14159265358979323846;
  const int32_t heading = static_cast<int32_t>(std::lround(tenths));
  return (heading % kHeadingTenthsPerTurn + kHeadingTenthsPerTurn) % kHeadingTenthsPerTurn;
}

// The duration between two readings of the performance counter, in 16.16 milliseconds.
int32_t DrawTime(uint64_t start, uint64_t end) {
  const uint64_t frequency = platform::QueryPerformanceFrequency();
  if (frequency == 0 || end < start) return 0;
  const double milliseconds = static_cast<double>(end - start) * 1000.0 / static_cast<double>(frequency);
  return static_cast<int32_t>(std::min(milliseconds * 65536.0, 2147483647.0));
}

uint32_t Kilobytes(uint32_t bytes) { return bytes >> 10; }

// Each line in rows of 12 from the strip's top, broken at its blanks where it would pass the
// strip's width, as many rows as the strip holds; the rows written.
int32_t DrawOverlayRows(CBackBuffer& strip, const std::vector<std::string>& lines) {
  const auto measure = [&strip](std::string_view piece) {
    const std::string text(piece);
    platform::Rect extent{0, 0, kMeasureWidth, kOverlayRowHeight};
    strip.DrawBufferText(text.c_str(), -1, kTextMeasure, &extent, nullptr);
    return extent.Width();
  };
  const int32_t most = strip.GetHeight() / kOverlayRowHeight;
  int32_t row = 0;
  for (const std::string& line : lines) {
    for (const platform::TextLine& piece : platform::BreakTextLines(line, strip.GetWidth(), true, measure)) {
      if (row >= most) return row;
      platform::Rect rect{0, row * kOverlayRowHeight, strip.GetWidth(), (row + 1) * kOverlayRowHeight};
      strip.DrawBufferText(piece.text.c_str(), -1, 0, &rect, nullptr);
      ++row;
    }
  }
  return row;
}

}  // namespace

void CGameApp::DrawFlightView() {
  SetupViewForDisplay();
  uint64_t start = 0;
  uint64_t end = 0;
  platform::QueryPerformanceCounter(start);
  DrawVisibleCells(WorldBitmapGroup);
  platform::QueryPerformanceCounter(end);
  Display().mLastDrawTime = DrawTime(start, end);
  Display().mLastDrawPolygons = gDrawSettings.counters.polygons;
  PresentFrame();
  if (Display().mpScreenBuffer) P3PersonDrawFigureDebug(*Display().mpScreenBuffer);
}

int32_t CGameApp::SetupViewForDisplay() {
  int32_t screenWidth = 0;
  int32_t screenHeight = 0;
  ScreenSize(screenWidth, screenHeight);
  const int32_t mode =
      ChooseRenderMode(screenWidth, Settings().mOptionWords[kDisplayResolutionOption], Display().mRenderMode,
                       Display().mLastDrawTime, Display().mLastDrawPolygons / 100);
  const bool half = mode == kViewModeReduced;
  CBackBuffer* target = half ? Flight().mCockpitScreen.RenderBuffer() : Display().mpScreenBuffer;
  const platform::Rect view = half ? Flight().mCockpitScreen.SmallView() : Flight().mCockpitScreen.FullView();
  if (!target || target->Lock() == 0) throw std::runtime_error("the 3D view's target cannot be locked");
  // The view grows over the whole screen while the panels are away, and shrinks back.
  if (mode != Display().mRenderMode || !Display().mViewSelected || view != Display().mSelectedView) {
    Display().mRenderMode = mode;
    Display().mViewSelected = true;
    Display().mSelectedView = view;
    RenderSurface surface{view.left, view.top, view.Width(), view.Height(), 0, target->mStride, target->GetHeight()};
    SetRenderSurface(surface);
    ComputeViewFrustum();
    const platform::Rect& full = Flight().mCockpitScreen.FullView();
    SetViewDisplaySize(mode, full.Width(), full.Height(), half ? 0 : target->mStride);
  }
  // The sky colour goes only where the sky picture does not: the rows below it.
  const bool skyShown = Settings().mOptionWords[kSkyOption] != 0;
  platform::Rect belowSky = view;
  if (skyShown) belowSky.top += Flight().mCockpitScreen.Sky().RowsDrawn(view.Height(), half);
  if (belowSky.top < belowSky.bottom) target->FillPixels(gNightFlag ? kNightSkyColour : kDaySkyColour, &belowSky);
  uint8_t* pixels = target->mpBits + static_cast<ptrdiff_t>(view.top) * target->mStride + view.left;
  if (skyShown)
    Flight().mCockpitScreen.Sky().Draw(pixels, target->mStride, view.Width(), view.Height(), CameraHeadingTenths(),
                                       half);
  SetFrameBuffer(pixels);
  return 1;
}

void CGameApp::PresentFrame() {
  if (Display().mRenderMode == kViewModeReduced) {
    CBackBuffer* render = Flight().mCockpitScreen.RenderBuffer();
    render->Unlock();
    const platform::Rect& full = Flight().mCockpitScreen.FullView();
    const platform::Rect small = Flight().mCockpitScreen.SmallView();
    render->CopyRectTo(Display().mpScreenBuffer, full.left, full.top, full.right, full.bottom, small.left, small.top,
                       small.right, small.bottom);
    DrawCenterMarker(Display().mpScreenBuffer);
    return;
  }
  DrawCenterMarker(Display().mpScreenBuffer);
  Display().mpScreenBuffer->Unlock();
}

void CGameApp::DrawCenterMarker(CBackBuffer* surface) {
  if (!surface || (gCameraMode != kCameraCockpit && gCameraMode != kCameraHighRear)) return;
  const platform::Rect& view = Flight().mCockpitScreen.FullView();
  const int32_t x = (view.left + view.right) / 2;
  const int32_t y = (view.top + view.bottom) / 2;
  const platform::Rect vertical{x, y - kMarkerLead, x + kMarkerThickness, y - kMarkerLead + kMarkerLength};
  const platform::Rect horizontal{x - kMarkerLead, y, x - kMarkerLead + kMarkerLength, y + kMarkerThickness};
  if (surface->Lock() == 0) return;
  surface->FillPixels(0, &vertical);
  surface->FillPixels(0, &horizontal);
  surface->Unlock();
}

void CGameApp::DrawStatisticsOverlay() {
  if (!Display().mpTextStrip || !Display().mpScreenBuffer) return;
  Display().mpTextStrip->FillRect(kOverlayBackground, nullptr);
  std::vector<std::string> lines;
  char line[200];
  if (CurrentMode() == kModeFlight) {
    // The engine counts the ground's triangles apart from the objects' polygons.
    const DrawCounters& drawn = gDrawSettings.counters;
    std::snprintf(line, sizeof line, "FPS=%.1f C=%d, CR=%d Gr=%d Obj=%d DrGr=%d DrObj=%d Dim=%d Alt=%d GridProj = %d",
                  static_cast<double>(Display().mFrameRate), drawn.polygons + drawn.groundPolygons,
                  drawn.facesConsidered, gGrid.groundCount, gGrid.cellCount, drawn.groundPolygons, drawn.polygons,
                  gGrid.cells, gView.cameraPosition.y >> 16, gGrid.corners);
    lines.emplace_back(line);
    const MemoryStatistics& memory = gMemoryStatistics;
    std::snprintf(line, sizeof line, "MemC=%dK U=%dK M=%dK, MemS=%uK, MemB=%uK",
                  static_cast<int>(Kilobytes(memory.allocated)), static_cast<int>(Kilobytes(memory.inUse)),
                  static_cast<int>(Kilobytes(memory.peak)), Kilobytes(static_cast<uint32_t>(gSurfaceMemory)),
                  Kilobytes(memory.released));
    lines.emplace_back(line);
  } else {
    std::snprintf(line, sizeof line, "FPS=%.1f", static_cast<double>(Display().mFrameRate));
    lines.emplace_back(line);
  }
  const int32_t rows = DrawOverlayRows(*Display().mpTextStrip, lines);
  Display().mpTextStrip->Compose(Display().mpScreenBuffer, 0, 0, 0, 0, Display().mpTextStrip->GetWidth(),
                                 rows * kOverlayRowHeight);
}
