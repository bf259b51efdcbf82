#include "screens/menus/PlayMenuWindow.h"

#include <algorithm>

#include "Drovane/graphics/BackBuffer.h"
#include "Drovane/toolkit/TextWindow.h"
#include "screens/menus/MenuPicture.h"

namespace {

constexpr int32_t kRailLeft = 30;
constexpr int32_t kMarkerLeft = 29;
constexpr int32_t kMarkerHeight = 30;
// The rail's ticks: the first's middle row in the rail picture, and the step between them
// (the menus' item spacing).
constexpr int32_t kFirstTick = 25;
constexpr int32_t kTickStep = 40;

int32_t MiddleRow(const platform::Rect& r) { return (r.top + r.bottom) / 2; }

}  // namespace

PlayMenuWindow::~PlayMenuWindow() { PlayMenuWindow::DestroyImage(); }

int32_t PlayMenuWindow::Initialize() {
  MenuWindow::Initialize();
  CreateImage(1);
  return 0;
}

CBackBuffer* PlayMenuWindow::CreateImage(int32_t sizeFromImage) {
  CBackBuffer* image = MenuWindow::CreateImage(sizeFromImage);
  if (!mpMarker) mpMarker = LoadMenuPicture("play1.bmp", defaultTransparentIndex);
  if (!mpRail) mpRail = LoadMenuPicture("play_b.bmp", -1);
  return image;
}

void PlayMenuWindow::DestroyImage() {
  delete mpMarker;
  mpMarker = nullptr;
  delete mpRail;
  mpRail = nullptr;
  MenuWindow::DestroyImage();
}

int32_t PlayMenuWindow::DrawContents() {
  MenuWindow::DrawContents();
  DrawMarker();
  return 1;
}

platform::Point PlayMenuWindow::MarkerPosition() const {
  const int32_t selected = GetSelectedIndex();
  if (selected < 0 || selected >= static_cast<int32_t>(Items().size())) return {kMarkerLeft, 0};
  const int32_t height = mpMarker && mpMarker->mHeight > 0 ? mpMarker->mHeight : kMarkerHeight;
  return {kMarkerLeft, MiddleRow(Items()[static_cast<size_t>(selected)]->mRect) - height / 2};
}

// The rail's first tick stands at the first item's middle and it has a tick for each item,
// so a menu that starts a slot lower (the career's) shows no slot without an item.
void PlayMenuWindow::DrawMarker() {
  if (!mpImage) return;
  if (mpRail && !Items().empty()) {
    const int32_t top = MiddleRow(Items().front()->mRect) - kFirstTick;
    const int32_t rows = std::min(mpRail->mHeight, kFirstTick * 2 + kTickStep * (GetItemCount() - 1));
    mpRail->Compose(mpImage, kRailLeft, top, 0, 0, mpRail->mWidth, rows);
  }
  const platform::Point at = MarkerPosition();
  if (mpMarker) mpMarker->Compose(mpImage, at.x, at.y, 0, 0, mpMarker->mWidth, mpMarker->mHeight);
}
