/*
 * Extends the text menu with two icon strips composed into the menu's image and two picture
 * windows placed on the menu's parent. Initialize creates the pictures before the base menu, then
 * loads the icons. DrawContents draws the items first and the icons over them, with the
 * highlighted item's icon taken lit.
 */
#include "screens/menus/MainMenuWindow.h"

#include <array>

#include "Drovane/graphics/BackBuffer.h"
#include "screens/menus/MenuPicture.h"

namespace {

// One item's icon: where it goes in the menu and its rows in the icon picture.
struct IconPiece {
  platform::Point at;
  int32_t top;
  int32_t bottom;
};

// "main4.bmp", right of the items, and "main5.bmp", left of them; plain in the left
// column of each picture, lit in the right.
constexpr std::array<IconPiece, 5> kRightIcons = {
    {{{MainMenuWindow::kIconColumnLeft, 32}, 0, 56},
     {{MainMenuWindow::kIconColumnLeft, 88}, 56, 120},
     {{MainMenuWindow::kIconColumnLeft, 152}, 120, 184},
     {{MainMenuWindow::kIconColumnLeft, 216}, 184, 248},
     {{MainMenuWindow::kIconColumnLeft, 280}, 248, 312}}};
constexpr std::array<IconPiece, 5> kLeftIcons = {
    {{{33, 35}, 0, 65}, {{33, 100}, 65, 129}, {{33, 164}, 129, 192}, {{33, 227}, 192, 254}, {{33, 289}, 254, 297}}};
constexpr int32_t kRightIconWidth = 60;
constexpr int32_t kLeftIconWidth = 39;

void DrawPieces(CBackBuffer* icons, CBackBuffer* image, const std::array<IconPiece, 5>& pieces, int32_t width,
                int32_t selected) {
  if (!icons || !image) return;
  for (size_t i = 0; i < pieces.size(); ++i) {
    const IconPiece& piece = pieces[i];
    // The selected item's piece comes from the lit right-hand column. With selection 2, the right
    // strip composes x 60 to 120, rows 120 to 184, at (334, 152). A selection of -1 or out of
    // range leaves every icon plain.
    const int32_t left = static_cast<int32_t>(i) == selected ? width : 0;
    icons->Compose(image, piece.at.x, piece.at.y, left, piece.top, left + width, piece.bottom);
  }
}

}  // namespace

MainMenuWindow::~MainMenuWindow() {
  for (GraphicWindow* picture : mpPictures) {
    // IsValidWindow guards against a picture already closed elsewhere, so only live ones are
    // closed.
    if (picture && IsValidWindow(picture)) picture->Close();
  }
  MainMenuWindow::DestroyImage();
}

int32_t MainMenuWindow::Initialize() {
  mpPictures[0] = AddPicture("main2.bmp", 289, 0);
  mpPictures[1] = AddPicture("main3.bmp", 427, 315);
  MenuWindow::Initialize();
  CreateImage(1);
  return 0;
}

GraphicWindow* MainMenuWindow::AddPicture(const char* fileName, int32_t left, int32_t top) {
  return new GraphicWindow(fileName, {left, top, left + 1, top + 1}, 0, mpParent, this, 1, defaultTransparentIndex);
}

CBackBuffer* MainMenuWindow::CreateImage(int32_t sizeFromImage) {
  CBackBuffer* image = MenuWindow::CreateImage(sizeFromImage);
  // Each strip loads only while its pointer is null, so repeated CreateImage calls keep the loaded
  // strips.
  if (!mpRightIcons) mpRightIcons = LoadMenuPicture("main4.bmp", -1);
  if (!mpLeftIcons) mpLeftIcons = LoadMenuPicture("main5.bmp", -1);
  return image;
}

void MainMenuWindow::DestroyImage() {
  delete mpRightIcons;
  mpRightIcons = nullptr;
  delete mpLeftIcons;
  mpLeftIcons = nullptr;
  MenuWindow::DestroyImage();
}

int32_t MainMenuWindow::DrawContents() {
  MenuWindow::DrawContents();
  DrawIcons();
  return 1;
}

void MainMenuWindow::DrawIcons() {
  DrawPieces(mpRightIcons, mpImage, kRightIcons, kRightIconWidth, GetSelectedIndex());
  DrawPieces(mpLeftIcons, mpImage, kLeftIcons, kLeftIconWidth, GetSelectedIndex());
}
