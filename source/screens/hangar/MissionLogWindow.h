#pragma once
#include <cstdint>

#include "Drovane/toolkit/GraphicWindow.h"

class CBackBuffer;
class TextListWindow;

// The mission log's window id, and the code its Done button reports.
inline constexpr int32_t kMissionLogWindowId = 2104;
inline constexpr int32_t kMissionLogDoneCode = 1;

// The full-screen mission log: every entry of the game's event log as one dated line, in
// date order or grouped by mission type with an empty line between groups, over a backdrop
// strip. "By Date" and "By Type" refill the list in their order (pressing the order shown
// changes nothing); "Done" reports code 1.
class MissionLogWindow : public GraphicWindow {
public:
  enum SortMode : int32_t { kByDate = 0, kByType = 1 };
  enum ChildId : int32_t { kByDateButton = 1, kByTypeButton = 2, kDoneButton = 3, kList = 4 };

  // Covers the parent; its picture is "mssnlog.bmp".
  MissionLogWindow(GraphicWindow* parent, int32_t id, CommandReceiver* notify, int32_t addToParent);
  ~MissionLogWindow() override;

  // The buttons' presses. 1.
  int32_t DoCommand(GraphicWindow* sender, int32_t senderId, int32_t code, intptr_t value) override;
  // The three buttons and the list, filled by date. 1.
  int32_t Initialize() override;
  // The window's picture and the list's backdrop strip.
  CBackBuffer* CreateImage(int32_t sizeFromImage) override;
  void DestroyImage() override;
  // The backdrop painted under a changed list, then the children, then the picture into
  // the screen. 0 while hidden, else 1.
  int32_t Draw() override;

  // The picture's colours, 0x00RRGGBB; false when they cannot be read.
  bool LoadPalette(uint32_t* palette);
  void FillByDate();
  void FillByType();

  TextListWindow* mpList = nullptr;
  CBackBuffer* mpStrip = nullptr;
  int32_t mSortMode = kByDate;

private:
  void AddButtons();
  void AddList();
  void PaintListBackdrop();
};
