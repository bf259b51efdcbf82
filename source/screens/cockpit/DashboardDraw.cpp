// The dashboard's draw: the readings of the current helicopter and the game, each drawn
// into the work buffer when it changed, and the work buffer composed into the target.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "Drovane/graphics/BackBuffer.h"
#include "Drovane/text/BitmapFont.h"
#include "game/career/GameState.h"
#include "game/city/CellRecords.h"
#include "game/heli/fleet/HeliRec.h"
#include "game/world/WorldGlobals.h"
#include "screens/cockpit/DashboardWindow.h"

using namespace dashboard;

namespace {

// Shared by every dashboard: the draws, and the readings (one on every second draw).
uint32_t sDrawCounter = 0;
uint32_t sReadingCounter = 0;

// Damage lamp i shows green down to level kGreenFrom[i], amber down to kAmberFrom[i], then
// red; the left lamp changes first.
constexpr std::array<int32_t, kDamageLamps> kGreenFrom{14, 13, 12, 11, 10, 9};
constexpr std::array<int32_t, kDamageLamps> kAmberFrom{8, 7, 6, 5, 4, 3};
constexpr int32_t kDamageLevels = 15;

constexpr Fixedpoint kHundred = 100 * kFixedOne;
// The fuel lamp: off above 30 percent, amber down to 11, red at 10 and below.
constexpr int32_t kFuelLampOff = 0;
constexpr int32_t kFuelLampAmber = 1;
constexpr int32_t kFuelLampRed = 2;

constexpr int32_t kPointsForFullBar = 1000;
// 500.0 in 16.16: the spotlight's greatest aim.
constexpr int64_t kAimLimit = 500LL * kFixedOne;

// Level 15 is full health; a model without maximum hit points shows full health.
int32_t DamageLevel(const HeliRec& heli) {
  const int32_t maximum = HeliVodHitPoints(heli);
  if (maximum <= 0) return kDamageLevels;
  return static_cast<int32_t>(int64_t{HeliHitPoints(heli)} * kDamageLevels / maximum);
}

int32_t FuelLampState(int32_t percent) {
  if (percent > 30) return kFuelLampOff;
  if (percent > 10) return kFuelLampAmber;
  return kFuelLampRed;
}

// How far the spotlight's picture moves for an aim: -limit..limit for -500.0..500.0.
int32_t AimShift(Fixedpoint aim, int32_t limit) {
  const int64_t shift = -(int64_t{aim} * limit / kAimLimit);
  return static_cast<int32_t>(std::clamp<int64_t>(shift, -limit, limit));
}

}  // namespace

void ResetDashboardCounters() {
  sDrawCounter = 0;
  sReadingCounter = 0;
}

bool DashboardWindow::NeedsRedraw() const {
  for (const NeedleGauge& gauge : mGauges) {
    if (gauge.dirty) return true;
  }
  return gCurrentHeli && HeliHitPoints(*gCurrentHeli) != mCachedHitPoints;
}

int32_t DashboardWindow::Draw() {
  if (!mVisible) return 0;
  if (!mpWork) return 1;
  if ((++sDrawCounter & 1) != 0) {
    const HeliRec* heli = gCurrentHeli;
    if (heli) DrawDamageLamps(*heli);
    if (heli) ReadInstruments(*heli);
    ++sReadingCounter;
    if (heli) DrawNeedles();
    DrawMoney();
    if (heli) DrawSpotlight(*heli);
    DrawPointsBar();
    mDirty = 0;
  }
  if (mpTarget) mpWork->Compose(mpTarget, mAbsRect.left, mAbsRect.top, 0, 0, mpWork->mWidth, mpWork->mHeight);
  return 1;
}

void DashboardWindow::RestoreFromPicture(const platform::Rect& rect) {
  mpImage->Compose(mpWork.get(), rect.left, rect.top, rect.left, rect.top, rect.right, rect.bottom);
}

void DashboardWindow::EraseNeedle(int32_t gauge) { RestoreFromPicture(mNeedleRects[static_cast<size_t>(gauge)]); }

bool DashboardWindow::TakeReading(int32_t gauge, int32_t value) {
  const size_t index = static_cast<size_t>(gauge);
  const bool changed = mGauges[index].SetValue(value) || mReadingDue[index];
  mReadingDue[index] = false;
  return changed;
}

void DashboardWindow::DrawDamageLamps(const HeliRec& heli) {
  const int32_t hitPoints = HeliHitPoints(heli);
  if (hitPoints == mCachedHitPoints) return;
  mCachedHitPoints = hitPoints;
  if (!mpDamageLamps) return;
  const int32_t level = DamageLevel(heli);
  for (int32_t i = 0; i < kDamageLamps; ++i) {
    int32_t column = 2 * kDamageLampWidth;
    if (level >= kGreenFrom[static_cast<size_t>(i)]) {
      column = 0;
    } else if (level >= kAmberFrom[static_cast<size_t>(i)]) {
      column = kDamageLampWidth;
    }
    mpDamageLamps->Compose(mpWork.get(), kDamageLeft + kDamagePitch * i, kDamageTop, column, 0,
                           column + kDamageLampWidth, kDamageLampHeight);
  }
}

void DashboardWindow::ReadInstruments(const HeliRec& heli) {
  if ((sReadingCounter & 7) == 7) ReadFuel(heli);
  if ((sReadingCounter & 3) == 3) {
    ReadAltitude(heli);
    ReadAirspeed(heli);
  }
}

void DashboardWindow::ReadFuel(const HeliRec& heli) {
  const int32_t percent = FixMul(FixDiv(heli.fuel, HeliVodFuel(heli)), kHundred) / kFixedOne;
  if (!TakeReading(kFuelGauge, percent)) return;
  EraseNeedle(kFuelGauge);
  const int32_t state = FuelLampState(percent);
  if (state == mCachedFuelLight && percent >= 30) return;
  mCachedFuelLight = state;
  if (!mpFuelLamp) return;
  mpFuelLamp->Compose(mpWork.get(), kFuelLamp.x, kFuelLamp.y, 0, kFuelLampHeight * state, kFuelLampWidth,
                      kFuelLampHeight * (state + 1));
}

// Altitude: the body's height over the ground under it, in whole units.
void DashboardWindow::ReadAltitude(const HeliRec& heli) {
  const dyobj* body = HeliBody(heli);
  if (!body) return;
  const int32_t altitude = static_cast<int32_t>((int64_t{body->position.y} - heli.groundHeight) >> 16);
  if (!TakeReading(kAltitudeGauge, altitude)) return;
  EraseNeedle(kAltitudeGauge);
  if (!mpDigits) return;
  const int32_t rows = kDigitPitch * 10;
  const int32_t row = static_cast<int32_t>((int64_t{altitude} * kDigitPitch / 100) % rows + rows) % rows;
  mpDigits->Compose(mpWork.get(), kDigitWindow.x, kDigitWindow.y, 0, row, kDigitWidth, row + kDigitPitch);
}

void DashboardWindow::ReadAirspeed(const HeliRec& heli) {
  const int32_t speed = std::abs(heli.actualSpeed >> 20);
  if (TakeReading(kAirspeedGauge, speed)) EraseNeedle(kAirspeedGauge);
}

void DashboardWindow::DrawNeedles() {
  for (size_t i = 0; i < mGauges.size(); ++i) {
    NeedleGauge& gauge = mGauges[i];
    if (!mDirty && !gauge.dirty) continue;
    gauge.ComputeEnd();
    mpWork->mColorIndex = gauge.colour;
    mpWork->DrawClippedLine(gauge.centreX, gauge.centreY, gauge.endX, gauge.endY, gauge.width);
    gauge.dirty = 0;
    mNeedleRects[i] = gauge.NeedleRect();
  }
}

void DashboardWindow::DrawMoney() {
  const int32_t money = GetMoney();
  if (!mDirty && money == mCachedMoney) return;
  mCachedMoney = money;
  // The old figures go first: the font draws only its ink.
  RestoreFromPicture(kMoneyRect);
  if (!mpFont) return;
  char text[16];
  const int length = std::snprintf(text, sizeof text, "%ld", static_cast<long>(money));
  mpFont->DrawTextInRect(mpWork.get(), kMoneyRect, text, length, kTextRight);
}

void DashboardWindow::DrawSpotlight(const HeliRec& heli) {
  const bool changed =
      heli.spotlightHorizontal != mCachedAimHorizontal || heli.spotlightVertical != mCachedAimVertical;
  if (!mDirty && !changed) return;
  mCachedAimHorizontal = heli.spotlightHorizontal;
  mCachedAimVertical = heli.spotlightVertical;
  const int32_t dx = AimShift(heli.spotlightHorizontal, kAimShiftX);
  const int32_t dy = AimShift(heli.spotlightVertical, kAimShiftY);
  RestoreFromPicture(kSpotlightBox);
  if (mpGrid) {
    const int32_t left = kGridSource.x - dx;
    const int32_t top = kGridSource.y - dy;
    mpGrid->Compose(mpWork.get(), kGridWindow.left, kGridWindow.top, left, top, left + kGridWindow.Width(),
                    top + kGridWindow.Height());
  }
  if (mpMark) mpMark->Compose(mpWork.get(), kMarkAtRest.x + dx, kMarkAtRest.y + dy, 0, 0, kMarkWidth, kMarkHeight);
}

// Above 1000 points the bar fills and stays full, whatever the points do, until the gauges
// are reset. The cells are held to the bar: negative points show none full.
void DashboardWindow::DrawPointsBar() {
  const int32_t points = GetPoints();
  if (!mDirty && (points == mCachedPoints || mPointsFull)) return;
  if (!mPointsFull) {
    mCachedPoints = points;
    if (points > kPointsForFullBar) {
      mCachedPoints = kPointsForFullBar;
      mPointsFull = 1;
    }
  }
  if (!mpCells) return;
  const int64_t cells = mPointsFull ? kPointsCells : int64_t{mCachedPoints} * kPointsCells / kPointsForFullBar;
  const int32_t full = static_cast<int32_t>(std::clamp<int64_t>(cells, 0, kPointsCells));
  for (int32_t i = 0; i < kPointsCells; ++i) {
    int32_t source = 2 * kCellWidth;
    if (i < full) {
      source = 0;
    } else if (i == full) {
      source = kCellWidth;
    }
    mpCells->Compose(mpWork.get(), kPointsLeft + kCellWidth * i, kPointsTop, source, 0, source + kCellWidth,
                     kCellHeight);
  }
}
