/*
 * Draws the cockpit compass and radio panel into the window's picture and turns clicks on its two
 * scales into radio calls. Draw checks the radio every eighth call and the current helicopter's
 * heading every second call, and repaints only what differs from mShownStation, mShownVolume and
 * mShownHeading. Markers are painted straight into the locked picture, the old block back in the
 * track colour and the new one in the marker colour, so the remembered values must match what the
 * picture shows. CreateImage calls ResetCompass so that a fresh picture gets everything painted
 * again.
 */
#include "screens/cockpit/CompassWindow.h"

#include <algorithm>
#include <cmath>

#include "Drovane/graphics/BackBuffer.h"
#include "game/heli/fleet/HeliRec.h"
#include "game/world/WorldGlobals.h"
#include "screens/cockpit/CompassLayout.h"
#include "screens/cockpit/PanelPicture.h"
#include "sound/Radio.h"

using namespace compass;

namespace {

constexpr int32_t kFullVolume = 10000;
// The volume falls by half its linear level every 2000 steps below full.
constexpr double kVolumeStepsPerHalving = 2000.0;
// A click at or below this volume switches the radio off.
constexpr int32_t kRadioOffVolume = 2500;
// 30.0 in 16.16: a heading in tenths of a degree over this is a strip column.
constexpr int64_t kTenthsPerColumn = 30LL * 65536;

// Right and bottom edges are excluded.
bool Inside(const platform::Rect& r, int32_t x, int32_t y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// A 2 x 2 block clipped to the locked picture.
void PaintBlock(CBackBuffer& picture, int32_t x, int32_t y, uint8_t colour) {
  for (int32_t row = y; row < y + kMarkerSize; ++row) {
    for (int32_t column = x; column < x + kMarkerSize; ++column) {
      // Pixels outside the picture are skipped, so a block at an edge is painted in part.
      if (row < 0 || column < 0 || row >= picture.mHeight || column >= picture.mWidth) continue;
      picture.mpBits[static_cast<ptrdiff_t>(row) * picture.mStride + column] = colour;
    }
  }
}

}  // namespace

CompassWindow::CompassWindow(const platform::Rect& rect, int32_t id, GraphicWindow* parent, Radio* radio,
                             CommandReceiver* notify, int32_t addToParent)
    : GraphicWindow("dash4.bmp", rect, id, parent, notify, addToParent, GraphicWindow::defaultTransparentIndex),
      mpRadio(radio) {}

CompassWindow::~CompassWindow() { DestroyImage(); }

int32_t CompassWindow::Initialize() {
  GraphicWindow::Initialize();
  if (!CreateImage(1)) return 0;
  if (mpRadio) {
    MoveStationMarker(mpRadio->mStationIndex);
    MoveVolumeMarker(mpRadio->mVolume);
  }
  return 1;
}

CBackBuffer* CompassWindow::CreateImage(int32_t sizeFromImage) {
  GraphicWindow::CreateImage(sizeFromImage);
  if (!mpCompass) mpCompass = LoadPanelPicture(mCompassFileName.c_str(), kStripWidth, kStripHeight);
  ResetCompass();
  return mpCompass.get();
}

void CompassWindow::DestroyImage() {
  GraphicWindow::DestroyImage();
  mpCompass.reset();
}

void CompassWindow::ResetCompass() {
  mShownStation = -1;
  mShownVolume = -1;
  // The next heading compares unequal unless it is exactly 1000000, so the compass is drawn again.
  mShownHeading = 1000000;
}

int32_t CompassWindow::StationMarkerX(int32_t station, int32_t stationCount) {
  if (stationCount <= 0) return kStationTrackLeft;
  // Linear along the 66-pixel track: station 3 of 10 gives 3 * 66 / 10 = 19, so column 39. The
  // 64-bit product keeps large inputs from overflowing.
  return static_cast<int32_t>(int64_t{station} * kStationTrackLength / stationCount) + kStationTrackLeft;
}

int32_t CompassWindow::VolumeMarkerRow(int32_t volume) {
  volume = std::clamp(volume, 0, kFullVolume);
  const double halvings = (kFullVolume - volume) / kVolumeStepsPerHalving;
  // Volume 8000 is one halving below full: level 5000, row 38 - 5000 * 18 / 10000 = 29. Full
  // volume gives row 20; volume 0 gives level 312 and row 38.
  const int32_t level = static_cast<int32_t>(kFullVolume / std::exp2(halvings));
  return kVolumeTrackBottom - level * kVolumeTrackLength / kFullVolume;
}

int32_t CompassWindow::VolumeForRow(int32_t row) {
  // Undoes VolumeMarkerRow: row 29 gives level 9 * 10000 / 18 = 5000, then 10000 - log2(2) * 2000
  // = 8000. Row 38 gives level 0, which returns 0 before the logarithm.
  const int32_t level = (kVolumeTrackBottom - row) * kFullVolume / kVolumeTrackLength;
  if (level <= 0) return 0;
  return static_cast<int32_t>(kFullVolume - std::log2(static_cast<double>(kFullVolume) / level) * kVolumeStepsPerHalving);
}

void CompassWindow::MoveMarker(int32_t oldX, int32_t oldY, int32_t newX, int32_t newY) {
  // Nothing is painted without a picture or when it does not lock, yet callers still record the
  // new value as shown.
  if (!mpImage || mpImage->Lock() == 0) return;
  if (oldX >= 0) PaintBlock(*mpImage, oldX, oldY, kTrackColour);
  PaintBlock(*mpImage, newX, newY, kMarkerColour);
  mpImage->Unlock();
}

void CompassWindow::MoveStationMarker(int32_t station) {
  const int32_t count = mpRadio->GetStationCount();
  // Nothing has been shown yet, so there is no old block to paint back.
  const int32_t oldX = mShownStation >= 0 ? StationMarkerX(mShownStation, count) : -1;
  MoveMarker(oldX, kStationTrackRow, StationMarkerX(station, count), kStationTrackRow);
  mShownStation = station;
}

void CompassWindow::MoveVolumeMarker(int32_t volume) {
  const int32_t oldX = mShownVolume >= 0 ? kVolumeTrackColumn : -1;
  // The old block's row is worked out from the volume last shown, not read from the picture.
  const int32_t oldRow = mShownVolume >= 0 ? VolumeMarkerRow(mShownVolume) : 0;
  MoveMarker(oldX, oldRow, kVolumeTrackColumn, VolumeMarkerRow(volume));
  mShownVolume = volume;
}

void CompassWindow::ShowHeading(int32_t heading) {
  // The heading is recorded even when nothing can be drawn.
  mShownHeading = heading;
  if (!mpCompass || !mpImage) return;
  // Heading 1966080 gives column 1; the clamp keeps the 40-column window inside the 160-column
  // strip, so the left column runs 0 to 120.
  const int64_t column = std::clamp<int64_t>(heading / kTenthsPerColumn, 0, kStripWidth - kWindowWidth);
  const int32_t left = static_cast<int32_t>(column);
  mpCompass->Compose(mpImage, kCompassWindow.x, kCompassWindow.y, left, 0, left + kWindowWidth, kStripHeight);
}

int32_t CompassWindow::Draw() {
  if (!mVisible) return 0;
  ++mDrawCounter;
  if ((mDrawCounter & 7) == 7 && mpRadio) {
    if (mpRadio->mStationIndex != mShownStation) MoveStationMarker(mpRadio->mStationIndex);
    if (mpRadio->mVolume != mShownVolume) MoveVolumeMarker(mpRadio->mVolume);
  }
  if ((mDrawCounter & 1) != 0 && gCurrentHeli && gCurrentHeli->headingAngle != mShownHeading) {
    ShowHeading(gCurrentHeli->headingAngle);
  }
  ComposeImage();
  return 1;
}

void CompassWindow::ClickStationScale(int32_t x) {
  // Undoes StationMarkerX: with 10 stations, x 39 gives 10 * 19 / 66 = 2.
  const int32_t station = mpRadio->GetStationCount() * (x - kStationTrackLeft) / kStationTrackLength;
  mpRadio->SelectStation(station);
  // The marker follows the radio's station index after the call, not the requested station.
  MoveStationMarker(mpRadio->mStationIndex);
}

void CompassWindow::ClickVolumeScale(int32_t y) {
  const int32_t volume = VolumeForRow(y);
  // Row 36 gives level 1111 and a volume of about 3660, so the radio plays; row 37 gives about
  // 1658 and switches it off.
  if (volume > kRadioOffVolume) {
    mpRadio->SetPlaying(1);
    mpRadio->SetVolume(volume);
  } else {
    mpRadio->SetVolume(0);
    mpRadio->SetPlaying(0);
  }
  // The marker shows the volume the radio reports after the calls.
  MoveVolumeMarker(mpRadio->mVolume);
}

int32_t CompassWindow::OnMouseDown(int32_t x, int32_t y, int32_t) {
  // Clicks are taken as handled even with no radio or outside both scales.
  if (!mpRadio) return 1;
  if (Inside(kStationScale, x, y)) {
    ClickStationScale(x);
  } else if (Inside(kVolumeScale, x, y)) {
    ClickVolumeScale(y);
  }
  return 1;
}
