/*
 * Tests the radar map over the small city from RadarCity.h. Each test starts that city, sets its
 * tower burning, clears the missions and restarts the radar. It then drives the radar through its
 * zoom, draw, tick, blit, copy and hit-test calls. Pixels of RadarMapImage are checked at the
 * places that RadarMapFrame, the frame of the last draw, gives through CellMiddle, so the checks
 * follow whatever centre and zoom that draw used. TearDown puts back the camera mode, current
 * helicopter, phase counter, viewer cell, missions and blips, because these globals outlive the
 * fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RadarCity.h"
#include "game/GameSwitches.h"
#include "game/city/CityStart.h"
#include "game/missions/Missions.h"
#include "game/radar/RadarCellColours.h"
#include "game/radar/RadarMap.h"
#include "game/world/StartedCity.h"
#include "game/world/WorldFrameTime.h"
#include "game/world/WorldGlobals.h"
#include "imagefiles/GamePalette.h"
#include "support/ImageCheck.h"

namespace {

class RadarMapTest : public StartedCity {
protected:
  // The layout must be in place before Start() reads the city. MissionReset and RadarMapStart come
  // last, so every test begins with no missions and the radar at kRadarZoomStart, which
  // TheZoomStaysWithinItsLimits checks first.
  void SetUp() override {
    radar_city::LayOut(*city);
    ASSERT_TRUE(Start());
    radar_city::SetTowerBurning();
    MissionReset();
    RadarMapStart();
  }
  void TearDown() override {
    MissionReset();
    ClearMapBlips();
    gCameraMode = kCameraChase;
    gCurrentHeli = nullptr;
    gRadarPhaseCounter = 0;
    ViewerCell = {};
  }

  // The zoom clamps at its limits, and one zoom-in from the minimum gives 1, so the minimum is 0.
  // When the four zoom-outs reach that minimum, the zoom-ins that follow count up to `zoom`
  // exactly.
  static void SetZoom(int32_t zoom) {
    for (int32_t i = 0; i < 4; ++i) RadarMapZoomOut();
    for (int32_t i = 0; i < zoom; ++i) RadarMapZoomIn();
  }
  // The image is row-major with kRadarWidth pixels per row and nothing checks bounds here, so
  // callers must pass a pixel inside the radar; the edge and copy tests test IsInsideRadar first.
  static uint8_t Pixel(RadarPixel pixel) {
    return RadarMapImage()[static_cast<size_t>(pixel.y * kRadarWidth + pixel.x)];
  }
  // The colour at the middle of a cell's square, as the last draw framed it; before any draw it
  // reads through whatever frame RadarMapStart left.
  static uint8_t CellPixel(int32_t x, int32_t y) { return Pixel(RadarMapFrame().CellMiddle(x, y)); }
  // The pitch equals the width because the radar image has no padding between rows.
  static FrameView Image() { return {RadarMapImage().data(), kRadarWidth, kRadarHeight, kRadarWidth}; }

  // Starts over the crossing heading north-east; tests move it by setting cellX and cellY and must
  // draw again before reading pixels.
  HeliRec heli = radar_city::Helicopter();
};

TEST_F(RadarMapTest, EachZoomShowsTheCityWithItsMarksAndBlips) {
  radar_city::AddMissions();
  for (int32_t zoom = kRadarZoomMin; zoom <= kRadarZoomMax; ++zoom) {
    RadarMapStart();  // the selected mission's blink starts shown
    SetZoom(zoom);
    radar_city::AddBlips();
    RadarMapDraw(radar_city::kCrossing, &heli, false);
    // Each zoom has its own golden image; zoom 2, for example, is compared against
    // "radar-map-zoom2".
    EXPECT_TRUE(MatchesGoldenImage(Image(), GamePalette(), "radar-map-zoom" + std::to_string(zoom)));
  }
}

TEST_F(RadarMapTest, CellsTakeTheirColourFromTheCity) {
  struct Case {
    int x, y;
    RadarCell kind;
  };
  // Worked cases. The AltMap columns 46 to 48 show as water at (47, 10). The whole 3 x 3 tower
  // block at 41 to 43, 32 to 34 reads as burning at both of its corners, though only tile (42, 33)
  // was flagged. Trees (id 6) count as land. The rail crossing tile (40, 28) reads as road. Cells
  // from 128 upward or below 0 are outside, while x = 256 + 47 reads like (47, 10).
  const Case cases[] = {
      {47, 10, RadarCell::kWater},    {40, 25, RadarCell::kRoad},      {40, 36, RadarCell::kRoad},
      {35, 28, RadarCell::kRail},     {40, 28, RadarCell::kRoad},      {38, 40, RadarCell::kBuilding},
      {36, 39, RadarCell::kBuilding}, {41, 32, RadarCell::kBurning},   {43, 34, RadarCell::kBurning},
      {36, 42, RadarCell::kLand},     {10, 10, RadarCell::kLand},      {127, 127, RadarCell::kLand},
      {128, 10, RadarCell::kOutside}, {10, 200, RadarCell::kOutside},  {-1, 10, RadarCell::kOutside},
      {256 + 47, 10, RadarCell::kWater},
      // Beyond the city the river runs on from where it leaves the north and south edges.
      {47, 150, RadarCell::kWater},   {47, 200, RadarCell::kWater},    {44, 200, RadarCell::kOutside},
  };
  for (const Case& c : cases) EXPECT_EQ(ClassifyRadarCell(c.x, c.y), c.kind) << c.x << ", " << c.y;
}

TEST_F(RadarMapTest, TheZoomStaysWithinItsLimits) {
  // Five zoom-ins from the start reach the maximum and six zoom-outs reach the minimum; further
  // presses change nothing. A draw records the zoom in its frame.
  EXPECT_EQ(RadarMapZoom(), kRadarZoomStart);
  for (int32_t i = 0; i < 5; ++i) RadarMapZoomIn();
  EXPECT_EQ(RadarMapZoom(), kRadarZoomMax);
  for (int32_t i = 0; i < 6; ++i) RadarMapZoomOut();
  EXPECT_EQ(RadarMapZoom(), kRadarZoomMin);
  RadarMapZoomIn();
  EXPECT_EQ(RadarMapZoom(), 1);
  RadarMapDraw(radar_city::kCrossing, &heli, false);
  EXPECT_EQ(RadarMapFrame().zoom, 1);
}

TEST_F(RadarMapTest, MissionSelectionWrapsRoundTheMissionsInUse) {
  radar_city::AddMissions();
  // Slots 2, 5 and 9 hold ids 7, 8 and 9, with 7 current, so going forward gives 8, 9, then wraps
  // to 7 and goes on to 8. Mission 9 is delayed yet still chosen, so selection follows the slots
  // in use, not the mission state.
  const std::vector<int32_t> forward = {8, 9, 7, 8};
  for (int32_t id : forward) {
    RadarMapNextMission();
    EXPECT_EQ(GetMissionTable().currentId, id);
  }
  const std::vector<int32_t> back = {7, 9, 8, 7};
  for (int32_t id : back) {
    RadarMapPrevMission();
    EXPECT_EQ(GetMissionTable().currentId, id);
  }
  // With no mission in use, stepping forward leaves currentId at 0.
  MissionReset();
  RadarMapNextMission();
  EXPECT_EQ(GetMissionTable().currentId, 0);
}

// Every active mission's mark is a yellow 3 x 3 square in a black ring; the selected one
// never goes out: its ring blinks white and black, four draws each.
TEST_F(RadarMapTest, OnlyActiveMissionsAreMarkedAndTheSelectedOneBlinksItsRing) {
  radar_city::AddMissions();
  std::vector<bool> ringLit;
  // Nine draws cover one whole blink period plus one: the ring is lit for draws 0 to 3, dark for 4
  // to 7, and lit again at 8.
  for (int32_t draw = 0; draw < 9; ++draw) {
    RadarMapDraw(radar_city::kCrossing, &heli, false);
    // Both running missions, the selected (44, 40) and the other (35, 25), keep their yellow 3 x 3
    // square on every draw, so only the selected ring blinks.
    for (const MapCell& marked : {MapCell{44, 40}, MapCell{35, 25}}) {
      const RadarPixel middle = RadarMapFrame().CellMiddle(marked.x, marked.y);
      for (int32_t dy = -1; dy <= 1; ++dy) {
        for (int32_t dx = -1; dx <= 1; ++dx) {
          EXPECT_EQ(Pixel({middle.x + dx, middle.y + dy}), kRadarMissionColour) << marked.x << ", " << marked.y;
        }
      }
    }
    const RadarPixel other = RadarMapFrame().CellMiddle(35, 25);
    EXPECT_EQ(Pixel({other.x - 2, other.y + 2}), kRadarMissionRingColour);
    const RadarPixel selected = RadarMapFrame().CellMiddle(44, 40);
    ringLit.push_back(Pixel({selected.x + 2, selected.y - 2}) == kRadarMissionBlinkColour);
    // Mission 9 at (30, 45) is waiting for its incident and gets no mark, so its cell keeps the
    // land colour.
    EXPECT_EQ(CellPixel(30, 45), kRadarCellColours[size_t(RadarCell::kLand)]);
  }
  EXPECT_EQ(ringLit, (std::vector<bool>{true, true, true, true, false, false, false, false, true}));
}

// The selected mission's place off the map at the closest zoom: its mark stands whole at the
// map's edge, on the straight way from the middle to the place.
TEST_F(RadarMapTest, TheSelectedMissionOffTheMapIsMarkedAtTheEdgeOnTheWayToIt) {
  struct Case {
    const char* what;
    MapCell place;
    RadarPixel mark;
  };
  // The crossing's cell sits at pixel (65, 57) at this zoom: the east place shares its row and
  // keeps y 57, and the north place shares its column and keeps x 65. For the south-west place (0,
  // 60), the way from (40, 36) is (-40, +24), and the mark (3, 94) lies (-62, +37) from the
  // middle, the same slope. Each mark is two pixels inside the edge, so its ring still fits.
  const Case cases[] = {
      {"east", {100, 36}, {125, 57}},
      {"north", {40, 0}, {65, 3}},
      {"south-west", {0, 60}, {3, 94}},
  };
  SetZoom(kRadarZoomMax);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MissionReset();
    radar_city::AddMission(2, 7, c.place.x, c.place.y, kMissionRunning);
    GetMissionTable().currentId = 7;
    // With three draws since RadarMapStart, every case falls within the first four lit draws, so
    // the ring reads in the blink colour each time.
    RadarMapDraw(radar_city::kCrossing, &heli, false);
    EXPECT_EQ(Pixel(c.mark), kRadarMissionColour);
    EXPECT_EQ(Pixel({c.mark.x - 1, c.mark.y + 1}), kRadarMissionColour);
    EXPECT_EQ(Pixel({c.mark.x + 2, c.mark.y - 2}), kRadarMissionBlinkColour);
    EXPECT_EQ(Pixel({c.mark.x - 2, c.mark.y}), kRadarMissionBlinkColour);
  }
}

TEST_F(RadarMapTest, OddPhasesDrawAroundTheHelicopterOrThePersonOnFoot) {
  gCurrentHeli = &heli;
  gCameraMode = kCameraChase;
  // Phase 2 is even, so this tick draws nothing and the frame keeps its centre {0, 0}. The odd
  // phase 3 that follows draws around gCurrentHeli's cell.
  gRadarPhaseCounter = 2;
  RadarMapTick();
  EXPECT_EQ(RadarMapFrame().centre, (MapCell{0, 0}));
  gRadarPhaseCounter = 3;
  RadarMapTick();
  EXPECT_EQ(RadarMapFrame().centre, radar_city::kCrossing);
  EXPECT_EQ(CellPixel(40, 36), kRadarHeliColour);

  // In person camera mode an odd tick centres on ViewerCell and marks the person there.
  gCameraMode = CMODE_PERSON;
  ViewerCell = {30, 20};
  gRadarPhaseCounter = 5;
  RadarMapTick();
  EXPECT_EQ(RadarMapFrame().centre, (MapCell{30, 20}));
  EXPECT_EQ(CellPixel(30, 20), kRadarPersonColour);
  // The helicopter left standing still shows where it is.
  EXPECT_EQ(CellPixel(40, 36), kRadarHeliColour);
}

// Near an edge of the world the map goes on over it, as the flight does: the cells beyond
// are those along the opposite edge, each in its own colour, with the helicopter's mark in
// the middle.
TEST_F(RadarMapTest, NearAnEdgeTheMapShowsTheCellsAcrossIt) {
  struct Case {
    const char* what;
    MapCell at, across;
  };
  const Case cases[] = {
      {"west", {1, 36}, {252, 36}},
      {"east", {254, 36}, {3, 36}},
      {"north", {40, 1}, {40, 252}},
      {"south", {40, 254}, {40, 3}},
  };
  for (const Case& c : cases) {
    for (int32_t zoom = kRadarZoomMin; zoom <= kRadarZoomMax; ++zoom) {
      SCOPED_TRACE(testing::Message() << c.what << " zoom " << zoom);
      SetZoom(zoom);
      heli.cellX = c.at.x;
      heli.cellY = c.at.y;
      RadarMapDraw(c.at, &heli, false);
      const RadarPixel pixel = RadarMapFrame().CellMiddle(c.across.x, c.across.y);
      ASSERT_TRUE(IsInsideRadar(pixel.x, pixel.y));
      EXPECT_EQ(Pixel(pixel), RadarCellColour(c.across.x, c.across.y));
      EXPECT_EQ(CellPixel(c.at.x, c.at.y), kRadarHeliColour);
    }
  }
  // The city's side of the edge in the city's colours, the made-up land's in its own.
  EXPECT_NE(RadarCellColour(3, 36), RadarCellColour(252, 36));
}

// A sea along the city's east edge goes on beyond it, as the 3D view draws it, as far as the
// ground repeats that edge; the land beyond the other edges keeps its own colour.
TEST_F(RadarMapTest, TheSeaOffTheCoastIsDrawnAsWater) {
  constexpr int kSeaRows[] = {50, 51, 52};
  // The city's last column, x = 127, becomes sea on rows 50 to 52, while row 49 stays land, so the
  // rows beyond the edge show how far each kind carries on.
  for (int y : kSeaRows) gCityArrays->AltMap[kCitySize - 1][y] = 3 << 10;
  const uint8_t water = kRadarCellColours[size_t(RadarCell::kWater)];
  const uint8_t outside = kRadarCellColours[size_t(RadarCell::kOutside)];
  ASSERT_NE(water, outside);
  const MapCell centre{kCitySize - 6, 56};  // the helicopter's mark clear of the cells looked at
  heli.cellX = centre.x;
  heli.cellY = centre.y;
  for (int32_t zoom = kRadarZoomMin; zoom <= kRadarZoomMax; ++zoom) {
    SCOPED_TRACE(testing::Message() << "zoom " << zoom);
    SetZoom(zoom);
    RadarMapDraw(centre, &heli, false);
    for (int x = kCitySize - 1; x <= kCitySize + 2; ++x) {
      const RadarPixel middle = RadarMapFrame().CellMiddle(x, 49);
      if (!IsInsideRadar(middle.x, middle.y)) continue;  // the closest zoom shows fewer cells
      EXPECT_EQ(CellPixel(x, 50), water) << x;
      EXPECT_EQ(CellPixel(x, 49), x < kCitySize ? kRadarCellColours[size_t(RadarCell::kLand)] : outside) << x;
    }
  }
  // Beyond the east edge the rows repeat that edge through x = 191, so sea there still reads as
  // water; from 192 on it does not.
  EXPECT_EQ(ClassifyRadarCell(191, 52), RadarCell::kWater);
  EXPECT_EQ(ClassifyRadarCell(192, 52), RadarCell::kOutside);  // that side repeats the west edge
}

TEST_F(RadarMapTest, WithoutAHelicopterInFlightTheMapIsLeftAlone) {
  gCurrentHeli = nullptr;  // a world started before hands the player its first helicopter
  gCameraMode = kCameraChase;
  // Phase 1 is odd, yet with no helicopter the tick draws nothing: the frame keeps its centre {0,
  // 0}, and cell (0, 0), city land, still reads as the outside colour.
  gRadarPhaseCounter = 1;
  RadarMapTick();
  EXPECT_EQ(RadarMapFrame().centre, (MapCell{0, 0}));
  EXPECT_EQ(CellPixel(0, 0), kRadarCellColours[size_t(RadarCell::kOutside)]);
}

TEST_F(RadarMapTest, TheCrossLiesAlongTheHeading) {
  SetZoom(3);
  // Pointing north, the cross reaches three pixels along the heading both ways but only two across
  // it, so the long arm shows the heading.
  heli.heading = {0, 0, kFixedOne};  // north
  RadarMapDraw(radar_city::kCrossing, &heli, false);
  const RadarPixel middle = RadarMapFrame().CellMiddle(40, 36);
  EXPECT_EQ(Pixel({middle.x, middle.y - 3}), kRadarHeliColour);
  EXPECT_EQ(Pixel({middle.x, middle.y + 3}), kRadarHeliColour);
  EXPECT_EQ(Pixel({middle.x - 2, middle.y}), kRadarHeliColour);
  EXPECT_NE(Pixel({middle.x - 3, middle.y}), kRadarHeliColour);
  EXPECT_NE(Pixel({middle.x, middle.y - 4}), kRadarHeliColour);
}

TEST_F(RadarMapTest, TheBlitPutsTheImageAtTheMapsPlaceInThePanel) {
  RadarMapDraw(radar_city::kCrossing, &heli, false);
  // The panel is 180 wide with a pitch of 184 and starts all zero, so any pixel the blit does not
  // write stays 0.
  constexpr int32_t kWidth = 180, kHeight = 120, kPitch = 184;
  std::vector<uint8_t> panel(kPitch * kHeight, 0);
  RadarMapBlit(panel.data(), kPitch, kWidth, kHeight);
  const RadarImage& image = RadarMapImage();
  EXPECT_EQ(panel[kRadarMapTop * kPitch + kRadarMapLeft], image[0]);
  EXPECT_EQ(panel[kRadarMapBottom * kPitch + kRadarMapRight], image.back());
  // Panel pixel (100, 60) takes image pixel (100 - kRadarMapLeft, 60 - kRadarMapTop), and the
  // map's right and bottom edges are inclusive.
  EXPECT_EQ(panel[60 * kPitch + 100], image[(60 - kRadarMapTop) * kRadarWidth + 100 - kRadarMapLeft]);
  EXPECT_EQ(panel[kRadarMapTop * kPitch + kRadarMapLeft - 1], 0);
  EXPECT_EQ(panel[(kRadarMapBottom + 1) * kPitch + kRadarMapLeft], 0);
  EXPECT_EQ(panel[kRadarMapTop * kPitch + kRadarMapRight + 1], 0);
}

TEST_F(RadarMapTest, ACopyIsClippedToTheSurface) {
  RadarMapDraw(radar_city::kCrossing, &heli, false);
  const RadarImage& image = RadarMapImage();
  struct Case {
    int32_t width, height, left, top;
  };
  // The cases are: partly off the bottom-right of a 600 x 400 surface, partly off the top-left,
  // wholly off the right at left 700, and off the top at top -200. Pitch equals width in every
  // case.
  const Case cases[] = {{600, 400, 512, 324}, {100, 100, -20, -10}, {640, 480, 700, 0}, {640, 480, 0, -200}};
  for (const Case& c : cases) {
    std::vector<uint8_t> surface(static_cast<size_t>(c.width * c.height), 0);
    RadarMapCopyTo(surface.data(), c.width, c.width, c.height, c.left, c.top);
    size_t written = 0;
    for (int32_t y = 0; y < c.height; ++y) {
      for (int32_t x = 0; x < c.width; ++x) {
        const int32_t mapX = x - c.left, mapY = y - c.top;
        const bool inside = IsInsideRadar(mapX, mapY);
        const uint8_t expected = inside ? image[static_cast<size_t>(mapY * kRadarWidth + mapX)] : 0;
        ASSERT_EQ(surface[static_cast<size_t>(y * c.width + x)], expected) << x << ", " << y;
        written += inside;
      }
    }
    // The written count is the overlap's width times its height, each clamped at 0. For example,
    // with left 700 on a width of 640, min(640, 700 + kRadarWidth) - 700 is negative, so nothing
    // is written.
    EXPECT_EQ(written, size_t(std::max(0, std::min(c.width, c.left + kRadarWidth) - std::max(0, c.left)) *
                             std::max(0, std::min(c.height, c.top + kRadarHeight) - std::max(0, c.top))));
  }
}

TEST_F(RadarMapTest, AClickFindsTheBlipAsTheLastDrawPlacedIt) {
  radar_city::AddBlips();
  SetZoom(2);
  RadarMapDraw(radar_city::kCrossing, &heli, false);
  const RadarPixel truck = RadarMapFrame().CellMiddle(40, 30);
  EXPECT_EQ(Pixel(truck), MapBlipColour(kBlipFireTruck));
  // A click two pixels out diagonally still finds blip 51, but three pixels to the right returns
  // -1.
  EXPECT_EQ(RadarMapHitBlip(truck.x + 2, truck.y - 2), 51);
  EXPECT_EQ(RadarMapHitBlip(truck.x + 3, truck.y), -1);
  // Zooming moves the blips only with the next draw.
  RadarMapZoomIn();
  EXPECT_EQ(RadarMapHitBlip(truck.x, truck.y), 51);
  RadarMapDraw(radar_city::kCrossing, &heli, false);
  EXPECT_EQ(RadarMapHitBlip(truck.x, truck.y), -1);
}

}  // namespace
