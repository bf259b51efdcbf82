#pragma once
#include <cstdint>

#include "platform/window/WindowMessages.h"

// Where the passenger drawer draws on its picture "seatwin2.bmp" and how the figures lie in
// "people1.bmp". The data set's generator draws both pictures from the same numbers.
namespace passenger_seat {

constexpr int32_t kWidth = 186;
constexpr int32_t kOpenHeight = 115;
// Closed, only the top strip with the arrows and the first row of seats shows.
constexpr int32_t kClosedHeight = 43;
// A slide between the two heights takes half a second.
constexpr int32_t kSlideMs = 500;

// The seat wells: position p at column p mod 5 and row p / 5.
constexpr int32_t kSeatLeft = 14;
constexpr int32_t kSeatTop = 6;
constexpr int32_t kSeatPitchX = 32;
constexpr int32_t kSeatPitchY = 35;
constexpr int32_t kSeatColumns = 5;
constexpr int32_t kSeatRows = 4;

constexpr platform::Rect kOpenArrow{173, 4, 186, 14};
constexpr platform::Rect kCloseArrow{173, 14, 186, 26};

// The figures: column 0 the empty seat, column k + 1 the figure of kind k; rows the
// states, the last one held in the air.
constexpr int32_t kFigureWidth = 27;
constexpr int32_t kFigureHeight = 33;
constexpr int32_t kFigureKinds = 11;
constexpr int32_t kFigureStates = 3;
constexpr int32_t kStateInTheAir = 2;
constexpr int32_t kPeopleWidth = kFigureWidth * (kFigureKinds + 1);
constexpr int32_t kPeopleHeight = kFigureHeight * kFigureStates;
// A dragged figure hangs from the pointer by this point of its box.
constexpr int32_t kGripX = 13;
constexpr int32_t kGripY = 16;

}  // namespace passenger_seat
