/*
 * Gives the pop-up list a frame of bitmap tiles. The tiles load lazily from Initialize or
 * CreateImage, and each load re-measures the lines so that a line is one tile high. Placement is
 * widened to whole tiles, and DrawContents lays top, middle and bottom tile rows behind the list's
 * lines. DestroyImage drops the tiles, so the next CreateImage loads them again.
 */
#include "screens/cockpit/PopupMenuWindow.h"

#include "Drovane/graphics/BackBuffer.h"
#include "screens/cockpit/PanelPicture.h"

namespace {

constexpr const char* kDefaultTiles = "pb1_20.bmp";
constexpr int32_t kTileGrid = 3;
constexpr int32_t kLineHeightWithoutTiles = 10;
// The menu's text and its selected line, 0x00RRGGBB.
constexpr uint32_t kMenuTextColour = 0xDA850A;
constexpr uint32_t kMenuSelectedColour = 0xFFDA6F;

}  // namespace

PopupMenuWindow::PopupMenuWindow(const platform::Rect& rect, int32_t id, GraphicWindow* parent,
                                 CommandReceiver* notify, int32_t addToParent, const char* tileFileName)
    : PopupListWindow(rect, id, parent, notify, addToParent), mTileFileName(tileFileName ? tileFileName : kDefaultTiles) {
  SetColors(&kMenuTextColour, &kMenuSelectedColour);
}

PopupMenuWindow::~PopupMenuWindow() { DestroyImage(); }

int32_t PopupMenuWindow::Initialize() {
  LoadTileImage();
  return PopupListWindow::Initialize();
}

CBackBuffer* PopupMenuWindow::CreateImage(int32_t sizeFromImage) {
  CBackBuffer* image = PopupListWindow::CreateImage(sizeFromImage);
  LoadTileImage();
  return image;
}

void PopupMenuWindow::DestroyImage() {
  mpTiles.reset();
  PopupListWindow::DestroyImage();
}

void PopupMenuWindow::LoadTileImage() {
  if (mpTiles) return;
  mpTiles = LoadPanelPicture(mTileFileName.c_str(), kTileGrid, kTileGrid);
  // The colour key is set only when the default index is not -1.
  if (mpTiles && defaultTransparentIndex != -1) mpTiles->SetTransparentColor(true, defaultTransparentIndex);
  MeasureLineHeight();
}

int32_t PopupMenuWindow::TileWidth() const { return mpTiles ? mpTiles->mWidth / kTileGrid : 0; }

int32_t PopupMenuWindow::TileHeight() const { return mpTiles ? mpTiles->mHeight / kTileGrid : 0; }

void PopupMenuWindow::MeasureLineHeight() {
  mLineHeight = mpTiles ? TileHeight() : kLineHeightWithoutTiles;
  // Integer division drops a partial line: a 100-pixel window with 20-pixel tiles holds 5 lines,
  // and a 110-pixel one still 5.
  mVisibleLines = Height() / LineHeight();
}

void PopupMenuWindow::PlaceInParent() {
  PopupListWindow::PlaceInParent();
  const int32_t tileWidth = TileWidth();
  if (tileWidth <= 0) return;
  platform::Rect rect = mRect;
  // Rounds the width up to whole tiles: 50 wide with 20-pixel tiles gives (50 + 19) / 20 = 3
  // tiles, so 60.
  rect.right = rect.left + (Width() + tileWidth - 1) / tileWidth * tileWidth;
  // Widening can push the right edge past the parent's, so the rectangle is kept inside again.
  if (mpParent) mpParent->KeepRectInside(rect);
  mRect = rect;
  UpdateAbsoluteRects();
  SetDirty(1, 1);
}

int32_t PopupMenuWindow::DrawContents() {
  if (!mVisible || !mpTarget) return 0;
  if (!mpTiles) return TextListWindow::DrawContents();
  DrawTileRow(0, mAbsRect.top);
  for (int32_t row = 1; row <= mVisibleLines - 2; ++row) DrawTileRow(1, mAbsRect.top + row * mLineHeight);
  DrawTileRow(2, mAbsRect.top + (mVisibleLines - 1) * mLineHeight);
  DrawLines();
  return 1;
}

void PopupMenuWindow::DrawTileRow(int32_t tileRow, int32_t y) {
  const int32_t w = TileWidth();
  const int32_t h = TileHeight();
  const int32_t top = tileRow * h;
  const int32_t left = mAbsRect.left;
  const int32_t right = mAbsRect.right;
  mpTiles->Compose(mpTarget, left, y, 0, top, w, top + h);
  // Because the width is whole tiles, the middle tiles end exactly where the right edge tile
  // starts: 60 wide with 20-pixel tiles gives left edge, one middle, right edge.
  for (int32_t x = left + w; x < right - w; x += w) mpTiles->Compose(mpTarget, x, y, w, top, 2 * w, top + h);
  mpTiles->Compose(mpTarget, right - w, y, 2 * w, top, 3 * w, top + h);
}
