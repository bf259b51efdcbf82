/*
 * Keeps one cabin's passenger seats. A seat with figureKind -1 is empty, capacity_ limits how many
 * of the kCabinSeats seats are used, and count_ tracks the taken ones. Passengers are found by
 * passengerId, and each new one gets the lowest panel position that no taken seat uses. Reset,
 * AddPassenger and RemovePassenger set changed_.
 */
#include "game/heli/fleet/HeliCabin.h"

#include <algorithm>

void HeliCabin::Reset(int32_t seats) {
  seats_.fill(HeliSeat{});
  // A negative seat count gives 0, and one above kCabinSeats is held to it.
  capacity_ = std::clamp(seats, 0, kCabinSeats);
  count_ = 0;
  changed_ = 1;
}

int32_t HeliCabin::LowestFreePanelPosition() const {
  // The loop always ends: at most kCabinSeats seats hold a position, so one of the first
  // kCabinSeats + 1 values is free. With 0 and 2 taken it answers 1.
  for (int32_t position = 0;; ++position) {
    bool taken = std::any_of(seats_.begin(), seats_.end(), [position](const HeliSeat& seat) {
      return seat.figureKind != -1 && seat.panelPosition == position;
    });
    if (!taken) return position;
  }
}

int32_t HeliCabin::AddPassenger(int32_t figureKind, int32_t figureState, int32_t thirdWord, int32_t passengerId) {
  if (count_ >= capacity_) return 0;
  auto seat = std::find_if(seats_.begin(), seats_.begin() + capacity_,
                           [](const HeliSeat& s) { return s.figureKind == -1; });
  if (seat == seats_.begin() + capacity_) return 0;
  // A kind of -1 would read as an empty seat and lose the passenger.
  if (figureKind == -1) return 0;
  // Positions freed by leavers are reused: with 0 and 1 taken and 0's passenger gone, the next
  // passenger gets 0.
  seat->panelPosition = LowestFreePanelPosition();
  seat->figureKind = figureKind;
  seat->figureState = figureState;
  seat->thirdWord = thirdWord;
  seat->passengerId = passengerId;
  ++count_;
  changed_ = 1;
  return 1;
}

int32_t HeliCabin::FindSeat(int32_t passengerId) const {
  for (int32_t index = 0; index < kCabinSeats; ++index) {
    const HeliSeat& seat = seats_[static_cast<size_t>(index)];
    // The search covers every seat, not only those within the capacity, and the first match wins
    // if ids repeat.
    if (seat.figureKind != -1 && seat.passengerId == passengerId) return index;
  }
  return -1;
}

int32_t HeliCabin::RemovePassenger(int32_t passengerId) {
  int32_t index = FindSeat(passengerId);
  if (index < 0) return 0;
  // Emptying the seat frees its panel position for the next passenger.
  seats_[static_cast<size_t>(index)] = HeliSeat{};
  --count_;
  changed_ = 1;
  return 1;
}

int32_t HeliCabin::SetSeatState(int32_t passengerId, int32_t figureState) {
  int32_t index = FindSeat(passengerId);
  if (index < 0) return 0;
  // Leaves the panel position and changed_ as they were.
  seats_[static_cast<size_t>(index)].figureState = figureState;
  return 1;
}

const HeliSeat& HeliCabin::Seat(int32_t index) const {
  static const HeliSeat kEmpty{};
  // An out-of-range index reads a shared empty seat.
  if (index < 0 || index >= kCabinSeats) return kEmpty;
  return seats_[static_cast<size_t>(index)];
}
