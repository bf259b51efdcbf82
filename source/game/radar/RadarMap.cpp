/*
 * Owns the radar map's image, frame and zoom in one static state and redraws them on odd radar
 * phases. On foot the map centres on the viewer's cell, otherwise on the current helicopter. It is
 * drawn either as flat cell colours or, with the 3-D switch, as a render looking down, and
 * DrawRadarOverlay's marks go over either one. Zoom changes from the panel take effect only at the
 * next draw, which copies the zoom into the frame. The blit and blip hit testing both read the
 * frame the last draw stored.
 */
#include "game/radar/RadarMap.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "game/GameSwitches.h"
#include "game/heli/fleet/HeliRec.h"
#include "game/missions/Missions.h"
#include "game/radar/RadarBlips.h"
#include "game/radar/RadarCellColours.h"
#include "game/radar/RadarOverlay.h"
#include "game/radar/RadarView3D.h"
#include "game/world/WorldFrameTime.h"
#include "game/world/WorldGlobals.h"

namespace {

// The zoom is kept apart from frame.zoom so that the zoom buttons never move the layout that hit
// testing relies on before a redraw. The draws counter feeds the overlay's blink phase.
struct RadarMapState {
  RadarImage image{};
  RadarFrame frame;
  int32_t zoom = kRadarZoomStart;
  uint32_t draws = 0;
};

RadarMapState& State() {
  static RadarMapState state;
  return state;
}

// Has no bounds check. DrawCells stays inside the image because Columns × size is always 128 and
// Rows × size is always 112 for zooms 0 to 3 (at zoom 3: 16 × 8 and 14 × 8).
void FillCell(RadarImage& image, int32_t left, int32_t top, int32_t size, uint8_t colour) {
  for (int32_t y = top; y < top + size; ++y) {
    std::memset(&image[static_cast<size_t>(y * kRadarWidth + left)], colour, static_cast<size_t>(size));
  }
}

void DrawCells(RadarImage& image, const RadarFrame& frame) {
  const int32_t size = frame.CellSize();
  for (int32_t row = 0; row < frame.Rows(); ++row) {
    for (int32_t column = 0; column < frame.Columns(); ++column) {
      const MapCell cell = frame.CellAt(column, row);
      FillCell(image, column * size, row * size, size, RadarCellColour(cell.x, cell.y));
    }
  }
}

RadarOverlay NextOverlay(RadarMapState& state, const HeliRec* heli, bool onFoot) {
  // Post-increment hands this draw the current count and moves the counter on, so the selected
  // mission's ring changes colour every four draws.
  return {heli, onFoot, state.draws++};
}

void DrawFromAbove(const HeliRec& heli) {
  RadarMapState& state = State();
  // The frame is stored before rendering so the overlay and later blip hits use the same layout as
  // the 3-D view.
  state.frame = {{heli.cellX & 255, heli.cellY & 255}, state.zoom};
  // If the 3-D view can't draw, the flat draw runs instead. It sets the frame and draws the marks
  // itself, so this returns early to keep the overlay from being drawn twice.
  if (!DrawRadarView3D(state.image, heli, state.zoom)) {
    RadarMapDraw(state.frame.centre, &heli, false);
    return;
  }
  DrawRadarOverlay(state.image, state.frame, NextOverlay(state, &heli, false));
}

}  // namespace

void RadarMapStart() {
  RadarMapState& state = State();
  // Fills the image with the colour for cells outside the city.
  state.image.fill(kRadarCellColours[static_cast<size_t>(RadarCell::kOutside)]);
  state.zoom = kRadarZoomStart;
  state.frame = {{}, kRadarZoomStart};
  state.draws = 0;
  ClearMapBlips();
}

void RadarMapTick() {
  // Skipping even phases is what limits redraws to every second step.
  if ((gRadarPhaseCounter & 1) == 0) return;
  // On foot the map is drawn even with no helicopter; the overlay then leaves out the cross.
  if (gCameraMode == CMODE_PERSON) {
    RadarMapDraw(ViewerCell, gCurrentHeli, true);
    return;
  }
  // With no helicopter and no person view, the last image stays as it was.
  if (!gCurrentHeli) return;
  if (gGameSwitches.radar3D) {
    DrawFromAbove(*gCurrentHeli);
    return;
  }
  RadarMapDraw({gCurrentHeli->cellX, gCurrentHeli->cellY}, gCurrentHeli, false);
}

void RadarMapDraw(const MapCell& centre, const HeliRec* heli, bool onFoot) {
  RadarMapState& state = State();
  state.frame = {{centre.x & 255, centre.y & 255}, state.zoom};
  DrawCells(state.image, state.frame);
  DrawRadarOverlay(state.image, state.frame, NextOverlay(state, heli, onFoot));
}

const RadarImage& RadarMapImage() { return State().image; }
const RadarFrame& RadarMapFrame() { return State().frame; }
int32_t RadarMapZoom() { return State().zoom; }

void RadarMapCopyTo(uint8_t* pixels, int32_t pitch, int32_t width, int32_t height, int32_t left, int32_t top) {
  // Rejects a null surface and a pitch narrower than the width.
  if (!pixels || pitch < width) return;
  // Clips the 128 × 112 image to the surface. With left = -10, copying starts at image column 10.
  // With width 100 and left 47, lastX = min(128, 53) = 53.
  const int32_t firstX = std::max(0, -left);
  const int32_t firstY = std::max(0, -top);
  const int32_t lastX = std::min(kRadarWidth, width - left);
  const int32_t lastY = std::min(kRadarHeight, height - top);
  // An empty row range needs no check here because the loop then runs zero times.
  if (firstX >= lastX) return;
  const RadarImage& image = State().image;
  for (int32_t y = firstY; y < lastY; ++y) {
    std::memcpy(pixels + static_cast<ptrdiff_t>(top + y) * pitch + left + firstX,
                &image[static_cast<size_t>(y * kRadarWidth + firstX)], static_cast<size_t>(lastX - firstX));
  }
}

void RadarMapBlit(uint8_t* pixels, int32_t pitch, int32_t width, int32_t height) {
  RadarMapCopyTo(pixels, pitch, width, height, kRadarMapLeft, kRadarMapTop);
}

// x and y are in the map image's pixels, laid out by the last draw's frame.
int32_t RadarMapHitBlip(int32_t x, int32_t y) { return HitMapBlip(State().frame, x, y); }

// Clamped to 0..3; the next draw shows the new zoom.
void RadarMapZoomIn() { State().zoom = std::min(State().zoom + 1, kRadarZoomMax); }
void RadarMapZoomOut() { State().zoom = std::max(State().zoom - 1, kRadarZoomMin); }
void RadarMapPrevMission() { SelectPreviousMission(); }
void RadarMapNextMission() { SelectNextMission(); }
void RadarMapStubA(int32_t) {}
void RadarMapStubB(int32_t) {}
