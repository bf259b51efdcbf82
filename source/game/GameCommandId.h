#pragma once
#include <cstdint>

// The game's commands: what a key or a joystick control is bound to, what the command maps
// hold and what the command execution carries out. The numbers never change: key-binding
// files and saved games store them. Command n is named by string 150 + n ("Fire teargas" is
// 152); 33 and 57 have no name and no use.
enum GameCommandId : int32_t {
  kCommandNone = 0,  // no command bound
  kCommandLeaveScreen = 1,  // Esc over the hangar's screens: back to the hangar, or to flight
  kCommandFireTeargas = 2,
  kCommandLeaveHeli = 3,  // "Exit helicopter"
  kCommandViewNextMission = 4,
  kCommandCycleChaseViews = 5,
  kCommandRotateLeft = 6,
  kCommandRotateRight = 7,
  kCommandMoveForward = 8,
  kCommandMoveBackward = 9,
  kCommandSlideLeft = 10,
  kCommandSlideRight = 11,
  kCommandIncreaseAltitude = 12,
  kCommandDecreaseAltitude = 13,
  kCommandLowerBucket = 14,
  kCommandRaiseBucket = 15,
  kCommandReleaseBucket = 16,
  kCommandLowerWinch = 17,
  kCommandRaiseWinch = 18,
  kCommandWaterCannon = 19,
  kCommandChangeView = 20,
  kCommandDispatchFireTruck = 21,
  kCommandDispatchAmbulance = 22,
  kCommandDispatchPoliceCar = 23,
  kCommandDispatchSpare1 = 24,  // "Dispatch (remove this command!)": a second police car
  kCommandDispatchSpare2 = 25,  // "Dispatch (remove this command!)": no vehicle answers
  kCommandJoystickSlide = 26,
  kCommandCameraIn = 27,
  kCommandCameraOut = 28,
  kCommandCameraUp = 29,
  kCommandCameraDown = 30,
  kCommandCameraTiltUp = 31,
  kCommandCameraTiltDown = 32,
  kCommandPullOver = 34,  // the megaphone's four announcements
  kCommandClearTheArea = 35,
  kCommandFireAlert = 36,
  kCommandFourthAnnouncement = 37,  // named "???"
  kCommandSpotlightUp = 38,
  kCommandSpotlightDown = 39,
  kCommandSpotlightLeft = 40,
  kCommandSpotlightRight = 41,
  kCommandEnterHangar = 42,  // "Warp to Hangar"
  kCommandMoveFogNear = 43,
  kCommandMoveFogFar = 44,
  kCommandToggleObjectTexture = 45,
  kCommandToggleGroundTexture = 46,
  kCommandToggleDayNight = 47,
  kCommandToggleRadio = 48,
  kCommandDisplayResolution = 49,  // "Cycle Low/High Resolution"
  kCommandPanelDisplay = 50,  // "Toggle Helicopter Panel Display"
  kCommandSkyDisplay = 51,
  kCommandEquipmentDisplay = 52,
  kCommandShowKeyboardList = 53,  // "Show All Keyboard Shortcuts"
  kCommandToggleAppPriority = 54,
  kCommandToggleFullScreen = 55,
  kCommandGameSettings = 56,  // "Game Settings/Exit Game"
  kCommandCheatBox = 58,  // "Enter cheat code"
  // The debug commands: only the application's own map binds them.
  kCommandPaletteView = 201,
  kCommandScreenshot = 202,
  kCommandStatistics = 203,
  kCommandSystemReport = 204,
};

// The commands a player may bind and the key-binding file may store.
constexpr int32_t kFirstBindableCommand = kCommandFireTeargas;
constexpr int32_t kLastBindableCommand = kCommandCameraTiltDown;
// The commands the keyboard listing may show: every id below the cheat box's.
constexpr int32_t kFirstListedCommand = kCommandLeaveScreen;
constexpr int32_t kLastListedCommand = kCommandCheatBox - 1;
