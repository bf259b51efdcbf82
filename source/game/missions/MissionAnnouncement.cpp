/*
 * Builds the four-piece spoken announcement that is queued for a new mission.
 */
#include "game/missions/MissionAnnouncement.h"

#include <algorithm>

#include "Drovane/base/GameRandom.h"
#include "game/missions/MissionSounds.h"

namespace {
constexpr uint32_t kChimeDelayMs = 150;
constexpr uint32_t kPieceDelayMs = 50;
constexpr int32_t kCityTiles = 128;
}  // namespace

int32_t AnnouncementPlacePiece(int32_t x, int32_t y) {
  x = std::clamp(x, 0, kCityTiles - 1);
  y = std::clamp(y, 0, kCityTiles - 1);
  // Each axis splits 0..127 into thirds. For x = 100 and y = 20, 300/128 = 2 and 60/128 = 0,
  // giving piece 69 + 0 + 2 = 71. Results run from 69 to 77.
  return kAnnounceFirstPlace + 3 * (y * 3 / kCityTiles) + x * 3 / kCityTiles;
}

void QueueMissionAnnouncement(int32_t typeRow, int32_t x, int32_t y) {
  QueueMissionSound(kAnnounceChime, kChimeDelayMs);
  QueueMissionSound(kAnnounceFirstOpener + GameRand() % kAnnounceOpeners, kPieceDelayMs);
  QueueMissionSound(kAnnounceFirstType + typeRow, kPieceDelayMs);
  QueueMissionSound(AnnouncementPlacePiece(x, y), kPieceDelayMs);
}
