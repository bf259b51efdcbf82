#pragma once
#include "screens/menus/MenuWindow.h"

// The main menu over the sky: the menu with an icon beside each item on both sides, lit
// for the highlighted item, and two pictures of its own beside it on the parent.
class MainMenuWindow : public MenuWindow {
public:
  // Where the column of icons right of the items starts, in the menu.
  static constexpr int32_t kIconColumnLeft = 334;

  using MenuWindow::MenuWindow;
  // Closes the two pictures when they still live.
  ~MainMenuWindow() override;

  // The two pictures on the parent, the menu, then the icons.
  int32_t Initialize() override;
  CBackBuffer* CreateImage(int32_t sizeFromImage) override;
  void DestroyImage() override;
  // The items, then the icons.
  int32_t DrawContents() override;

private:
  // A picture window on the menu's parent.
  GraphicWindow* AddPicture(const char* fileName, int32_t left, int32_t top);
  void DrawIcons();

  GraphicWindow* mpPictures[2] = {nullptr, nullptr};
  CBackBuffer* mpRightIcons = nullptr;
  CBackBuffer* mpLeftIcons = nullptr;
};
