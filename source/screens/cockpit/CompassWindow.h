#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "Drovane/toolkit/GraphicWindow.h"

class Radio;

// The cockpit strip above the dashboard: a compass scale that slides with the helicopter's
// heading, and the music radio's station and volume scales, each with a marker, which the
// player clicks to tune a station or to set the volume (the bottom of the volume scale
// switches the radio off).
class CompassWindow : public GraphicWindow {
public:
  // The radio may be null: the scales then show no markers and take no clicks.
  CompassWindow(const platform::Rect& rect, int32_t id, GraphicWindow* parent, Radio* radio,
                CommandReceiver* notify, int32_t addToParent);
  ~CompassWindow() override;

  // Loads the pictures and shows the radio's markers. 1, or 0 without a picture.
  int32_t Initialize() override;
  // The panel's picture and the compass strip; the shown values are forgotten. The strip.
  CBackBuffer* CreateImage(int32_t sizeFromImage) override;
  void DestroyImage() override;
  // Moves the radio's markers on every eighth draw and the compass on every second one.
  int32_t Draw() override;
  int32_t OnMouseDown(int32_t x, int32_t y, int32_t buttons) override;
  // Makes the markers and the compass draw again.
  virtual void ResetCompass();

  // Where the markers of a station and a volume stand.
  static int32_t StationMarkerX(int32_t station, int32_t stationCount);
  static int32_t VolumeMarkerRow(int32_t volume);
  // The volume a click on a row of the volume scale sets.
  static int32_t VolumeForRow(int32_t row);

  uint32_t mDrawCounter = 42;
  Radio* mpRadio = nullptr;
  int32_t mShownStation = -1;
  int32_t mShownVolume = -1;
  std::unique_ptr<CBackBuffer> mpCompass;
  std::string mCompassFileName = "compass1.bmp";
  int32_t mShownHeading = -1;

private:
  void MoveStationMarker(int32_t station);
  void MoveVolumeMarker(int32_t volume);
  // Paints the old marker block back in the track colour and the new one in the marker
  // colour, straight into the picture.
  void MoveMarker(int32_t oldX, int32_t oldY, int32_t newX, int32_t newY);
  void ShowHeading(int32_t heading);
  void ClickStationScale(int32_t x);
  void ClickVolumeScale(int32_t y);
};
