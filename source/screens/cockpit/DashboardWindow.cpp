/*
 * Sets up the dashboard and steers the spotlight with the mouse. CreateImage copies the picture
 * into the work buffer and loads the lamp, digit, cell and spotlight pictures and the money font.
 * ResetGauges forgets every cached reading, so the next reading draw repaints everything. The
 * mouse handlers map points to the four arrows and keep at most one arrow's command held through
 * the host. mHeldArrow records that arrow, and every path that ends a press clears it, including
 * DestroyImage and ResetGauges.
 */
#include "screens/cockpit/DashboardWindow.h"

#include <string>

#include "Drovane/graphics/BackBuffer.h"
#include "Drovane/text/BitmapFont.h"
#include "Drovane/files/DataPaths.h"
#include "Drovane/debug/DebugLog.h"
#include "game/GameCommandId.h"
#include "screens/cockpit/PanelPicture.h"
#include "screens/ScreenHost.h"

using namespace dashboard;

namespace {

// The commands the arrows hold, one an arrow.
constexpr std::array<int32_t, 4> kArrowCommands{kCommandSpotlightUp, kCommandSpotlightRight, kCommandSpotlightDown,
                                                kCommandSpotlightLeft};

// What a reset gives a needle that already shows its maximum, per gauge.
constexpr std::array<int32_t, kGaugeCount> kResetBelowMaximum{0, 1, 2};

// The font is returned even when Load fails; the failure is only logged.
std::unique_ptr<BitmapFont> LoadMoneyFont() {
  std::string path;
  gDataPaths.GetPathString(kDataFonts, 0, "moneygge.def", path);
  auto font = std::make_unique<BitmapFont>(path, 0);
  if (!font->Load()) DebugPrintf("The money font \"moneygge.def\" could not be read.\n");
  return font;
}

// An index of -1 means no transparent colour is set, and the picture is left as it is.
void MakeTransparent(CBackBuffer* picture) {
  const int32_t index = GraphicWindow::defaultTransparentIndex;
  if (picture && index != -1) picture->SetTransparentColor(true, index);
}

}  // namespace

DashboardWindow::DashboardWindow(const platform::Rect& rect, int32_t id, GraphicWindow* parent, ScreenHost* host,
                                 CommandReceiver* notify, int32_t addToParent)
    : GraphicWindow("dash6.bmp", rect, id, parent, notify, addToParent, -1), mpHost(host) {
  // Taking each needle's rectangle here means the first EraseNeedle restores an area the gauge
  // itself defines.
  for (int32_t i = 0; i < kGaugeCount; ++i) {
    mGauges[static_cast<size_t>(i)] = NeedleGauge(kGauges[static_cast<size_t>(i)]);
    mNeedleRects[static_cast<size_t>(i)] = mGauges[static_cast<size_t>(i)].NeedleRect();
  }
}

DashboardWindow::~DashboardWindow() { DestroyImage(); }

int32_t DashboardWindow::Initialize() {
  GraphicWindow::Initialize();
  // The result is 1 even when no work buffer could be made; Draw then returns 1 without drawing.
  CreateImage(1);
  return 1;
}

CBackBuffer* DashboardWindow::CreateImage(int32_t sizeFromImage) {
  GraphicWindow::CreateImage(sizeFromImage);
  // Without the whole picture there is nothing to draw the instruments on.
  if (!mpWork && PictureCovers(mpImage, kWidth, kHeight)) {
    // The work buffer has the picture's full size and starts as a copy of it, so restoring any
    // rectangle from the picture puts back the undrawn panel.
    mpWork = std::make_unique<CBackBuffer>(mpImage->mWidth, mpImage->mHeight);
    mpImage->Compose(mpWork.get(), 0, 0, 0, 0, mpImage->mWidth, mpImage->mHeight);
  } else if (!mpWork) {
    DebugPrintf("The dashboard's picture \"dash6.bmp\" could not be read, or is smaller than %d x %d.\n",
                static_cast<int>(kWidth), static_cast<int>(kHeight));
  }
  // Each picture is loaded only when missing, so a second CreateImage keeps those already held.
  if (!mpDamageLamps) {
    mpDamageLamps = LoadPanelPicture("damage.bmp", 3 * kDamageLampWidth, kDamageLampHeight);
    MakeTransparent(mpDamageLamps.get());
  }
  if (!mpFuelLamp) mpFuelLamp = LoadPanelPicture("fuelcolr.bmp", kFuelLampWidth, 3 * kFuelLampHeight);
  if (!mpCells) mpCells = LoadPanelPicture("managge.bmp", 3 * kCellWidth, kCellHeight);
  if (!mpDigits) mpDigits = LoadPanelPicture("altnumbr.bmp", kDigitWidth, kDigitStripHeight);
  if (!mpMark) {
    mpMark = LoadPanelPicture("boot.bmp", kMarkWidth, kMarkHeight);
    MakeTransparent(mpMark.get());
  }
  if (!mpGrid) mpGrid = LoadPanelPicture("bootsqur.bmp", kGridWidth, kGridHeight);
  if (!mpFont) mpFont = LoadMoneyFont();
  ResetGauges();
  return mpWork.get();
}

void DashboardWindow::DestroyImage() {
  GraphicWindow::DestroyImage();
  mpWork.reset();
  mpDamageLamps.reset();
  mpFuelLamp.reset();
  mpCells.reset();
  mpDigits.reset();
  mpMark.reset();
  mpGrid.reset();
  mpFont.reset();
  ReleaseHeldArrow();
}

void DashboardWindow::ResetGauges() {
  mCachedHitPoints = kForgotten;
  mCachedFuelPercent = kForgotten;
  mCachedFuelLight = kForgotten;
  mCachedMoney = kForgotten;
  mCachedPoints = kForgotten;
  mCachedAimHorizontal = kForgotten;
  mCachedAimVertical = kForgotten;
  mPointsFull = 0;
  for (size_t i = 0; i < mGauges.size(); ++i) {
    NeedleGauge& gauge = mGauges[i];
    // A needle at its maximum gets 0, 1 or 2 by gauge, and any other needle gets its maximum, so
    // the value differs from before: fuel at 100 becomes 0, fuel at 37 becomes 100.
    gauge.SetValue(gauge.value == gauge.maximum ? kResetBelowMaximum[i] : gauge.maximum);
  }
  mReadingDue.fill(true);
  // A command the arrows held would otherwise stay held with nothing to release it.
  ReleaseHeldArrow();
}

int32_t DashboardWindow::ArrowAt(int32_t x, int32_t y) {
  for (size_t i = 0; i < kArrows.size(); ++i) {
    const platform::Rect& arrow = kArrows[i];
    // Edges are half-open, and the four arrow rectangles share no point, so the first match is the
    // only one.
    if (x >= arrow.left && x < arrow.right && y >= arrow.top && y < arrow.bottom) return static_cast<int32_t>(i);
  }
  return -1;
}

void DashboardWindow::PressArrow(int32_t arrow) {
  mHeldArrow = arrow;
  if (mpHost) mpHost->SetCommandHeld(kArrowCommands[static_cast<size_t>(arrow)], true);
}

void DashboardWindow::ReleaseHeldArrow() {
  // Only a held arrow releases the mouse here.
  if (mHeldArrow < 0) return;
  ReleaseMouse(this);
  if (mpHost) mpHost->SetCommandHeld(kArrowCommands[static_cast<size_t>(mHeldArrow)], false);
  mHeldArrow = -1;
}

int32_t DashboardWindow::OnMouseDown(int32_t x, int32_t y, int32_t) {
  if (!CaptureMouse(this)) return 1;
  // The old command is let go without ReleaseMouse because the capture now belongs to this press;
  // a press outside every arrow leaves nothing held.
  if (mHeldArrow >= 0 && mpHost) mpHost->SetCommandHeld(kArrowCommands[static_cast<size_t>(mHeldArrow)], false);
  mHeldArrow = -1;
  const int32_t arrow = ArrowAt(x, y);
  if (arrow >= 0) PressArrow(arrow);
  return 1;
}

int32_t DashboardWindow::OnMouseUp(int32_t, int32_t, int32_t) {
  ReleaseMouse(this);
  ReleaseHeldArrow();
  return 1;
}

// Moving over no arrow keeps the held one.
int32_t DashboardWindow::OnMouseMove(int32_t x, int32_t y) {
  if (mHeldArrow < 0) return 1;
  const int32_t arrow = ArrowAt(x, y);
  // Sliding onto another arrow swaps the held command but keeps the capture.
  if (arrow < 0 || arrow == mHeldArrow) return 1;
  if (mpHost) mpHost->SetCommandHeld(kArrowCommands[static_cast<size_t>(mHeldArrow)], false);
  PressArrow(arrow);
  return 1;
}
