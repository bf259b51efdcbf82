#pragma once
#include <cstdint>
#include <string>

#include "platform/window/WindowMessages.h"

// What a text menu is made of: its picture, its column of items and their colours
// (0x00RRGGBB), and an optional title. The opener fills it in.
struct MenuDescription {
  std::string picture;
  int32_t transparentIndex = -1;
  // In the parent; the menu takes the picture's size.
  platform::Rect rect{};
  // -1 for a menu without items.
  int32_t firstItemString = -1;
  int32_t itemCount = 0;
  // The choice number item 0 reports.
  int32_t firstChoice = 0;
  uint32_t normalColor = 0;
  uint32_t highlightColor = 0;
  int32_t itemLeft = 0;
  int32_t itemTop = 0;
  int32_t itemFontSize = 0;
  // The items' average letter width; 0 for the font's own.
  int32_t itemFontWidth = 0;
  int32_t itemSpacing = 0;
  // -1 for none.
  int32_t titleString = -1;
  int32_t titleCentred = 0;
  int32_t titleLeft = 0;
  int32_t titleTop = 0;
  int32_t titleFontSize = 0;
};

// The menus' item colours.
inline constexpr uint32_t kMenuItemColor = 0x004A8580;
inline constexpr uint32_t kMenuHighlightColor = 0x009AEFEA;

// Window ids of the two menus.
inline constexpr int32_t kMainMenuWindowId = 2002;
inline constexpr int32_t kPlayMenuWindowId = 2003;

// The main menu: "New Career Game", "Open Career Game", "New User Game", "Open User Game",
// "Quit", choices 0 to 4.
MenuDescription MainMenuDescription();
// The game-settings menu of a game mode: a user game (1) offers the city settings as choice
// 0; any other game starts at "Graphics", so every other item keeps its choice number.
MenuDescription PlayMenuDescription(int32_t gameMode);
