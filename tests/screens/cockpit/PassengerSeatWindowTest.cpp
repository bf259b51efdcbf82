#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "CockpitPanelsFixture.h"
#include "KickOutRecorder.h"
#include "screens/cockpit/PassengerSeatLayout.h"
#include "screens/cockpit/PassengerSeatWindow.h"

using namespace passenger_seat;

namespace {

constexpr uint8_t kSeatPanel = 40;
constexpr uint8_t kBackground = 0;
// The figure of column c (0 the empty seat, k + 1 kind k) and state s is colour 100 + 3c + s.
constexpr uint8_t FigureColour(int32_t kind, int32_t state) { return static_cast<uint8_t>(100 + 3 * (kind + 1) + state); }
constexpr uint8_t kEmptySeat = FigureColour(-1, 0);

// The drawer closed at (454, 437) over a root taller than the screen, so that nothing drawn
// below the drawer's bottom (480) goes unseen.
class PassengerSeatTest : public CockpitPanelsFixture {
protected:
  static constexpr int32_t kLeft = 454;
  static constexpr int32_t kHomeTop = 437;
  static constexpr int32_t kBottom = 480;

  void SetUp() override {
    CockpitPanelsFixture::SetUp();
    WritePlainBitmap("seatwin2.bmp", passenger_seat::kWidth, kOpenHeight, kSeatPanel);
    std::vector<uint8_t> people;
    for (int32_t y = 0; y < kPeopleHeight; ++y) {
      for (int32_t x = 0; x < kPeopleWidth; ++x) people.push_back(FigureColour(x / kFigureWidth - 1, y / kFigureHeight));
    }
    WriteBitmap("people1.bmp", kPeopleWidth, kPeopleHeight, people);
    MakeRoot(640, 520);
    heli().cabin.Reset(10);
    SetAltitude(0);
    drawer = new PassengerSeatWindow({kLeft, kHomeTop, 640, kBottom}, 4, rootWindow, nullptr, 1);
    ASSERT_EQ(drawer->Initialize(), 1);
  }

  void Open() {
    drawer->SlideOpen();
    clock.systemMs += kSlideMs;
    manager.DrawWindows();
    ASSERT_EQ(drawer->mClosed, 0);
  }
  // The root pixel at the middle of seat position p of the open drawer.
  uint8_t SeatPixel(int32_t position) {
    const int32_t x = kLeft + kSeatLeft + kSeatPitchX * (position % 5) + 13;
    const int32_t y = drawer->mRect.top + kSeatTop + kSeatPitchY * (position / 5) + 16;
    return PixelAt(*rootImage, x, y);
  }
  // Where the passenger of seat position p can be taken, in root coordinates.
  platform::Point SeatPoint(int32_t position) {
    return {kLeft + kSeatLeft + kSeatPitchX * (position % 5) + 13,
            drawer->mRect.top + kSeatTop + kSeatPitchY * (position / 5) + 16};
  }

  PassengerSeatWindow* drawer = nullptr;
  KickOutRecorder people;
};

// The drawer's height follows the slide's time; a close that went a second without a draw
// ends closed.
TEST_F(PassengerSeatTest, HeightFollowsTheSlide) {
  struct Case {
    bool opening;
    uint32_t elapsedMs;
    int32_t height;
    int32_t closed;
    int32_t direction;
  };
  const Case cases[] = {
      {true, 0, 43, 1, 1},    {true, 250, 79, 1, 1},   {true, 500, 115, 0, 0},
      {true, 5000, 115, 0, 0}, {false, 250, 79, 0, -1}, {false, 1000, 43, 1, 0},
  };
  for (const Case& c : cases) {
    drawer->mSlideDirection = 0;
    drawer->mClosed = c.opening ? 1 : 0;
    if (c.opening) {
      drawer->SlideOpen();
    } else {
      drawer->SlideClose();
    }
    clock.systemMs += c.elapsedMs;
    manager.DrawWindows();
    SCOPED_TRACE(testing::Message() << (c.opening ? "opening " : "closing ") << c.elapsedMs << " ms");
    EXPECT_EQ(drawer->ShownHeight(), c.height);
    EXPECT_EQ(drawer->mRect, (platform::Rect{kLeft, kBottom - c.height, kLeft + passenger_seat::kWidth, kBottom}));
    EXPECT_EQ(drawer->mClosed, c.closed);
    EXPECT_EQ(drawer->mSlideDirection, c.direction);
  }
}

TEST_F(PassengerSeatTest, TheArrowsSlideTheDrawer) {
  Press(kLeft + 178, kHomeTop + 8);
  Release(kLeft + 178, kHomeTop + 8);
  EXPECT_EQ(drawer->mSlideDirection, 1);
  clock.systemMs += kSlideMs;
  manager.DrawWindows();
  ASSERT_EQ(drawer->mClosed, 0);
  // The open arrow does nothing to an open drawer; the close arrow closes it.
  Press(kLeft + 178, drawer->mRect.top + 8);
  EXPECT_EQ(drawer->mSlideDirection, 0);
  Press(kLeft + 178, drawer->mRect.top + 20);
  EXPECT_EQ(drawer->mSlideDirection, -1);
}

// Sixteen seats fill four rows of five; the fourth row starts 111 pixels down and is cut at
// the drawer's bottom.
TEST_F(PassengerSeatTest, SixteenSeatsFillFourRows) {
  heli().cabin.Reset(16);
  for (int32_t i = 0; i < 16; ++i) ASSERT_EQ(heli().cabin.AddPassenger(i % 11, i % 2, 512, 1000 + i), 1);
  Open();
  for (int32_t p = 0; p < 15; ++p) EXPECT_EQ(SeatPixel(p), FigureColour(p % 11, p % 2)) << "seat " << p;
  const int32_t x = kLeft + kSeatLeft + 5;
  EXPECT_EQ(PixelAt(*rootImage, x, drawer->mRect.top + 110), kSeatPanel);
  EXPECT_EQ(PixelAt(*rootImage, x, drawer->mRect.top + 111), FigureColour(15 % 11, 1));
  EXPECT_EQ(PixelAt(*rootImage, x, kBottom - 1), FigureColour(15 % 11, 1));
  EXPECT_EQ(PixelAt(*rootImage, x, kBottom), kBackground);
}

TEST_F(PassengerSeatTest, FreeSeatsShowTheEmptySeat) {
  heli().cabin.Reset(7);
  heli().cabin.AddPassenger(3, 0, 512, 77);
  Open();
  EXPECT_EQ(SeatPixel(0), FigureColour(3, 0));
  for (int32_t p = 1; p < 7; ++p) EXPECT_EQ(SeatPixel(p), kEmptySeat) << "seat " << p;
  EXPECT_EQ(SeatPixel(7), kSeatPanel);
}

// A figure dropped inside the drawer stays aboard; dropped outside, its passenger is put out.
TEST_F(PassengerSeatTest, DroppingAFigure) {
  struct Case {
    platform::Point drop;
    std::vector<int32_t> kickedOut;
  };
  heli().cabin.AddPassenger(2, 0, 512, 41);
  heli().cabin.AddPassenger(5, 1, 512, 42);
  Open();
  const platform::Point from = SeatPoint(1);
  for (const Case& c : {Case{{kLeft + 100, drawer->mRect.top + 60}, {}}, Case{{200, 100}, {42}}}) {
    people.kickedOut.clear();
    Press(from.x, from.y);
    ASSERT_TRUE(drawer->IsDragging());
    EXPECT_EQ(GraphicWindow::captureWindow, drawer);
    Move(c.drop.x, c.drop.y);
    manager.DrawWindows();
    // The seat shows empty while its figure hangs under the pointer.
    EXPECT_EQ(SeatPixel(1), kEmptySeat);
    EXPECT_EQ(PixelAt(*rootImage, c.drop.x, c.drop.y), FigureColour(5, 1));
    Release(c.drop.x, c.drop.y);
    EXPECT_EQ(people.kickedOut, c.kickedOut);
    EXPECT_FALSE(drawer->IsDragging());
    EXPECT_EQ(GraphicWindow::captureWindow, nullptr);
  }
}

// High over the roofs a dragged figure hangs in the air.
TEST_F(PassengerSeatTest, ADraggedFigureHangsWhenFlyingHigh) {
  heli().cabin.AddPassenger(5, 1, 512, 42);
  SetAltitude(6);
  Open();
  const platform::Point from = SeatPoint(0);
  Press(from.x, from.y);
  Move(200, 100);
  manager.DrawWindows();
  EXPECT_EQ(PixelAt(*rootImage, 200, 100), FigureColour(5, kStateInTheAir));
  Release(from.x, from.y);
}

// A drag ends at the next draw when its passenger has left, or when there is no helicopter;
// without one no figures are drawn.
TEST_F(PassengerSeatTest, ADragEndsWhenThePassengerIsGone) {
  for (const bool keepHeli : {true, false}) {
    gCurrentHeli = &heli();
    heli().cabin.Reset(10);
    heli().cabin.AddPassenger(5, 1, 512, 42);
    Open();
    const platform::Point from = SeatPoint(0);
    Press(from.x, from.y);
    ASSERT_TRUE(drawer->IsDragging());
    if (keepHeli) {
      heli().cabin.RemovePassenger(42);
    } else {
      gCurrentHeli = nullptr;
    }
    rootImage->FillRect(kBackground, nullptr);
    manager.DrawWindows();
    EXPECT_FALSE(drawer->IsDragging());
    EXPECT_EQ(GraphicWindow::captureWindow, nullptr);
    EXPECT_EQ(SeatPixel(0), keepHeli ? kEmptySeat : kSeatPanel);
    Release(from.x, from.y);
    EXPECT_TRUE(people.kickedOut.empty());
  }
}

}  // namespace
