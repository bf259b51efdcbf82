/*
 * Draws the compass and radio panel and the scrolling compass strip onto PixelCanvas, placing
 * everything by the layout constants. The panel gets a bevelled face, the station scale, the
 * volume wedge with its marker tracks, and the sunk compass window with lubber marks. The strip
 * gets heading ticks every 15 degrees and letters at the four cardinal points.
 */
#include "imagefiles/CompassImages.h"

#include "imagefiles/PanelDrawing.h"
#include "imagefiles/PixelCanvas.h"
#include "screens/cockpit/CompassLayout.h"

using namespace compass;

namespace {

constexpr uint8_t kFace = 52;
constexpr uint8_t kFaceLight = 56;
constexpr uint8_t kFaceDark = 49;
constexpr uint8_t kWell = 33;
constexpr uint8_t kScale = 58;
constexpr uint8_t kLabel = panel_drawing::kLabel;
constexpr uint8_t kNorth = 249;
constexpr uint8_t kCardinal = 62;
constexpr uint8_t kLubber = 79;

// Half the columns between the compass window's left edge and its centre.
constexpr int32_t kWindowCentre = kWindowWidth / 2;

void StationScale(PixelCanvas& canvas) {
  const platform::Rect& scale = kStationScale;
  // The well extends one column past scale.right.
  canvas.Fill(scale.left, scale.top, scale.right + 1, scale.bottom, kWell);
  canvas.SunkFrame(scale.left, scale.top, scale.right + 1, scale.bottom, kFaceDark, kFaceLight);
  for (int32_t x = scale.left + 1; x < scale.right; x += 4) {
    // There is a tick every 4 columns, and every fourth one is major, starting 4 rows higher. With
    // a left edge of 10, the major ticks are at 11 and 27 and the minor ones at 15, 19 and 23; all
    // end 3 rows above the track.
    const bool major = (x - scale.left - 1) % 16 == 0;
    canvas.Fill(x, major ? scale.top + 3 : scale.top + 7, x + 1, kStationTrackRow - 3, kScale);
  }
  // The track is longer than its travel by one marker size, so that a marker at the far end still
  // lies on it.
  canvas.Fill(kStationTrackLeft, kStationTrackRow, kStationTrackLeft + kStationTrackLength + kMarkerSize,
              kStationTrackRow + kMarkerSize, kTrackColour);
  canvas.SmallText(scale.left, scale.top - 9, "STATION", kLabel);
}

// The volume wedge grows toward the top, beside the marker's track.
void VolumeScale(PixelCanvas& canvas) {
  const platform::Rect& scale = kVolumeScale;
  canvas.Fill(scale.left, scale.top, scale.right, scale.bottom + 2, kWell);
  canvas.SunkFrame(scale.left, scale.top, scale.right, scale.bottom + 2, kFaceDark, kFaceLight);
  for (int32_t y = scale.top; y < scale.bottom; ++y) {
    // The wedge is 1 pixel wide at the bottom row and widens by 6 pixels per kVolumeTrackLength
    // rows upward, right-aligned against the frame.
    const int32_t width = 1 + (scale.bottom - y) * 6 / kVolumeTrackLength;
    canvas.Fill(scale.right - 1 - width, y, scale.right - 1, y + 1, kScale);
  }
  // The track runs from kVolumeTrackLength above its bottom down to one marker size below it.
  canvas.Fill(kVolumeTrackColumn, kVolumeTrackBottom - kVolumeTrackLength, kVolumeTrackColumn + kMarkerSize,
              kVolumeTrackBottom + kMarkerSize, kTrackColour);
  canvas.SmallText(scale.left - 1, scale.top - 9, "VOL", kLabel);
}

void CompassFrame(PixelCanvas& canvas) {
  const platform::Point& window = kCompassWindow;
  canvas.Fill(window.x, window.y, window.x + kWindowWidth, window.y + kStripHeight, kWell);
  canvas.SunkFrame(window.x, window.y, window.x + kWindowWidth, window.y + kStripHeight, kFaceDark, kFaceLight);
  // The lubber marks above and below the window's centre.
  const int32_t centre = window.x + kWindowCentre;
  // Each mark is a triangle with rows 1, 3 and 5 pixels wide, narrowest next to the window, so
  // both marks point at its centre column.
  for (int32_t step = 0; step < 3; ++step) {
    const int32_t above = window.y - 2 - step;
    const int32_t below = window.y + kStripHeight + 1 + step;
    canvas.Fill(centre - step, above, centre + step + 1, above + 1, kLubber);
    canvas.Fill(centre - step, below, centre + step + 1, below + 1, kLubber);
  }
}

}  // namespace

ControlImage CompassPanelImage() {
  PixelCanvas canvas(kWidth, kHeight, kFace);
  // The top and left edges are light and the right edge is dark; the bottom edge is not drawn.
  canvas.Fill(0, 0, kWidth, 1, kFaceLight);
  canvas.Fill(0, 0, 1, kHeight, kFaceLight);
  canvas.Fill(kWidth - 1, 0, kWidth, kHeight, kFaceDark);
  StationScale(canvas);
  VolumeScale(canvas);
  CompassFrame(canvas);
  return canvas.Image();
}

ControlImage CompassStripImage() {
  PixelCanvas canvas(kStripWidth, kStripHeight, kWell);
  for (int32_t column = 0; column < kStripWidth; ++column) {
    // The double modulo wraps columns left of the window centre into one turn. With 3 degrees a
    // column, 120 columns a turn and a centre of 20, column 20 reads 0 and column 0 reads 300.
    const int32_t degrees = ((column - kWindowCentre) % kTurnColumns + kTurnColumns) % kTurnColumns * kDegreesPerColumn;
    if (degrees % 15 != 0) continue;
    // Cardinal ticks start at row 9, the 45-degree ones at row 11 and the rest at row 13, all
    // running to the bottom.
    const int32_t top = degrees % 90 == 0 ? 9 : degrees % 45 == 0 ? 11 : 13;
    canvas.Fill(column, top, column + 1, kStripHeight, kScale);
    if (degrees % 90 != 0) continue;
    const char* letters[] = {"N", "E", "S", "W"};
    // degrees / 90 picks N, E, S or W, and north takes its own colour.
    canvas.SmallTextCentred(column, 2, letters[degrees / 90], degrees == 0 ? kNorth : kCardinal);
  }
  return canvas.Image();
}
