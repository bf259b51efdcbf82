#pragma once
#include <cstdint>
#include <vector>

#include "Drovane/files/HotSpot.h"
#include "imagefiles/ControlImages.h"

// The hangar's panorama, which the hangar screen scrolls across: its hot spots
// (data/resources/106-hangar.hspt) lie in these coordinates.
constexpr int32_t kHangarPanoramaWidth = 984;
constexpr int32_t kHangarPanoramaHeight = 480;

// The bare hangar: the open doors on the sky, the corrugated back wall with the offices'
// front, the panelled corner on the right and the concrete floor, with none of the things
// the hot spots name. By night only the ceiling lamps' pools light it.
ControlImage HangarRoomImage(bool day);

// The panorama: the bare hangar with the thing each hot spot names drawn in its region,
// the helicopter from the Twin 212's own bodies. Regions are drawn from the last to the
// first, so what the list puts first (in front) covers what lies behind it.
ControlImage HangarPanoramaImage(const std::vector<HotSpot>& regions, bool day);
