#pragma once
#include <cstdint>
#include <memory>

#include "Drovane/text/GdiFont.h"
#include "Drovane/toolkit/GraphicWindow.h"

// The cockpit panel that frames the radar map: the map drawn into its picture, the current
// mission's name under it, and six buttons: zoom out, zoom in, previous and next mission
// (each acts when released over it) and two toggles that change only their own faces. A
// press on a vehicle's blip opens a menu of its kind and "Undispatch".
class MapButtonPanel : public GraphicWindow {
public:
  MapButtonPanel(const platform::Rect& rect, int32_t id, GraphicWindow* parent, CommandReceiver* notify,
                 int32_t addToParent);
  ~MapButtonPanel() override;

  // The blip menu's choice: "Undispatch" asks the traffic whether the vehicle is placed,
  // which changes nothing. 1.
  int32_t DoCommand(GraphicWindow* sender, int32_t senderId, int32_t code, intptr_t value) override;
  int32_t Initialize() override;
  // The picture, its text colour and the button faces; then the panel is reset. The
  // picture.
  CBackBuffer* CreateImage(int32_t sizeFromImage) override;
  void DestroyImage() override;
  // The map on every second draw, the mission's name checked on every eighth. 0 when
  // hidden, else 1.
  int32_t Draw() override;
  int32_t OnMouseDown(int32_t x, int32_t y, int32_t buttons) override;
  int32_t OnMouseUp(int32_t x, int32_t y, int32_t buttons) override;

  // Toggle A on, toggle B off, no mission shown; every button face drawn again.
  virtual void ResetMapPanel();
  // Button 0-5's face, pressed (or on) or up, into the picture.
  virtual void DrawMapButton(int32_t button, int32_t pressed);
  // The menu of the vehicle's blip at the panel's point.
  virtual void ShowBlipMenu(int32_t vehicle, const platform::Point& point);
  // The string id of the vehicle's kind; 0 for a vehicle that is not in the traffic table
  // or of no kind with a label.
  virtual int32_t GetBlipLabelId(int32_t vehicle) const;

  std::unique_ptr<CBackBuffer> mpButtons;
  int32_t mToggleA = 1;
  int32_t mToggleB = 0;
  // The push button (0-3) the mouse holds, or -1.
  int32_t mPressedButton = -1;
  // The vehicle of the blip last pressed, or -1.
  int32_t mClickedBlip = -1;
  int32_t mShownMission = -1;
  GdiFont mFont;

private:
  void ShowMissionName();
  void PressToggle(int32_t button, int32_t& state, void (*tell)(int32_t));
  static void RunPushButton(int32_t button);
};

// The draw counter every radar panel shares; tests start it again at 0.
void ResetMapPanelCounter();
