/*
 * Pins each game command constant to the number that key-binding files and saved games store, so
 * renumbering or reordering the constants fails here and names the constant that moved. A macro
 * builds a table of name, value and expected number, and a single loop checks the whole table. The
 * bounds of the bindable and listed command ranges are pinned the same way, because other code
 * tests commands against those bounds.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "game/GameCommandId.h"

namespace {

// Key-binding files and saved games store the command ids: each name keeps its number.
TEST(GameCommandIdTest, EveryCommandKeepsItsStoredNumber) {
  // name holds the constant's spelling, used only in the failure message.
  struct Pin {
    const char* name;
    int32_t command;
    int32_t stored;
  };
// #command turns the argument into text, so each row carries its own name without writing it
// twice.
#define PIN(command, stored) Pin{#command, command, stored}
  // The gaps are part of the stored layout: no row pins 33 or 57, and the last four commands start
  // at 201, outside the listed range.
  const Pin pins[] = {
      PIN(kCommandNone, 0),
      PIN(kCommandLeaveScreen, 1),
      PIN(kCommandFireTeargas, 2),
      PIN(kCommandLeaveHeli, 3),
      PIN(kCommandViewNextMission, 4),
      PIN(kCommandCycleChaseViews, 5),
      PIN(kCommandRotateLeft, 6),
      PIN(kCommandRotateRight, 7),
      PIN(kCommandMoveForward, 8),
      PIN(kCommandMoveBackward, 9),
      PIN(kCommandSlideLeft, 10),
      PIN(kCommandSlideRight, 11),
      PIN(kCommandIncreaseAltitude, 12),
      PIN(kCommandDecreaseAltitude, 13),
      PIN(kCommandLowerBucket, 14),
      PIN(kCommandRaiseBucket, 15),
      PIN(kCommandReleaseBucket, 16),
      PIN(kCommandLowerWinch, 17),
      PIN(kCommandRaiseWinch, 18),
      PIN(kCommandWaterCannon, 19),
      PIN(kCommandChangeView, 20),
      PIN(kCommandDispatchFireTruck, 21),
      PIN(kCommandDispatchAmbulance, 22),
      PIN(kCommandDispatchPoliceCar, 23),
      PIN(kCommandDispatchSpare1, 24),
      PIN(kCommandDispatchSpare2, 25),
      PIN(kCommandJoystickSlide, 26),
      PIN(kCommandCameraIn, 27),
      PIN(kCommandCameraOut, 28),
      PIN(kCommandCameraUp, 29),
      PIN(kCommandCameraDown, 30),
      PIN(kCommandCameraTiltUp, 31),
      PIN(kCommandCameraTiltDown, 32),
      PIN(kCommandPullOver, 34),
      PIN(kCommandClearTheArea, 35),
      PIN(kCommandFireAlert, 36),
      PIN(kCommandFourthAnnouncement, 37),
      PIN(kCommandSpotlightUp, 38),
      PIN(kCommandSpotlightDown, 39),
      PIN(kCommandSpotlightLeft, 40),
      PIN(kCommandSpotlightRight, 41),
      PIN(kCommandEnterHangar, 42),
      PIN(kCommandMoveFogNear, 43),
      PIN(kCommandMoveFogFar, 44),
      PIN(kCommandToggleObjectTexture, 45),
      PIN(kCommandToggleGroundTexture, 46),
      PIN(kCommandToggleDayNight, 47),
      PIN(kCommandToggleRadio, 48),
      PIN(kCommandDisplayResolution, 49),
      PIN(kCommandPanelDisplay, 50),
      PIN(kCommandSkyDisplay, 51),
      PIN(kCommandEquipmentDisplay, 52),
      PIN(kCommandShowKeyboardList, 53),
      PIN(kCommandToggleAppPriority, 54),
      PIN(kCommandToggleFullScreen, 55),
      PIN(kCommandGameSettings, 56),
      PIN(kCommandCheatBox, 58),
      PIN(kCommandPaletteView, 201),
      PIN(kCommandScreenshot, 202),
      PIN(kCommandStatistics, 203),
      PIN(kCommandSystemReport, 204),
      PIN(kFirstBindableCommand, 2),
      PIN(kLastBindableCommand, 32),
      PIN(kFirstListedCommand, 1),
      PIN(kLastListedCommand, 57),
  };
#undef PIN
  // EXPECT rather than ASSERT, so one run reports every constant that moved.
  for (const Pin& pin : pins) EXPECT_EQ(pin.command, pin.stored) << pin.name;
}

}  // namespace
