#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "DashboardFixture.h"
#include "Drovane/graphics/BackBuffer.h"
#include "screens/cockpit/CompassLayout.h"
#include "screens/cockpit/CompassWindow.h"
#include "sound/Radio.h"

using namespace compass;

namespace {

constexpr uint8_t kPanel = 40;

// The compass panel over a 640 x 480 root at (0, 355), on a panel picture of colour 40 with
// its tracks painted, and a strip whose column c has colour c.
class CompassTest : public CockpitFixture {
protected:
  void SetUp() override {
    CockpitFixture::SetUp();
    std::vector<uint8_t> panel(static_cast<size_t>(compass::kWidth * compass::kHeight), kPanel);
    for (int32_t x = kStationTrackLeft; x < kStationTrackLeft + kStationTrackLength + kMarkerSize; ++x) {
      for (int32_t y = kStationTrackRow; y < kStationTrackRow + kMarkerSize; ++y) panel[y * compass::kWidth + x] = kTrackColour;
    }
    for (int32_t y = kVolumeTrackBottom - kVolumeTrackLength; y < kVolumeTrackBottom + kMarkerSize; ++y) {
      for (int32_t x = kVolumeTrackColumn; x < kVolumeTrackColumn + kMarkerSize; ++x) panel[y * compass::kWidth + x] = kTrackColour;
    }
    WriteBitmap("dash4.bmp", compass::kWidth, compass::kHeight, panel);
    std::vector<uint8_t> strip;
    for (int32_t y = 0; y < kStripHeight; ++y) {
      for (int32_t x = 0; x < kStripWidth; ++x) strip.push_back(static_cast<uint8_t>(x));
    }
    WriteBitmap("compass1.bmp", kStripWidth, kStripHeight, strip);
    radio = std::make_unique<Radio>();
    MakeRoot(640, 480);
  }
  void TearDown() override {
    delete rootWindow;
    rootWindow = nullptr;
    radio.reset();
    CockpitFixture::TearDown();
  }

  CompassWindow* MakeCompass(Radio* withRadio) {
    auto* window = new CompassWindow({0, 355, 0, 355}, 9, rootWindow, withRadio, nullptr, 1);
    EXPECT_EQ(window->Initialize(), 1);
    return window;
  }
  void AddStations(int32_t count) {
    for (int32_t i = 0; i < count; ++i) radio->mStations.emplace_back(radio.get());
  }
  static uint8_t Pixel(CompassWindow& window, int32_t x, int32_t y) { return PixelAt(*window.mpImage, x, y); }
  // The columns of the station track that show the marker.
  static std::vector<int32_t> StationMarker(CompassWindow& window) {
    std::vector<int32_t> columns;
    for (int32_t x = 0; x < compass::kWidth; ++x) {
      if (Pixel(window, x, kStationTrackRow) == kMarkerColour) columns.push_back(x);
    }
    return columns;
  }
  static std::vector<int32_t> VolumeMarker(CompassWindow& window) {
    std::vector<int32_t> rows;
    for (int32_t y = 0; y < compass::kHeight; ++y) {
      if (Pixel(window, kVolumeTrackColumn, y) == kMarkerColour) rows.push_back(y);
    }
    return rows;
  }

  std::unique_ptr<Radio> radio;
};

TEST_F(CompassTest, TheHeadingChoosesTheStripsColumn) {
  struct Case {
    int32_t tenths;
    int32_t column;
  };
  CompassWindow* compass = MakeCompass(radio.get());
  for (const Case& c : {Case{0, 0}, Case{30, 1}, Case{900, 30}, Case{3599, 119}, Case{3600, 120}}) {
    heli().headingAngle = c.tenths * kFixedOne;
    compass->Draw();
    compass->Draw();
    EXPECT_EQ(Pixel(*compass, kCompassWindow.x, kCompassWindow.y), c.column) << c.tenths;
    EXPECT_EQ(Pixel(*compass, kCompassWindow.x + kWindowWidth - 1, kCompassWindow.y + kStripHeight - 1),
              c.column + kWindowWidth - 1);
    EXPECT_EQ(Pixel(*compass, kCompassWindow.x + kWindowWidth, kCompassWindow.y), kPanel);
  }
  // Without a helicopter the compass keeps its picture.
  gCurrentHeli = nullptr;
  for (int i = 0; i < 8; ++i) compass->Draw();
  EXPECT_EQ(Pixel(*compass, kCompassWindow.x, kCompassWindow.y), 120);
}

TEST_F(CompassTest, TheStationMarkerStandsForTheStation) {
  struct Case {
    int32_t station, count, x;
  };
  for (const Case& c : {Case{0, 0, 20}, Case{0, 4, 20}, Case{1, 4, 36}, Case{3, 4, 69}, Case{2, 3, 64}}) {
    EXPECT_EQ(CompassWindow::StationMarkerX(c.station, c.count), c.x) << c.station << " of " << c.count;
  }
  AddStations(4);
  radio->mStationIndex = 1;
  CompassWindow* compass = MakeCompass(radio.get());
  EXPECT_EQ(StationMarker(*compass), (std::vector<int32_t>{36, 37}));
  // The marker moves on the eighth draws: the counter starts at 42, so on the fifth draw.
  radio->mStationIndex = 3;
  for (int i = 0; i < 4; ++i) compass->Draw();
  EXPECT_EQ(StationMarker(*compass), (std::vector<int32_t>{36, 37}));
  compass->Draw();
  EXPECT_EQ(StationMarker(*compass), (std::vector<int32_t>{69, 70}));
  EXPECT_EQ(Pixel(*compass, 36, kStationTrackRow), kTrackColour);
  EXPECT_EQ(Pixel(*compass, 37, kStationTrackRow + 1), kTrackColour);
}

TEST_F(CompassTest, WithoutStationsTheMarkerStaysAtTheStart) {
  CompassWindow* compass = MakeCompass(radio.get());
  EXPECT_EQ(StationMarker(*compass), (std::vector<int32_t>{20, 21}));
  manager.OnMouseDown(70, 355 + 20, 1);
  manager.OnMouseUp(70, 355 + 20, 1);
  EXPECT_EQ(radio->mStationIndex, 0);
  EXPECT_EQ(StationMarker(*compass), (std::vector<int32_t>{20, 21}));
}

// A click on the station scale selects station count x (x - 20) / 66.
TEST_F(CompassTest, AClickOnTheStationScaleTunesThatStation) {
  AddStations(4);
  CompassWindow* compass = MakeCompass(radio.get());
  manager.OnMouseDown(60, 355 + 20, 1);
  EXPECT_EQ(radio->mStationIndex, 2);
  EXPECT_EQ(StationMarker(*compass), (std::vector<int32_t>{53, 54}));
  manager.OnMouseDown(85, 355 + 33, 1);
  EXPECT_EQ(radio->mStationIndex, 3);
  manager.OnMouseDown(86, 355 + 20, 1);  // just right of the scale
  EXPECT_EQ(radio->mStationIndex, 3);
}

// The volume marker's row for a volume, and the volume of a click's row.
TEST_F(CompassTest, VolumeRowsAndVolumes) {
  struct Case {
    int32_t volume, row;
  };
  for (const Case& c : {Case{10000, 20}, Case{0, 38}, Case{8000, 29}, Case{3659, 37}}) {
    EXPECT_EQ(CompassWindow::VolumeMarkerRow(c.volume), c.row) << c.volume;
  }
  EXPECT_EQ(CompassWindow::VolumeForRow(20), 10000);
  EXPECT_EQ(CompassWindow::VolumeForRow(36), 3659);
  EXPECT_EQ(CompassWindow::VolumeForRow(37), 1657);
}

// A click on the bottom row switches the radio off and shows the marker at the bottom; the
// row above switches it on at a volume above 2500.
TEST_F(CompassTest, TheVolumeScaleSwitchesTheRadio) {
  AddStations(2);
  CompassWindow* compass = MakeCompass(radio.get());
  EXPECT_EQ(VolumeMarker(*compass), (std::vector<int32_t>{20, 21}));
  manager.OnMouseDown(104, 355 + 36, 1);
  EXPECT_EQ(radio->mPlaying, 1);
  EXPECT_EQ(radio->mVolume, 3659);
  EXPECT_EQ(VolumeMarker(*compass), (std::vector<int32_t>{37, 38}));
  manager.OnMouseDown(104, 355 + 37, 1);
  EXPECT_EQ(radio->mPlaying, 0);
  EXPECT_EQ(radio->mVolume, 0);
  EXPECT_EQ(VolumeMarker(*compass), (std::vector<int32_t>{38, 39}));
  EXPECT_EQ(Pixel(*compass, kVolumeTrackColumn, 37), kTrackColour);
  radio->SetPlaying(0);
}

TEST_F(CompassTest, WithoutARadioThereAreNoMarkersAndClicksDoNothing) {
  CompassWindow* compass = MakeCompass(nullptr);
  manager.OnMouseDown(60, 355 + 20, 1);
  manager.OnMouseDown(104, 355 + 30, 1);
  for (int i = 0; i < 8; ++i) compass->Draw();
  EXPECT_TRUE(StationMarker(*compass).empty());
  EXPECT_TRUE(VolumeMarker(*compass).empty());
}

// Every draw composes the panel into the root's image, leaving out the transparent index.
TEST_F(CompassTest, EveryDrawComposesThePanel) {
  CompassWindow* compass = MakeCompass(radio.get());
  compass->Draw();
  EXPECT_EQ(PixelAt(*rootImage, 5, 355 + 5), kPanel);
  EXPECT_EQ(PixelAt(*rootImage, 5, 354), 0);
}

}  // namespace
