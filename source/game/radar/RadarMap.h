#pragma once
#include <cstdint>

#include "game/radar/RadarFrame.h"

struct HeliRec;

// The cockpit's radar map: an image of the city around the player that the world step
// redraws on every second step, and the operations of the panel that frames it.

// Where the map sits in the radar panel's image, inclusive on all sides.
constexpr int32_t kRadarMapLeft = 47;
constexpr int32_t kRadarMapTop = 6;
constexpr int32_t kRadarMapRight = kRadarMapLeft + kRadarWidth - 1;
constexpr int32_t kRadarMapBottom = kRadarMapTop + kRadarHeight - 1;
// The zoom a world starts with.
constexpr int32_t kRadarZoomStart = 1;

// The world start's map step: the image blank, the start zoom, no blips, no draws yet.
void RadarMapStart();
// The world step's radar step: on odd radar phases only, the map around the person's cell
// on foot, else around the current helicopter (seen from above with the 3-D radar switch).
void RadarMapTick();

// Draws the map's cells around the centre cell at the current zoom, then its marks.
void RadarMapDraw(const MapCell& centre, const HeliRec* heli, bool onFoot);

const RadarImage& RadarMapImage();
// How the last draw laid the cells out.
const RadarFrame& RadarMapFrame();
int32_t RadarMapZoom();

// Copies the image into a surface of the size given with its top-left pixel at (left,
// top), leaving out what falls outside the surface.
void RadarMapCopyTo(uint8_t* pixels, int32_t pitch, int32_t width, int32_t height, int32_t left, int32_t top);
// Copies the image into the radar panel's image at the map's place.
void RadarMapBlit(uint8_t* pixels, int32_t pitch, int32_t width, int32_t height);

// The owner of the last blip in table order whose 5 x 5 box holds the point (relative to
// the map's top-left pixel) as the last draw placed the blips; -1 when none does.
int32_t RadarMapHitBlip(int32_t x, int32_t y);

// The zoom one step up (at most 3) or down (at least 0); the next draw shows it.
void RadarMapZoomIn();
void RadarMapZoomOut();
// Selects the previous or next mission in use, wrapping round.
void RadarMapPrevMission();
void RadarMapNextMission();
// The panel's two toggle buttons call these; the map has nothing for them to change.
void RadarMapStubA(int32_t state);
void RadarMapStubB(int32_t state);
