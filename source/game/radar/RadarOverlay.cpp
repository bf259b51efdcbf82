#include "game/radar/RadarOverlay.h"

#include <algorithm>
#include <cmath>

#include "game/heli/fleet/HeliRec.h"
#include "game/missions/MissionTable.h"
#include "game/radar/RadarBlips.h"
#include "game/radar/RadarCellColours.h"

namespace {

constexpr uint32_t kBlinkDraws = 4;
// The cross's arm along the heading reaches 3 pixels each way, the one across it 2.
constexpr int32_t kCrossLength = 3;
constexpr int32_t kCrossWidth = 2;
// A mission's mark reaches this far from its middle pixel, its ring included.
constexpr int32_t kMarkReach = 2;

void DrawSquare(RadarImage& image, RadarPixel middle, uint8_t colour, int32_t reach = 1) {
  for (int32_t dy = -reach; dy <= reach; ++dy) {
    for (int32_t dx = -reach; dx <= reach; ++dx) PutRadarPixel(image, middle.x + dx, middle.y + dy, colour);
  }
}

void DrawMissionMark(RadarImage& image, RadarPixel middle, uint8_t ring) {
  DrawSquare(image, middle, ring, kMarkReach);
  DrawSquare(image, middle, kRadarMissionColour);
}

bool RingLit(uint32_t drawCount) { return (drawCount / kBlinkDraws) % 2 == 0; }

// The selected mission is where the player is asked to fly: a place off the map is shown at
// the map's edge, whole, on the straight way from the middle to it.
RadarPixel OnTheMap(RadarPixel pixel) {
  const double middleX = kRadarWidth / 2.0, middleY = kRadarHeight / 2.0;
  const double dx = pixel.x - middleX, dy = pixel.y - middleY;
  const double reachX = middleX - 1 - kMarkReach, reachY = middleY - 1 - kMarkReach;
  const double scale = std::max({1.0, std::abs(dx) / reachX, std::abs(dy) / reachY});
  return {static_cast<int32_t>(std::lround(middleX + dx / scale)), static_cast<int32_t>(std::lround(middleY + dy / scale))};
}

const MissionRec* SelectedMission(const MissionTable& table) {
  for (const MissionRec& mission : table.slots) {
    if (mission.InUse() && !mission.CountsAsDelayed() && mission.id == table.currentId) return &mission;
  }
  return nullptr;
}

void DrawOtherMissions(RadarImage& image, const RadarFrame& frame) {
  const MissionTable& table = GetMissionTable();
  for (const MissionRec& mission : table.slots) {
    if (!mission.InUse() || mission.CountsAsDelayed() || mission.id == table.currentId) continue;
    DrawMissionMark(image, frame.CellMiddle(mission.placeX, mission.placeY), kRadarMissionRingColour);
  }
}

void DrawSelectedMission(RadarImage& image, const RadarFrame& frame, uint32_t drawCount) {
  const MissionRec* mission = SelectedMission(GetMissionTable());
  if (!mission) return;
  const uint8_t ring = RingLit(drawCount) ? kRadarMissionBlinkColour : kRadarMissionRingColour;
  DrawMissionMark(image, OnTheMap(frame.CellMiddle(mission->placeX, mission->placeY)), ring);
}

void DrawBlips(RadarImage& image, const RadarFrame& frame) {
  for (const MapBlip& blip : MapBlips()) {
    if (blip.InUse()) DrawSquare(image, frame.CellMiddle(blip.tile.x, blip.tile.y), MapBlipColour(blip.kind));
  }
}

// One arm of the cross: the pixels nearest the line through the middle along (dx, dy).
void DrawArm(RadarImage& image, RadarPixel middle, double dx, double dy, int32_t reach) {
  for (int32_t t = -reach; t <= reach; ++t) {
    PutRadarPixel(image, middle.x + static_cast<int32_t>(std::lround(t * dx)),
                  middle.y + static_cast<int32_t>(std::lround(t * dy)), kRadarHeliColour);
  }
}

// The heading is a unit vector over X (east) and Z (north); the image's y grows south.
void DrawHeliCross(RadarImage& image, const RadarFrame& frame, const HeliRec& heli) {
  double east = heli.heading.x / static_cast<double>(kFixedOne);
  double south = -heli.heading.z / static_cast<double>(kFixedOne);
  const double length = std::hypot(east, south);
  if (length == 0) {
    east = 0;
    south = -1;
  } else {
    east /= length;
    south /= length;
  }
  const RadarPixel middle = frame.CellMiddle(heli.cellX, heli.cellY);
  DrawArm(image, middle, east, south, kCrossLength);
  DrawArm(image, middle, -south, east, kCrossWidth);
}

void DrawPerson(RadarImage& image, const RadarFrame& frame) {
  const RadarPixel middle = frame.CellMiddle(frame.centre.x, frame.centre.y);
  PutRadarPixel(image, middle.x, middle.y, kRadarPersonColour);
  PutRadarPixel(image, middle.x - 1, middle.y, kRadarPersonColour);
  PutRadarPixel(image, middle.x + 1, middle.y, kRadarPersonColour);
  PutRadarPixel(image, middle.x, middle.y - 1, kRadarPersonColour);
  PutRadarPixel(image, middle.x, middle.y + 1, kRadarPersonColour);
}

}  // namespace

void DrawRadarOverlay(RadarImage& image, const RadarFrame& frame, const RadarOverlay& overlay) {
  DrawOtherMissions(image, frame);
  DrawBlips(image, frame);
  if (overlay.heli) DrawHeliCross(image, frame, *overlay.heli);
  DrawSelectedMission(image, frame, overlay.drawCount);
  if (overlay.onFoot) DrawPerson(image, frame);
}
