#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "Drovane/toolkit/GraphicWindow.h"
#include "screens/cockpit/DashboardLayout.h"
#include "screens/cockpit/NeedleGauge.h"

class BitmapFont;
class ScreenHost;
struct HeliRec;

// The cockpit panel along the bottom of the flight screen: fuel, altitude and airspeed
// needles, the rolling altitude digit, six damage lamps, the fuel lamp, the money, a bar of
// fifteen cells for the points and the spotlight's aim, whose four arrows hold the
// spotlight commands while the mouse presses them. It draws into a work buffer of its own
// and composes that into its parent's image on every draw; the instruments are read on
// every second draw, and each element is redrawn only when its value changed.
class DashboardWindow : public GraphicWindow {
public:
  // The host holds and releases the spotlight commands; it may be null (nothing is held).
  DashboardWindow(const platform::Rect& rect, int32_t id, GraphicWindow* parent, ScreenHost* host,
                  CommandReceiver* notify, int32_t addToParent);
  ~DashboardWindow() override;

  int32_t Initialize() override;
  // The picture, then whatever is missing of the work buffer, the lamps, digits, cells,
  // spotlight pictures and the money font; then the gauges are reset. The work buffer.
  CBackBuffer* CreateImage(int32_t sizeFromImage) override;
  // Frees the buffers and lets go of a held spotlight command.
  void DestroyImage() override;
  int32_t Draw() override;
  int32_t OnMouseDown(int32_t x, int32_t y, int32_t buttons) override;
  int32_t OnMouseUp(int32_t x, int32_t y, int32_t buttons) override;
  int32_t OnMouseMove(int32_t x, int32_t y) override;
  bool NeedsRedraw() const override;
  // Makes every element draw again on the next reading: cached values forgotten, each
  // needle given another value, the points bar's latch cleared.
  virtual void ResetGauges();

  ScreenHost* mpHost = nullptr;
  std::unique_ptr<BitmapFont> mpFont;
  std::unique_ptr<CBackBuffer> mpWork;
  std::unique_ptr<CBackBuffer> mpDamageLamps;
  std::unique_ptr<CBackBuffer> mpFuelLamp;
  std::unique_ptr<CBackBuffer> mpCells;
  std::unique_ptr<CBackBuffer> mpDigits;
  std::unique_ptr<CBackBuffer> mpMark;
  std::unique_ptr<CBackBuffer> mpGrid;
  int32_t mCachedHitPoints = kForgotten;
  int32_t mCachedFuelPercent = kForgotten;
  int32_t mCachedFuelLight = kForgotten;
  std::array<NeedleGauge, dashboard::kGaugeCount> mGauges;
  // Set by a reset until the gauge's next reading, which then counts as a change even
  // when it equals the value the reset gave: the digit and the fuel lamp are drawn only on
  // a change, and the reset may have left their places blank.
  std::array<bool, dashboard::kGaugeCount> mReadingDue{};
  // What each needle covered when it was last drawn.
  std::array<platform::Rect, dashboard::kGaugeCount> mNeedleRects;
  int32_t mCachedMoney = kForgotten;
  int32_t mCachedPoints = kForgotten;
  // Set once the points passed 1000: the bar stays full until the gauges are reset.
  int32_t mPointsFull = 0;
  int32_t mCachedAimHorizontal = kForgotten;
  int32_t mCachedAimVertical = kForgotten;
  // The arrow (0 top, 1 right, 2 bottom, 3 left) whose command the mouse holds, or -1.
  int32_t mHeldArrow = -1;

  static constexpr int32_t kForgotten = -1000;

private:
  // The steps of a reading draw, each into the work buffer.
  void DrawDamageLamps(const HeliRec& heli);
  void ReadInstruments(const HeliRec& heli);
  void ReadFuel(const HeliRec& heli);
  void ReadAltitude(const HeliRec& heli);
  void ReadAirspeed(const HeliRec& heli);
  void DrawNeedles();
  void DrawMoney();
  void DrawSpotlight(const HeliRec& heli);
  void DrawPointsBar();
  // Puts the picture back where a needle was.
  void EraseNeedle(int32_t gauge);
  // Stores a reading; true when it changed the gauge or is the first since a reset.
  bool TakeReading(int32_t gauge, int32_t value);
  void RestoreFromPicture(const platform::Rect& rect);

  void PressArrow(int32_t arrow);
  void ReleaseHeldArrow();
  static int32_t ArrowAt(int32_t x, int32_t y);
};

// The draw and reading counters every dashboard shares; tests start them again at 0.
void ResetDashboardCounters();
