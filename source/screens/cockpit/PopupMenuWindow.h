#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "Drovane/toolkit/PopupListWindow.h"

class CBackBuffer;

// The small menu the cockpit panels open at the mouse: a pop-up list drawn over a frame of
// bitmap tiles. The tile bitmap is a 3 x 3 grid of equal tiles: its columns the left edge,
// the repeated middle and the right edge, its rows the top line, the repeated middle lines
// and the bottom line. Each line is one tile high and the menu is a whole number of tiles
// wide. Without the tiles it is a plain list with lines 10 pixels high.
class PopupMenuWindow : public PopupListWindow {
public:
  // A null tile bitmap name is "pb1_20.bmp".
  PopupMenuWindow(const platform::Rect& rect, int32_t id, GraphicWindow* parent, CommandReceiver* notify,
                  int32_t addToParent, const char* tileFileName = nullptr);
  ~PopupMenuWindow() override;

  // Loads the tiles, then opens as the pop-up list does.
  int32_t Initialize() override;
  CBackBuffer* CreateImage(int32_t sizeFromImage) override;
  void DestroyImage() override;
  // The tiled frame and the lines. 0 when hidden, else 1.
  int32_t DrawContents() override;
  // A line is a tile high (10 without tiles); the visible lines fill the height.
  void MeasureLineHeight() override;
  // The list's placement, widened to whole tiles and kept inside the parent.
  void PlaceInParent() override;
  // Loads the tile bitmap when it is not loaded yet, and measures the lines again.
  virtual void LoadTileImage();

  int32_t TileWidth() const;
  int32_t TileHeight() const;

  std::unique_ptr<CBackBuffer> mpTiles;
  std::string mTileFileName;

private:
  // One row of tiles (0 top, 1 middle, 2 bottom) across the window at the target's row y.
  void DrawTileRow(int32_t tileRow, int32_t y);
};
