#include "game/radar/RadarView3D.h"

#include <algorithm>
#include <cstring>

#include "game/city/CellMap.h"
#include "game/heli/fleet/HeliRec.h"
#include "game/radar/RadarCellColours.h"
#include "game/world/DrawVisibleCells.h"
#include "game/world/WorldResources.h"
#include "pel3d/draw/DrawSettings.h"
#include "pel3d/math/Matrix.h"
#include "pel3d/math/Projection.h"
#include "pel3d/math/View.h"
#include "pel3d/math/ViewFrameBuffer.h"

namespace {

// Straight down, in tenths of a degree.
constexpr Fixedpoint kLookDown = 900 * kFixedOne;
// With the engine's 60-degree field, the ground at this depth spans 128 cells across the
// image's 128 pixels (64 cells each way of 64 units over tan 30 degrees); each zoom step
// halves it.
constexpr int32_t kZoomZeroHeight = 7094;
constexpr Fixedpoint kNoFog = 0x7FFF0000;

// The engine's view while the radar borrows it. Assigning into these keeps their storage,
// so the borrowing allocates nothing after the first time.
struct BorrowedView {
  ViewState flight;
  ViewFrameBuffer flightBuffer;
  ViewState radar;
  bool radarReady = false;
  // The engine reads up to two rows past the view's last.
  std::array<uint8_t, kRadarWidth * (kRadarHeight + 2)> pixels{};
};

BorrowedView& Borrowed() {
  static BorrowedView view;
  return view;
}

void SetUpRadarView(BorrowedView& view) {
  if (view.radarReady) {
    gView = view.radar;
    return;
  }
  RenderSurface surface{0, 0, kRadarWidth, kRadarHeight, 0, kRadarWidth, kRadarHeight};
  SetPixelAspect(kFixedOne);
  SetRenderSurface(surface);
  ComputeViewFrustum();
  SetFarClip(0);
  view.radar = gView;
  view.radarReady = true;
}

Fixedpoint CellWestEdge(int32_t x) { return ((x & (kMapSize - 1)) * kCellUnits) * kFixedOne - kWorldHalf; }
Fixedpoint CellNorthEdge(int32_t y) { return kWorldHalf - ((y & (kMapSize - 1)) * kCellUnits) * kFixedOne; }

Matrix LookingDown(const Vec3& eye) {
  Matrix matrix;
  MatrixIdentity(matrix);
  MatrixRotateX(kLookDown, matrix);
  Vec3 moved;
  TransformVertex({-eye.x, -eye.y, -eye.z}, moved, matrix);
  matrix[3] = moved.x;
  matrix[7] = moved.y;
  matrix[11] = moved.z;
  return matrix;
}

// Over the north-west corner of the helicopter's cell, which the flat map puts at the
// image's middle, so that the marks drawn over the view fall where the flat map puts them.
Vec3 EyeAbove(const HeliRec& heli, int32_t zoom) {
  const int32_t height = kZoomZeroHeight >> std::clamp(zoom, kRadarZoomMin, kRadarZoomMax);
  return {CellWestEdge(heli.cellX), heli.groundHeight + height * kFixedOne, CellNorthEdge(heli.cellY)};
}

}  // namespace

bool DrawRadarView3D(RadarImage& image, const HeliRec& heli, int32_t zoom) {
  if (!WorldBitmapGroup) return false;
  BorrowedView& view = Borrowed();
  view.flight = gView;
  view.flightBuffer = gViewFrameBuffer;
  SetUpRadarView(view);
  view.pixels.fill(kRadarCellColours[static_cast<size_t>(RadarCell::kOutside)]);
  SetFrameBuffer(view.pixels.data());
  const Vec3 eye = EyeAbove(heli, zoom);
  SetCamera(eye, LookingDown(eye));
  // Seen from this high the whole map would lie in the haze: the radar shows it clear.
  const Fixedpoint fog = gDrawSettings.fogThreshold;
  SetFogThreshold(kNoFog);
  DrawVisibleCells(WorldBitmapGroup);
  SetFogThreshold(fog);
  gView = view.flight;
  gViewFrameBuffer = view.flightBuffer;
  std::memcpy(image.data(), view.pixels.data(), image.size());
  return true;
}
