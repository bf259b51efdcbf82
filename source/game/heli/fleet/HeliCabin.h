#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

// The passengers a helicopter carries: up to 16 seats, of which the model's seat count is
// usable. The passenger panel draws them in columns by panel position and redraws when the
// changed mark is set.
struct HeliSeat {
  int32_t figureKind = -1;  // -1 for an empty seat
  int32_t figureState = 0;
  int32_t thirdWord = 0;  // 512 for the people's passengers
  int32_t passengerId = 0;
  int32_t panelPosition = 0;
};

constexpr int32_t kCabinSeats = 16;
constexpr int32_t kCabinColumns = 5;

class HeliCabin {
 public:
  // Empties every seat and sets the capacity (held to 0..16); marks the cabin changed.
  void Reset(int32_t seats);

  // Seats the passenger in the first empty seat at the lowest panel position no one holds;
  // 0 when the cabin is full, else 1.
  int32_t AddPassenger(int32_t figureKind, int32_t figureState, int32_t thirdWord, int32_t passengerId);
  // Empties that passenger's seat; 0 when the passenger is not seated, else 1.
  int32_t RemovePassenger(int32_t passengerId);
  // The seat index of the passenger, or -1.
  int32_t FindSeat(int32_t passengerId) const;
  // Sets the figure state of that passenger's seat; 0 when the passenger is not seated.
  int32_t SetSeatState(int32_t passengerId, int32_t figureState);

  int32_t FreeSeats() const { return capacity_ - count_; }
  int32_t SpaceLeft() const { return capacity_ - count_; }
  int32_t Capacity() const { return capacity_; }
  int32_t Count() const { return count_; }
  int32_t Columns() const { return kCabinColumns; }
  // Seat 0..15; an index outside them reads as an empty seat.
  const HeliSeat& Seat(int32_t index) const;

  bool IsChanged() const { return changed_ != 0; }
  void SetChanged() { changed_ = 1; }
  void ClearChanged() { changed_ = 0; }

 private:
  int32_t LowestFreePanelPosition() const;

  int32_t changed_ = 0;
  int32_t capacity_ = 0;
  int32_t count_ = 0;
  std::array<HeliSeat, kCabinSeats> seats_{};
};
