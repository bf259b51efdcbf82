/*
 * Picks the message box bitmaps and ink colours for the screen a box opens over, by its mode code,
 * from one fixed look per screen. The hangar's look also follows its window's day flag, and any
 * other mode, flight included, gets the default look. The looks are namespace constants, so the
 * references returned stay valid for the whole run and callers may keep them.
 */
#include "shell/modes/MessageBoxLook.h"

#include "shell/app/GameApp.h"

namespace {

// Packs a colour as 0x00RRGGBB: Rgb(96, 138, 216) gives 0x00608AD8.
constexpr uint32_t Rgb(uint32_t red, uint32_t green, uint32_t blue) { return red << 16 | green << 8 | blue; }

// Text is drawn in the palette's entry nearest its ink, so each ink is one the palette
// holds: the nearest entries to the first blues chosen, (10, 133, 218) and (48, 122, 170),
// and to the career's brown (107, 82, 77) were too dim to read on their boxes.

constexpr MessageBoxLook kMainMenuLook{"MBox6.bmp", "button6.bmp", "MBoxl6.bmp",
                                       Rgb(16, 21, 31), Rgb(96, 138, 216), Rgb(211, 218, 255)};
constexpr MessageBoxLook kCareerLook{"MBox1.bmp", "button1.bmp", "MBoxl1.bmp",
                                     Rgb(90, 80, 72), Rgb(218, 218, 218), Rgb(240, 250, 255)};
constexpr MessageBoxLook kHangarDayLook{"MBox2d.bmp", "button2d.bmp", "MBoxl2d.bmp",
                                        Rgb(24, 33, 57), Rgb(74, 149, 192), Rgb(112, 202, 234)};
constexpr MessageBoxLook kHangarNightLook{"MBox2.bmp", "button2.bmp", "MBoxl2.bmp",
                                          Rgb(25, 31, 65), Rgb(88, 127, 203), Rgb(112, 202, 234)};
constexpr MessageBoxLook kCatalogLook{"MBox3.bmp", "button3.bmp", "MBoxl3.bmp",
                                      Rgb(21, 24, 74), Rgb(68, 138, 172), Rgb(148, 214, 255)};
constexpr MessageBoxLook kMissionLogLook{"MBox4.bmp", "button4.bmp", "MBoxl4.bmp",
                                         Rgb(21, 24, 74), Rgb(64, 137, 181), Rgb(112, 202, 234)};
constexpr MessageBoxLook kInventoryLook{"MBox5.bmp", "button5.bmp", "MBoxl5.bmp",
                                        Rgb(21, 24, 74), Rgb(64, 137, 181), Rgb(112, 202, 234)};
// The default look uses the main menu's three inks but the unnumbered bitmaps.
constexpr MessageBoxLook kDefaultLook{"MBox.bmp", "button.bmp", "MBoxl.bmp",
                                      Rgb(16, 21, 31), Rgb(96, 138, 216), Rgb(211, 218, 255)};

}  // namespace

const MessageBoxLook& MessageBoxLookFor(int32_t mode, const int32_t* hangarDay) {
  switch (mode) {
    case kModeMainMenu: return kMainMenuLook;
    case kModeCareer: return kCareerLook;
    // A null flag (no hangar window) or a zero one gives the night look; any non-zero flag gives
    // the day look.
    case kModeHangar: return hangarDay && *hangarDay ? kHangarDayLook : kHangarNightLook;
    case kModeCatalog: return kCatalogLook;
    case kModeMissionLog: return kMissionLogLook;
    case kModeInventory: return kInventoryLook;
    default: return kDefaultLook;
  }
}

const MessageBoxLook& DefaultMessageBoxLook() { return kDefaultLook; }
