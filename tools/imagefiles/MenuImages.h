#pragma once
#include "imagefiles/ControlImages.h"

// The menus' and the career selection's pictures, in the data set's palette with
// kControlTransparentIndex where the screen behind shows through.

// The main menu's panel, 424 x 387: a dark column for the items between two rows of icon
// wells, its corners open.
ControlImage MainMenuImage();
// The game's name, 351 x 29, over the transparent index.
ControlImage GameNameImage();
// A helicopter over roofs, 213 x 165, over the transparent index.
ControlImage MainMenuCornerImage();
// The five icons right of the items, 120 x 312: plain in the left half, lit in the right,
// each in its own band of rows.
ControlImage MainMenuRightIcons();
// The five lamps left of the items, 78 x 297, as the icons.
ControlImage MainMenuLeftIcons();

// The game-settings menu's panel, 320 x 400, with a groove at (30, 35) for the rail.
ControlImage PlayMenuImage();
// The rail beside the game-settings items, 40 x 330.
ControlImage PlayMenuRail();
// The marker on the rail, 40 x 30: an arrow over the transparent index.
ControlImage PlayMenuMarker();

// The career selection's background, 640 x 480: three wells for the previews and a panel
// for the city's name and level.
ControlImage CareerImage();
// The slot frames, 556 x 742: each lit frame where the window shows it, the plain ones 360
// rows lower, and the text panel's backdrop.
ControlImage CareerFramesImage();
// The career's push button in the three frames of "button.bmp".
ControlImage CareerButtonImage();
