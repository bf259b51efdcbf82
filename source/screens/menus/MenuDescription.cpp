#include "screens/menus/MenuDescription.h"

#include "Drovane/toolkit/GraphicWindow.h"
#include "StringIds.h"

namespace {

constexpr int32_t kItemFontSize = 26;
// The main menu's longest item, "Open Career Game", in letters a little narrower than the
// font's own, ends well clear of the icon column.
constexpr int32_t kMainItemFontWidth = 12;
constexpr int32_t kTitleFontSize = 36;
constexpr int32_t kUserGameMode = 1;

// The fields both menus share.
MenuDescription MenuBase(const char* picture, const platform::Rect& rect, int32_t spacing) {
  MenuDescription menu;
  menu.picture = picture;
  menu.transparentIndex = GraphicWindow::defaultTransparentIndex;
  menu.rect = rect;
  menu.normalColor = kMenuItemColor;
  menu.highlightColor = kMenuHighlightColor;
  menu.itemFontSize = kItemFontSize;
  menu.itemSpacing = spacing;
  menu.titleFontSize = kTitleFontSize;
  return menu;
}

}  // namespace

MenuDescription MainMenuDescription() {
  MenuDescription menu = MenuBase("main1.bmp", {2, 29, 426, 416}, 64);
  menu.firstItemString = kStringNewCareerGame;
  menu.itemCount = 5;
  menu.firstChoice = 0;
  menu.itemLeft = 116;
  menu.itemTop = 42;
  menu.itemFontWidth = kMainItemFontWidth;
  return menu;
}

MenuDescription PlayMenuDescription(int32_t gameMode) {
  MenuDescription menu = MenuBase("playmenu.bmp", {50, 10, 51, 11}, 40);
  menu.titleCentred = 1;
  menu.itemLeft = 102;
  if (gameMode == kUserGameMode) {
    menu.firstItemString = kStringCitySettings;
    menu.itemCount = 8;
    menu.firstChoice = 0;
    menu.itemTop = 64;
  } else {
    // A career game's settings menu leaves out the city settings.
    menu.firstItemString = kStringGraphics;
    menu.itemCount = 7;
    menu.firstChoice = 1;
    menu.itemTop = 104;
  }
  return menu;
}
