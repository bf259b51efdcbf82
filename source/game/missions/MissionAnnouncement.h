#pragma once
#include <cstdint>

// The spoken announcement of a new mission on sound queue 0: the opening chime 150 ms on,
// then, each 50 ms after the piece before, one of the eighteen openers at random, the
// mission's type and the ninth of the city it lies in.
constexpr int32_t kAnnounceChime = 50;
constexpr int32_t kAnnounceFirstOpener = 51;
constexpr int32_t kAnnounceOpeners = 18;
constexpr int32_t kAnnounceFirstPlace = 69;
constexpr int32_t kAnnounceFirstType = 78;

// The place piece of a grid position (the city's 128 x 128 tiles in a 3 x 3 grid; a position
// beyond the city counts as its edge).
int32_t AnnouncementPlacePiece(int32_t x, int32_t y);
// Queues the announcement of a mission of the type row at the place.
void QueueMissionAnnouncement(int32_t typeRow, int32_t x, int32_t y);
