#pragma once
#include <cstdint>
#include <list>

#include "Drovane/files/HotSpot.h"
#include "Drovane/time/Stopwatch.h"
#include "Drovane/toolkit/GraphicWindow.h"
#include "sound/DigitalSound.h"

class CBackBuffer;
class TextWindow;

// The hangar's window id, and the choices it reports with code 1 (the value points at the
// choice): the buttons' catalog, mission log, inventory and way out, or a hot spot's id.
inline constexpr int32_t kHangarWindowId = 2101;
inline constexpr int32_t kHangarChoiceCode = 1;
enum HangarChoice : int32_t {
  kHangarCatalog = 0,
  kHangarMissionLog = 1,
  kHangarInventory = 2,
  kHangarExit = 99,
};
// The program's resource holding the panorama's hot spots.
inline constexpr uint32_t kHangarHotSpotResource = 106;

// The full-screen hangar between flights: a panorama wider than the screen, by day or by
// night, that scrolls while the pointer rests at a side edge or with the arrow keys. Its
// objects are hot spots: resting the pointer on one for a second names it in a label with
// a sound, and clicking one reports its id. Four buttons along the bottom report the
// catalog, the mission log, the inventory and the way back to flight.
class HangarWindow : public GraphicWindow {
public:
  static constexpr int32_t kScrollStep = 24;
  static constexpr int32_t kStartOffset = 338;
  static constexpr uint32_t kLabelDelayMs = 1000;

  // Day pictures when the world's stored state is day; the hot spots from the program's
  // resource; the panorama loaded; the window takes the keys.
  HangarWindow(const platform::Rect& rect, int32_t id, GraphicWindow* parent, CommandReceiver* notify);
  ~HangarWindow() override;

  // The four buttons report their choice. 1.
  int32_t DoCommand(GraphicWindow* sender, int32_t senderId, int32_t code, intptr_t value) override;
  // The hidden label, the buttons, and the view at the start offset. 1.
  int32_t Initialize() override;
  // The panorama, kept apart from the window's image so the label and the buttons draw
  // straight into the screen. The panorama, or null when it cannot be read.
  CBackBuffer* CreateImage(int32_t sizeFromImage) override;
  void DestroyImage() override;
  // One frame: the edge scroll, the label after a rest, then the panorama's visible columns
  // and the children. 0 without a panorama or while hidden, else 1.
  int32_t Draw() override;
  // Left and right arrows scroll: 1; other keys pass on: 0.
  int32_t OnKeyDown(uint32_t key, uint32_t flags) override;
  // A hot spot under the pointer reports its id. 1.
  int32_t OnMouseDown(int32_t x, int32_t y, int32_t buttons) override;
  int32_t OnMouseUp(int32_t, int32_t, int32_t) override { return 1; }
  // Sets the edge scroll, restarts the rest and remembers the pointer. 1.
  int32_t OnMouseMove(int32_t x, int32_t y) override;
  // The panorama's path in the bitmaps folder.
  void ResolveImagePath() override;

  // The panorama's colours, 0x00RRGGBB; false when they cannot be read.
  bool LoadPalette(uint32_t* palette);
  // The id of the first hot spot in list order holding the window point; false for none.
  bool HitTestHotSpot(int32_t x, int32_t y, int32_t& id) const;
  // Moves the view by the step, held to the panorama, and restarts the rest.
  void Scroll(int32_t step);
  // Names the hot spot in the label near the point and plays the label sound; ids above
  // 25 have no name.
  void ShowHotSpotLabel(int32_t id, const platform::Point& point);
  // The largest offset: 0 when the panorama is missing or no wider than the window.
  int32_t MaxScrollOffset() const;

  TextWindow* mpLabel = nullptr;
  DigitalSound mLabelSound;
  int32_t mDayPictures = 1;
  int32_t mLabelsOn = 1;
  int32_t mSoundOn = 1;
  int32_t mHoverShown = 0;
  int32_t mScrollStep = 0;
  Stopwatch mHoverWatch{1};
  std::list<HotSpot> mHotSpots;
  CBackBuffer* mpPanorama = nullptr;
  platform::Point mPointer{-1, -1};
  int32_t mScrollOffset = 0;

private:
  void AddButtons();
  // The label hidden and the rest's stopwatch started again.
  void ResetHover();
  // Shows the label under the pointer once the pointer has rested long enough.
  void UpdateHover();
  void PlayLabelSound();
  int32_t ReportChoice(int32_t choice);

  // The choice word a report points at; it lives as long as the window.
  int32_t mChoice = 0;
};
