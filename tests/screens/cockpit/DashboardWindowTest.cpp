/*
 * Tests for the cockpit dashboard window and its needle gauges, built on the cockpit fixture. Each
 * test sets state on the current helicopter or the game, calls Draw a number of times, and reads
 * pixels back from the window's work buffer or the root image. Every piece of the fixture's
 * pictures has its own colour, so a pixel that is read back shows which piece, lamp state or strip
 * row was copied there. The window takes its readings only on certain draws, so tests draw enough
 * times to reach the right one. The mouse tests go through the window manager and check the
 * commands recorded by the host and the capture window.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "DashboardFixture.h"
#include "Drovane/graphics/BackBuffer.h"
#include "game/GameCommandId.h"
#include "screens/cockpit/DashboardLayout.h"
#include "screens/cockpit/NeedleGauge.h"

using namespace dashboard;

namespace {

// The panel's own colour. A pixel that still reads 40 was not drawn over by any piece.
constexpr uint8_t kPicture = 40;
constexpr uint8_t kGreen = 100, kAmber = 101, kRed = 102;
// These three must be consecutive, because SetUp paints the lamp picture's bands as kLampOff plus
// the band index.
constexpr uint8_t kLampOff = 110, kLampAmber = 111, kLampRed = 112;
constexpr uint8_t kFull = 120, kPartial = 121, kEmpty = 122;
constexpr uint8_t kMarkColour = 140;

// Values fall in 150–239, which is clear of every other colour used here. Neighbouring pixels
// differ, so an offset copy shows up: GridColour(1, 2) is 150 + 13 = 163, while GridColour(2, 2)
// is 170.
uint8_t GridColour(int32_t x, int32_t y) { return static_cast<uint8_t>(150 + (x * 7 + y * 3) % 90); }

// The dashboard over a 640 x 480 root at (0, 398), on pictures whose pieces are told apart by
// their colours: the panel all 40, lamps and cells numbered, the digit strip's row r of
// colour r, the mark 140 and the grid by GridColour.
class DashboardTest : public CockpitFixture {
protected:
  // All pictures are written before Initialize, which loads them from the folder. The root is made
  // first because the dashboard is parented to it.
  void SetUp() override {
    CockpitFixture::SetUp();
    WritePlainBitmap("dash6.bmp", dashboard::kWidth, dashboard::kHeight, kPicture);
    WriteNumberedStrip("damage.bmp", kDamageLampWidth, kDamageLampHeight, 3, kGreen);
    std::vector<uint8_t> lamp;
    // Row y gets kLampOff + y / kFuelLampHeight. This gives three bands of height kFuelLampHeight,
    // coloured 110, 111 and 112 for off, amber and red.
    for (int32_t y = 0; y < 3 * kFuelLampHeight; ++y) lamp.insert(lamp.end(), kFuelLampWidth, kLampOff + y / kFuelLampHeight);
    WriteBitmap("fuelcolr.bmp", kFuelLampWidth, 3 * kFuelLampHeight, lamp);
    WriteNumberedStrip("managge.bmp", kCellWidth, kCellHeight, 3, kFull);
    std::vector<uint8_t> digits;
    // Row r has colour r, so a pixel read back is the number of the strip row that was copied
    // there.
    for (int32_t y = 0; y < kDigitStripHeight; ++y) digits.insert(digits.end(), kDigitWidth, static_cast<uint8_t>(y));
    WriteBitmap("altnumbr.bmp", kDigitWidth, kDigitStripHeight, digits);
    WritePlainBitmap("boot.bmp", kMarkWidth, kMarkHeight, kMarkColour);
    std::vector<uint8_t> grid;
    for (int32_t y = 0; y < kGridHeight; ++y) {
      for (int32_t x = 0; x < kGridWidth; ++x) grid.push_back(GridColour(x, y));
    }
    WriteBitmap("bootsqur.bmp", kGridWidth, kGridHeight, grid);
    MakeRoot(640, 480);
    dashboard = new DashboardWindow({0, 398, 0, 398}, 7, rootWindow, &host, nullptr, 1);
    ASSERT_EQ(dashboard->Initialize(), 1);
    // Every helper reads from mpWork, so a missing buffer would stop the test here rather than
    // fault later.
    ASSERT_NE(dashboard->mpWork, nullptr);
  }

  void Draws(int32_t count) {
    for (int32_t i = 0; i < count; ++i) dashboard->Draw();
  }
  uint8_t Work(int32_t x, int32_t y) { return PixelAt(*dashboard->mpWork, x, y); }
  std::string Lamps() {
    std::string lamps;
    for (int32_t i = 0; i < kDamageLamps; ++i) {
      // Samples one pixel 7 in from each lamp's corner. Any colour that is not a lamp colour, such
      // as 0 after a clear, reads as '?'.
      const uint8_t pixel = Work(kDamageLeft + kDamagePitch * i + 7, kDamageTop + 7);
      lamps += pixel == kGreen ? 'G' : pixel == kAmber ? 'A' : pixel == kRed ? 'R' : '?';
    }
    return lamps;
  }
  std::string Cells() {
    std::string cells;
    for (int32_t i = 0; i < kPointsCells; ++i) {
      const uint8_t pixel = Work(kPointsLeft + kCellWidth * i + 2, kPointsTop + 6);
      cells += pixel == kFull ? 'F' : pixel == kPartial ? 'P' : pixel == kEmpty ? 'E' : '?';
    }
    return cells;
  }

  DashboardWindow* dashboard = nullptr;
};

// The fuel end at 150 equals the end at 100, and the altitude ends at 100000 and 150000 match each
// other. This shows that values are clamped to the gauge's maximum before the end point is
// computed.
TEST(NeedleGaugeTest, EndPointsAtNoughtHalfFullAndAboveFull) {
  struct Case {
    Gauge gauge;
    int32_t value;
    int32_t endX, endY;
  };
  const Case cases[] = {
      {kFuelGauge, 0, 156, 74},       {kFuelGauge, 50, 161, 20},        {kFuelGauge, 100, 167, 74},
      {kFuelGauge, 150, 167, 74},     {kAltitudeGauge, 0, 316, 15},     {kAltitudeGauge, 50000, 315, 15},
      {kAltitudeGauge, 100000, 314, 15}, {kAltitudeGauge, 150000, 314, 15}, {kAirspeedGauge, 0, 398, 7},
      {kAirspeedGauge, 12, 403, 57},  {kAirspeedGauge, 25, 394, 7},     {kAirspeedGauge, 37, 394, 7},
  };
  for (const Case& c : cases) {
    NeedleGauge gauge(kGauges[c.gauge]);
    gauge.SetValue(c.value);
    gauge.ComputeEnd();
    // SetValue clamps only from above, so the stored value is the smaller of the input and the
    // maximum.
    EXPECT_EQ(gauge.value, std::min(c.value, kGauges[c.gauge].maximum)) << c.gauge << " at " << c.value;
    EXPECT_EQ(gauge.endX, c.endX) << c.gauge << " at " << c.value;
    EXPECT_EQ(gauge.endY, c.endY) << c.gauge << " at " << c.value;
  }
}

// SetValue returns whether the stored value changed, and raises dirty only in that case.
TEST(NeedleGaugeTest, OnlyAChangedValueMakesTheNeedleDirty) {
  NeedleGauge gauge(kGauges[kFuelGauge]);
  gauge.dirty = 0;
  EXPECT_FALSE(gauge.SetValue(0));
  EXPECT_EQ(gauge.dirty, 0);
  EXPECT_TRUE(gauge.SetValue(-5));  // no lower limit
  EXPECT_EQ(gauge.dirty, 1);
  gauge.SetValue(100);
  gauge.dirty = 0;
  // 300 clamps to 100, which is the value already held, so nothing changes.
  EXPECT_FALSE(gauge.SetValue(300));
  EXPECT_EQ(gauge.dirty, 0);
}

// What a needle covers lies in its saved rectangle, which erasing puts back.
TEST_F(DashboardTest, ANeedleStaysInsideItsRectangle) {
  // For each reading, the needle is drawn in colour 63 onto a cleared buffer. Every non-zero pixel
  // must then fall inside NeedleRect, whose right and bottom edges are exclusive.
  for (int32_t percent : {0, 13, 50, 77, 100}) {
    NeedleGauge gauge(kGauges[kFuelGauge]);
    gauge.SetValue(percent);
    gauge.ComputeEnd();
    CBackBuffer& work = *dashboard->mpWork;
    work.FillRect(0, nullptr);
    work.mColorIndex = 63;
    work.DrawClippedLine(gauge.centreX, gauge.centreY, gauge.endX, gauge.endY, gauge.width);
    const platform::Rect r = gauge.NeedleRect();
    for (int32_t y = 0; y < work.mHeight; ++y) {
      for (int32_t x = 0; x < work.mWidth; ++x) {
        if (Work(x, y) == 0) continue;
        EXPECT_TRUE(x >= r.left && x < r.right && y >= r.top && y < r.bottom) << percent << ": " << x << ", " << y;
      }
    }
  }
}

TEST_F(DashboardTest, DamageLampsByLevel) {
  const char* expected[16] = {"RRRRRR", "RRRRRR", "RRRRRR", "RRRRRA", "RRRRAA", "RRRAAA", "RRAAAA", "RAAAAA",
                              "AAAAAA", "AAAAAG", "AAAAGG", "AAAGGG", "AAGGGG", "AGGGGG", "GGGGGG", "GGGGGG"};
  for (int32_t level = 15; level >= 0; --level) {
    // level × 150 / 15 is level × 10 hit points. Going down from 15, each level turns one more
    // lamp from the right from green to amber, and then from amber to red.
    heli().hitPoints = level * kMaxHitPoints / 15;
    // Two draws always include one odd draw, which is when the lamps are updated.
    Draws(2);
    EXPECT_EQ(Lamps(), expected[level]) << "level " << level;
  }
}

// A tuning file may give a model no hit points: its helicopter shows full health.
TEST_F(DashboardTest, AModelWithoutMaximumHitPointsShowsFullHealth) {
  // A maximum of 0 gives 3 hit points, and -20 gives -17. Both must show all six lamps green.
  for (int32_t maximum : {0, -20}) {
    gHeliModels[0].maxHitPoints = maximum;
    heli().hitPoints = 3 + maximum;
    Draws(2);
    EXPECT_EQ(Lamps(), "GGGGGG") << maximum;
  }
}

TEST_F(DashboardTest, TheFuelLampByPercentAndWhenItIsRedrawn) {
  const platform::Point lamp{kFuelLamp.x + 5, kFuelLamp.y + 3};
  const auto readFuel = [this](int32_t percent) {
    heli().fuel = FuelFor(percent);
    // Fuel is read on every 16th draw, so 16 draws take exactly one reading. The assert confirms
    // that FuelFor's margin produced the intended percentage.
    Draws(16);
    ASSERT_EQ(dashboard->mGauges[kFuelGauge].value, percent);
  };
  readFuel(31);
  EXPECT_EQ(Work(lamp.x, lamp.y), kLampOff);
  readFuel(30);
  EXPECT_EQ(Work(lamp.x, lamp.y), kLampAmber);
  readFuel(29);
  EXPECT_EQ(Work(lamp.x, lamp.y), kLampAmber);
  // Back at 30 with the same state the lamp is left as it is; below 30 it is drawn again.
  dashboard->mpWork->FillRect(0, nullptr);
  // The buffer was cleared and the lamp stays amber from 29 to 30, so reading 0 proves the lamp
  // was not drawn.
  readFuel(30);
  EXPECT_EQ(Work(lamp.x, lamp.y), 0);
  readFuel(29);
  EXPECT_EQ(Work(lamp.x, lamp.y), kLampAmber);
  readFuel(11);
  EXPECT_EQ(Work(lamp.x, lamp.y), kLampAmber);
  readFuel(10);
  EXPECT_EQ(Work(lamp.x, lamp.y), kLampRed);
}

// The digit strip rolls one digit per 100 units: row (altitude x 9 / 100) mod 90.
TEST_F(DashboardTest, TheAltitudeDigitRow) {
  struct Case {
    int32_t altitude;
    int32_t row;
  };
  // Row = (altitude × 9 / 100) mod 90. For 250, 2250 / 100 = 22. For 1000, 90 mod 90 = 0. For
  // 32767, 294903 / 100 = 2949, and 2949 mod 90 = 69.
  for (const Case& c : {Case{250, 22}, Case{99, 8}, Case{1000, 0}, Case{1050, 4}, Case{32767, 69}}) {
    SetAltitude(c.altitude);
    Draws(8);
    EXPECT_EQ(Work(kDigitWindow.x, kDigitWindow.y), c.row) << c.altitude;
    // The window's bottom-right pixel must hold row c.row + kDigitPitch - 1. This shows that a
    // contiguous run of strip rows was copied, starting at the chosen row.
    EXPECT_EQ(Work(kDigitWindow.x + kDigitWidth - 1, kDigitWindow.y + kDigitPitch - 1), c.row + kDigitPitch - 1)
        << c.altitude;
    // One column past the digit window must still show the panel.
    EXPECT_EQ(Work(kDigitWindow.x + kDigitWidth, kDigitWindow.y), kPicture) << c.altitude;
  }
}

TEST_F(DashboardTest, TheSpotlightMarkAndGridFollowTheAims) {
  struct Case {
    int32_t horizontal, vertical;  // whole units of the aims
    int32_t dx, dy;
  };
  // The cases fit an offset of minus the aim × 10 / 500 across and × 13 / 500 down, truncated and
  // held within ±10 and ±13. For example, 499 gives -9, -250 gives 6, and 900 is held at -10 and
  // 13.
  const Case cases[] = {{0, 0, 0, 0},       {500, 500, -10, -13}, {-500, -500, 10, 13},
                        {250, -250, -5, 6}, {499, 0, -9, 0},      {900, -900, -10, 13}};
  for (const Case& c : cases) {
    heli().spotlightHorizontal = c.horizontal * kFixedOne;
    heli().spotlightVertical = c.vertical * kFixedOne;
    Draws(2);
    const int32_t markX = kMarkAtRest.x + c.dx;
    const int32_t markY = kMarkAtRest.y + c.dy;
    EXPECT_EQ(Work(markX, markY), kMarkColour) << c.horizontal << ", " << c.vertical;
    EXPECT_EQ(Work(markX + kMarkWidth - 1, markY + kMarkHeight - 1), kMarkColour);
    // The pixels just outside the mark's corners must not be mark-coloured, which pins both its
    // size and its place.
    EXPECT_NE(Work(markX - 1, markY), kMarkColour);
    EXPECT_NE(Work(markX + kMarkWidth, markY + kMarkHeight), kMarkColour);
    // A corner of the grid's window away from the mark.
    const int32_t row = c.dy > 0 ? kGridWindow.top : kGridWindow.bottom - 1;
    // The grid's source moves opposite to the mark, by -dx and -dy. The row is picked on the side
    // away from the mark so the mark cannot cover the sampled pixel.
    EXPECT_EQ(Work(kGridWindow.left, row), GridColour(kGridSource.x - c.dx, kGridSource.y - c.dy + row - kGridWindow.top));
  }
}

TEST_F(DashboardTest, ThePointsBar) {
  struct Case {
    int32_t points;
    const char* cells;
  };
  // The bar has 15 cells for 1000 points. 400 gives 400 × 15 / 1000 = 6 full cells, then one
  // partial cell. 999 gives 14.985, truncated to 14. Negative points, down to -2147483647, show
  // the same as 0.
  const Case cases[] = {
      {0, "PEEEEEEEEEEEEEE"},    {400, "FFFFFFPEEEEEEEE"},       {999, "FFFFFFFFFFFFFFP"},
      {1000, "FFFFFFFFFFFFFFF"}, {-500, "PEEEEEEEEEEEEEE"},       {-2147483647, "PEEEEEEEEEEEEEE"},
  };
  for (const Case& c : cases) {
    SetPoints(c.points);
    Draws(2);
    EXPECT_EQ(Cells(), c.cells) << c.points;
    // Nothing past the bar's end.
    EXPECT_EQ(Work(kPointsLeft + kPointsCells * kCellWidth, kPointsTop + 6), kPicture) << c.points;
  }
}

TEST_F(DashboardTest, AboveAThousandPointsTheBarStaysFullUntilReset) {
  SetPoints(1500);
  Draws(2);
  EXPECT_EQ(Cells(), "FFFFFFFFFFFFFFF");
  SetPoints(100);
  // Marking the window dirty does not lower the bar. Only ResetGauges does.
  dashboard->SetDirty(1, 1);
  Draws(4);
  EXPECT_EQ(Cells(), "FFFFFFFFFFFFFFF");
  dashboard->ResetGauges();
  Draws(2);
  // After the reset, 100 points give 100 × 15 / 1000 = 1.5, which is one full cell and a partial
  // one.
  EXPECT_EQ(Cells(), "FPEEEEEEEEEEEEE");
}

// Steps 2-7 on every odd draw, the fuel on every 16th and altitude and airspeed on every 8th.
TEST_F(DashboardTest, TheReadingsCadence) {
  std::set<int32_t> moneyRead, fuelRead, altitudeRead, speedRead;
  for (int32_t draw = 1; draw <= 32; ++draw) {
    // Every input changes on every draw. A cached value therefore matches the current draw's
    // number only if it was read on that same draw.
    SetMoney(draw);
    heli().fuel = FuelFor(draw);
    SetAltitude(draw);
    heli().actualSpeed = (draw % 25) << 20;
    dashboard->Draw();
    if (dashboard->mCachedMoney == draw) moneyRead.insert(draw);
    if (dashboard->mGauges[kFuelGauge].value == draw) fuelRead.insert(draw);
    if (dashboard->mGauges[kAltitudeGauge].value == draw) altitudeRead.insert(draw);
    if (dashboard->mGauges[kAirspeedGauge].value == draw % 25) speedRead.insert(draw);
  }
  std::set<int32_t> odd;
  for (int32_t draw = 1; draw <= 32; draw += 2) odd.insert(draw);
  EXPECT_EQ(moneyRead, odd);
  // The fuel is read on draws 15 and 31, and altitude and airspeed on draws 7, 15, 23 and 31.
  EXPECT_EQ(fuelRead, (std::set<int32_t>{15, 31}));
  EXPECT_EQ(altitudeRead, (std::set<int32_t>{7, 15, 23, 31}));
  EXPECT_EQ(speedRead, (std::set<int32_t>{7, 15, 23, 31}));
}

// Every draw composes the work buffer into the root's image at the window's place.
TEST_F(DashboardTest, EveryDrawComposesTheWorkBuffer) {
  Draws(1);
  // The root is cleared between the two draws, so the second draw on its own has to put the panel
  // back. Row 397, just above the window, stays 0.
  rootImage->FillRect(0, nullptr);
  Draws(1);
  EXPECT_EQ(PixelAt(*rootImage, 5, 398 + 5), kPicture);
  EXPECT_EQ(PixelAt(*rootImage, 5, 397), 0);
}

// Press the top arrow, drag onto the right arrow, let go over nothing: the mouse is
// captured and let go, "Spotlight Up" is held and released, then "Spotlight Right".
TEST_F(DashboardTest, TheArrowsHoldTheSpotlightCommands) {
  const int32_t top = 398;
  manager.OnMouseDown(240, top + 12, 1);
  EXPECT_EQ(GraphicWindow::captureWindow, dashboard);
  // While an arrow is held, moving over no arrow keeps it held. Moving onto another arrow releases
  // the first and holds the new one.
  manager.OnMouseMove(235, top + 40);  // over no arrow: still held
  manager.OnMouseMove(263, top + 40);
  manager.OnMouseUp(100, 100, 1);
  const std::vector<std::pair<int32_t, bool>> expected{{kCommandSpotlightUp, true},
                                                       {kCommandSpotlightUp, false},
                                                       {kCommandSpotlightRight, true},
                                                       {kCommandSpotlightRight, false}};
  EXPECT_EQ(host.calls, expected);
  EXPECT_EQ(GraphicWindow::captureWindow, nullptr);
  // -1 means no arrow is held after the release.
  EXPECT_EQ(dashboard->mHeldArrow, -1);
  host.calls.clear();
  manager.OnMouseDown(215, top + 40, 1);
  manager.OnMouseUp(215, top + 40, 1);
  EXPECT_EQ(host.calls, (std::vector<std::pair<int32_t, bool>>{{kCommandSpotlightLeft, true}, {kCommandSpotlightLeft, false}}));
}

TEST_F(DashboardTest, AResetReleasesAHeldArrow) {
  manager.OnMouseDown(263, 398 + 40, 1);
  // A reset during a press releases the held command and frees the mouse capture.
  dashboard->ResetGauges();
  EXPECT_EQ(host.calls, (std::vector<std::pair<int32_t, bool>>{{kCommandSpotlightRight, true}, {kCommandSpotlightRight, false}}));
  EXPECT_EQ(GraphicWindow::captureWindow, nullptr);
}

// The money font draws only its ink: the old figures are taken away before the new ones.
TEST_F(DashboardTest, ShorterMoneyLeavesNoOldFigures) {
  for (const char* name : {"moneygge.def", "moneygge.bmp"}) {
    // The real money font is copied from the data set into the fixture's folder. The image is then
    // remade so the font is loaded.
    std::ifstream file(std::string(HALVORINE_DATA_SET "/fonts/") + name, std::ios::binary);
    folder.Write(std::string("data/fonts/") + name, std::string(std::istreambuf_iterator<char>(file), {}));
  }
  dashboard->DestroyImage();
  dashboard->CreateImage(1);
  SetMoney(-8888888);
  Draws(2);
  const auto inked = [this](int32_t right) {
    int32_t count = 0;
    for (int32_t y = kMoneyRect.top; y < kMoneyRect.bottom; ++y) {
      for (int32_t x = kMoneyRect.left; x < right; ++x) count += Work(x, y) != kPicture;
    }
    return count;
  };
  // -8888888 has to put ink in the leftmost 30 columns, or the check that follows would prove
  // nothing.
  ASSERT_GT(inked(kMoneyRect.left + 30), 0);
  SetMoney(1);
  Draws(2);
  // After the shorter figure "1", those columns must be back to the panel, while some ink remains
  // elsewhere in the money rectangle.
  EXPECT_EQ(inked(kMoneyRect.left + 30), 0);
  EXPECT_GT(inked(kMoneyRect.right), 0);
}

TEST_F(DashboardTest, DestroyingTheImageReleasesAHeldArrow) {
  manager.OnMouseDown(240, 398 + 65, 1);
  ASSERT_EQ(host.calls, (std::vector<std::pair<int32_t, bool>>{{kCommandSpotlightDown, true}}));
  // Destroying the image sends the release for the held Down arrow, frees the capture and drops
  // the work buffer.
  dashboard->DestroyImage();
  EXPECT_EQ(host.calls.back(), (std::pair<int32_t, bool>{kCommandSpotlightDown, false}));
  EXPECT_EQ(GraphicWindow::captureWindow, nullptr);
  EXPECT_EQ(dashboard->mpWork, nullptr);
  dashboard->Draw();  // without its buffers it draws nothing
}

// Without a current helicopter the needles, lamps and spotlight keep their picture; money
// and points still follow.
TEST_F(DashboardTest, WithoutAHelicopterOnlyTheGameFollows) {
  Draws(2);
  gCurrentHeli = nullptr;
  heli().hitPoints = 0;
  heli().spotlightHorizontal = 500 * kFixedOne;
  // The buffer is cleared, so any pixel still 0 afterwards was never drawn. A lamp reading of 0 is
  // none of the lamp colours and shows as '?'.
  dashboard->mpWork->FillRect(0, nullptr);
  SetMoney(77);
  SetPoints(1000);
  dashboard->SetDirty(1, 1);
  dashboard->ResetGauges();
  EXPECT_TRUE(dashboard->NeedsRedraw());  // the reset needles
  Draws(16);
  EXPECT_EQ(dashboard->mCachedMoney, 77);
  EXPECT_EQ(Cells(), "FFFFFFFFFFFFFFF");
  EXPECT_EQ(Lamps(), "??????");
  EXPECT_EQ(Work(kMarkAtRest.x, kMarkAtRest.y), 0);
  EXPECT_EQ(Work(kGauges[kFuelGauge].centreX, kGauges[kFuelGauge].centreY), 0);
}

TEST_F(DashboardTest, NeedsRedrawForADirtyNeedleOrChangedHitPoints) {
  // After sixteen draws every reading has been taken and drawn, so nothing is pending.
  Draws(16);
  EXPECT_FALSE(dashboard->NeedsRedraw());
  // A change in hit points alone asks for a redraw, before any draw has read it.
  heli().hitPoints -= 1;
  EXPECT_TRUE(dashboard->NeedsRedraw());
  Draws(2);
  EXPECT_FALSE(dashboard->NeedsRedraw());
  heli().fuel = FuelFor(40);
  Draws(16);
  EXPECT_FALSE(dashboard->NeedsRedraw());
  // Setting a value directly makes that needle dirty, which is enough for NeedsRedraw.
  dashboard->mGauges[kAltitudeGauge].SetValue(7);
  EXPECT_TRUE(dashboard->NeedsRedraw());
}

// A display switch drops and remakes the images, resetting the gauges each time; two in a
// row may reset a needle to the value it reads, and its digit and lamp are drawn all the same.
TEST_F(DashboardTest, AfterTwoResetsTheDigitAndTheLampShowAgain) {
  SetAltitude(1);
  heli().fuel = 0;
  Draws(16);
  ASSERT_EQ(dashboard->mGauges[kAltitudeGauge].value, 1);
  // Each destroy and create pair resets the gauges, while the needles keep their readings of 1 and
  // 0.
  for (int i = 0; i < 2; ++i) {
    dashboard->DestroyImages();
    dashboard->CreateImages();
  }
  ASSERT_EQ(dashboard->mGauges[kAltitudeGauge].value, 1);
  ASSERT_EQ(dashboard->mGauges[kFuelGauge].value, 0);
  Draws(16);
  // Altitude 1 gives row 1 × 9 / 100 = 0, so the digit window shows strip row 0. Fuel 0 is at or
  // below 10 percent, so the lamp shows red.
  EXPECT_EQ(Work(kDigitWindow.x, kDigitWindow.y), 0);
  EXPECT_EQ(Work(kFuelLamp.x + 5, kFuelLamp.y + 3), kLampRed);
}

// Missing pictures leave their pieces out; the panel's own picture missing leaves it blank.
TEST_F(DashboardTest, MissingPicturesAreLeftOut) {
  std::filesystem::remove(folder.System("data/bmp/damage.bmp"));
  std::filesystem::remove(folder.System("data/bmp/dash6.bmp"));
  // Without dash6.bmp there is no work buffer, and without damage.bmp there are no damage lamps.
  // The cells picture is still loaded, and Draw still returns 1.
  auto* bare = new DashboardWindow({0, 0, 0, 0}, 8, rootWindow, &host, nullptr, 1);
  bare->Initialize();
  EXPECT_EQ(bare->mpWork, nullptr);
  EXPECT_EQ(bare->mpDamageLamps, nullptr);
  EXPECT_NE(bare->mpCells, nullptr);
  EXPECT_EQ(bare->Draw(), 1);
  // A 10 × 10 picture is too small for three lamps, so the recreated image leaves mpDamageLamps
  // null.
  WritePlainBitmap("damage.bmp", 10, 10, 3);  // too small for three lamps
  bare->DestroyImage();
  bare->CreateImage(1);
  EXPECT_EQ(bare->mpDamageLamps, nullptr);
}

}  // namespace
