#pragma once
#include <cstdint>
#include <memory>

#include "Drovane/toolkit/GraphicWindow.h"

class ScreenHost;

// A small cockpit panel for one piece of the helicopter's equipment, its layout kind the
// window id: 0 the bucket and water cannon, 1 the megaphone, 2 the winch and rescue harness,
// 3 the tear-gas launcher. Its buttons hold their game commands for as long as the mouse
// button is down, as if their keys were held; the megaphone button opens a menu of the four
// announcements. The bucket panel shows the water load in 11 cells, the tear-gas panel the
// rounds left in 10 pips; each is drawn again only when it changed.
class EquipmentPanelWindow : public GraphicWindow {
public:
  using Announcer = void (*)(int32_t message);

  // The host holds and releases the commands (may be null: nothing is held).
  EquipmentPanelWindow(const char* imageFileName, const platform::Rect& rect, int32_t kind, ScreenHost* host,
                       GraphicWindow* parent, CommandReceiver* notify);
  ~EquipmentPanelWindow() override;

  // The megaphone menu's choice: announcements 0-3 are made, anything else is not. 1.
  int32_t DoCommand(GraphicWindow* sender, int32_t senderId, int32_t code, intptr_t value) override;
  int32_t Initialize() override;
  // The water cells (bucket) and the button faces, the shown values forgotten, then the
  // picture. The picture.
  CBackBuffer* CreateImage(int32_t sizeFromImage) override;
  // Frees the pictures and lets go of a held command.
  void DestroyImage() override;
  int32_t OnMouseDown(int32_t x, int32_t y, int32_t buttons) override;
  int32_t OnMouseUp(int32_t x, int32_t y, int32_t buttons) override;
  // The water bar (bucket) or the pips (tear gas). 1.
  int32_t DrawContents() override;
  // Every panel shares a counter: while its bit 4 is clear, the panel redraws when dirty
  // and the counter steps; otherwise the bucket and tear-gas panels redraw when their value
  // changed, the others as before.
  bool NeedsRedraw() const override;

  // No water level and no rounds shown yet.
  virtual void ResetEquipmentPanel();
  // Button 1-8's face, pressed or up, into the picture.
  virtual void DrawEquipButton(int32_t button, int32_t pressed);

  // The water level (0-11) the bucket shows for the current helicopter; -1 without one.
  static int32_t WaterLevel();

  ScreenHost* mpHost = nullptr;
  // The button the mouse holds (1-8), or 0.
  int32_t mPressedButton = 0;
  std::unique_ptr<CBackBuffer> mpWater;
  std::unique_ptr<CBackBuffer> mpFaces;
  int32_t mShownWater = 0;
  int32_t mShownTeargas = 0;
  // Where the megaphone menu's choice goes: the helicopter's megaphone.
  Announcer mpAnnounce;

private:
  int32_t ButtonAt(int32_t x, int32_t y) const;
  void HoldCommand(int32_t button, bool on);
  void OpenMegaphoneMenu();
  void DrawWaterBar();
  void DrawTeargasPips();
};

// The redraw counter every equipment panel shares; tests start it again at 0.
void ResetEquipmentPanelCounter();
