/*
 * Draws a rail picture and a selection marker over the menu window's own drawing, with the
 * marker's row following the selected choice. Both pictures are loaded alongside the menu's image
 * in CreateImage and freed with it in DestroyImage.
 */
#include "screens/PlayMenuWindow.h"

#include "Drovane/graphics/BackBuffer.h"
#include "screens/MenuPicture.h"

namespace {

constexpr platform::Point kRailAt{30, 35};
constexpr int32_t kMarkerLeft = 29;
constexpr int32_t kMarkerStep = 40;
// The marker's first row with the city settings offered, and without them.
constexpr int32_t kMarkerTopAll = 45;
constexpr int32_t kMarkerTopCareer = 85;

}  // namespace

// The qualified call frees the rail and marker pictures as well as the menu's image.
PlayMenuWindow::~PlayMenuWindow() { PlayMenuWindow::DestroyImage(); }

int32_t PlayMenuWindow::Initialize() {
  MenuWindow::Initialize();
  CreateImage(1);
  return 0;
}

CBackBuffer* PlayMenuWindow::CreateImage(int32_t sizeFromImage) {
  CBackBuffer* image = MenuWindow::CreateImage(sizeFromImage);
  // Each picture is loaded only once; a later CreateImage keeps those already held. The rail is
  // loaded with -1 as its transparent index, the marker with the default one.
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
  // With firstChoice 0 the marker starts at row 45, otherwise at 85; selected index 2 then puts it
  // at 40 * 2 + 45 = 125, or 165.
  const int32_t top = mDescription.firstChoice == 0 ? kMarkerTopAll : kMarkerTopCareer;
  return {kMarkerLeft, kMarkerStep * GetSelectedIndex() + top};
}

void PlayMenuWindow::DrawMarker() {
  if (!mpImage) return;
  // The rail goes first so the marker lands on top of it.
  if (mpRail) mpRail->Compose(mpImage, kRailAt.x, kRailAt.y, 0, 0, mpRail->mWidth, mpRail->mHeight);
  const platform::Point at = MarkerPosition();
  if (mpMarker) mpMarker->Compose(mpImage, at.x, at.y, 0, 0, mpMarker->mWidth, mpMarker->mHeight);
}
