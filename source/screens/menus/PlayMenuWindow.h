#pragma once
#include "screens/menus/MenuWindow.h"

// The game-settings menu opened over flight: the menu, a rail beside its items and a
// marker on the rail at the highlighted item.
class PlayMenuWindow : public MenuWindow {
public:
  using MenuWindow::MenuWindow;
  ~PlayMenuWindow() override;

  // The menu, then the rail and the marker.
  int32_t Initialize() override;
  CBackBuffer* CreateImage(int32_t sizeFromImage) override;
  void DestroyImage() override;
  // The items, then the marker.
  int32_t DrawContents() override;

  // Where the marker's top left corner goes for the highlighted item.
  platform::Point MarkerPosition() const;

private:
  // The rail, a tick for each item, restores the place of the marker's last position before it
  // moves.
  void DrawMarker();

  CBackBuffer* mpMarker = nullptr;
  CBackBuffer* mpRail = nullptr;
};
