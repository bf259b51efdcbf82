#pragma once
#include <array>
#include <cstdint>

#include "game/GameCommandId.h"
#include "platform/window/WindowMessages.h"

// The equipment panels' buttons, water bar and tear-gas pips on their pictures "flap0.bmp"
// to "flap3.bmp" (one a kind), and the faces in "flapbtn0.bmp" (bucket), "flapbtn1.bmp"
// (megaphone and tear gas, with the pips) and "flapbtn2.bmp" (winch). The data set's
// generator draws the pictures from the same numbers.
namespace equipment_panel {

constexpr int32_t kWidth = 120;
constexpr int32_t kHeight = 54;

enum Kind : int32_t { kBucket = 0, kMegaphone = 1, kWinch = 2, kTeargas = 3 };
constexpr int32_t kKinds = 4;

// Button 5 holds no command: it opens the megaphone's menu.
constexpr int32_t kNoCommand = -1;
constexpr int32_t kMegaphoneButton = 5;

struct EquipButton {
  int32_t kind;
  platform::Rect rect;  // where a press counts
  platform::Point face;  // where the face is drawn
  platform::Rect up;  // the faces in the face picture
  platform::Rect pressed;
  int32_t command;
};

// Buttons 1 to 8, in the order each kind tests them.
constexpr std::array<EquipButton, 8> kButtons{{
    {kBucket, {102, 10, 119, 24}, {102, 10}, {0, 0, 17, 14}, {17, 0, 34, 14}, kCommandRaiseBucket},
    {kBucket, {102, 24, 119, 39}, {102, 24}, {0, 14, 17, 29}, {17, 14, 34, 29}, kCommandLowerBucket},
    {kBucket, {77, 4, 98, 26}, {77, 5}, {34, 0, 54, 21}, {54, 0, 74, 20}, kCommandReleaseBucket},
    {kBucket, {10, 14, 32, 36}, {11, 15}, {34, 0, 54, 21}, {54, 0, 74, 20}, kCommandWaterCannon},
    {kMegaphone, {77, 9, 102, 40}, {81, 12}, {0, 0, 17, 24}, {17, 0, 34, 24}, kNoCommand},
    {kWinch, {80, 10, 99, 25}, {81, 11}, {0, 0, 17, 14}, {17, 0, 34, 14}, kCommandRaiseWinch},
    {kWinch, {80, 25, 99, 41}, {81, 25}, {0, 14, 17, 29}, {17, 14, 34, 29}, kCommandLowerWinch},
    {kTeargas, {77, 9, 102, 40}, {81, 12}, {0, 0, 17, 24}, {17, 0, 34, 24}, kCommandFireTeargas},
}};

constexpr std::array<const char*, kKinds> kPanelFiles{"flap0.bmp", "flap1.bmp", "flap2.bmp", "flap3.bmp"};
constexpr std::array<const char*, kKinds> kFaceFiles{"flapbtn0.bmp", "flapbtn1.bmp", "flapbtn2.bmp", "flapbtn1.bmp"};
constexpr std::array<platform::Point, kKinds> kFaceSizes{{{74, 29}, {38, 24}, {34, 29}, {38, 24}}};

// The water bar: 11 cells 5 pixels apart, each 5 x 10, from "watergge.bmp": a full, a
// part and an empty cell side by side.
constexpr int32_t kWaterCells = 11;
constexpr int32_t kWaterLeft = 16;
constexpr int32_t kWaterTop = 43;
constexpr int32_t kWaterCellWidth = 5;
constexpr int32_t kWaterCellHeight = 10;
constexpr int32_t kWaterImageWidth = 3 * kWaterCellWidth;

// The tear-gas pips: ten, 4 x 4, in two rows of five; a round left from (34, 0) of the face
// picture, a spent one from (34, 4).
constexpr int32_t kPips = 10;
constexpr int32_t kPipSize = 4;
constexpr platform::Point kRoundPip{34, 0};
constexpr platform::Point kSpentPip{34, 4};
constexpr platform::Point PipPlace(int32_t pip) { return {18 + 12 * (pip % 5), 12 + 13 * (pip / 5)}; }

}  // namespace equipment_panel
