#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "Drovane/toolkit/GraphicWindow.h"

class CBackBuffer;
class SmackerBuffer;
class TextWindow;

// The career selection's window id.
inline constexpr int32_t kCareerWindowId = 2007;
// Its label colours and the colour of the city's and the level's texts (0x00RRGGBB).
inline constexpr uint32_t kCareerButtonColorA = 0x00DA850A;
inline constexpr uint32_t kCareerButtonColorB = 0x00FFDA6F;
inline constexpr uint32_t kCareerTextColor = 0x0000F0B5;

// The full-screen choice of the next career city: up to three slots, each a moving preview
// of its city in a frame. The slot under the pointer is selected and named with its level
// below; OK, Enter or a second click on the selected slot reports 1001, Cancel or Esc
// 1002 where the caller allows it. The receiver reads the chosen city.
class CareerWindow : public GraphicWindow {
public:
  static constexpr int32_t kSlots = 3;

  // The three choices (career rows, -1 none) from `choices`, or the career's offered ones
  // when it is null.
  CareerWindow(const platform::Rect& rect, int32_t id, GraphicWindow* parent, CommandReceiver* notify,
               const int32_t* choices, int32_t cancelAllowed);
  ~CareerWindow() override;

  // Buttons 1 (OK) and 2 (Cancel) report; 1 for them, else 0.
  int32_t DoCommand(GraphicWindow* sender, int32_t senderId, int32_t code, intptr_t value) override;
  // The buttons, the texts, the previews, the frames; slot 0 selected; modal and taking keys.
  int32_t Initialize() override;
  CBackBuffer* CreateImage(int32_t sizeFromImage) override;
  void DestroyImage() override;
  int32_t OnKeyDown(uint32_t key, uint32_t flags) override;
  int32_t OnMouseDown(int32_t x, int32_t y, int32_t buttons) override;
  int32_t OnMouseMove(int32_t x, int32_t y) override;
  // One playback step of each offered slot's preview, composed at the slot.
  int32_t DrawContents() override;

  // 0 for a slot not offered; 1 when selected (or already so): the texts name its city and
  // level, the frames are drawn again and the window is dirty.
  virtual int32_t SelectSlot(int32_t slot);
  // The career row of the selected slot, -1 without a selection.
  int32_t GetSelectedCity() const;
  // The offered slot whose rectangle holds the point; -1 when none.
  int32_t SlotAtPoint(int32_t x, int32_t y) const;

  int32_t mSelectedSlot = -1;
  std::array<int32_t, kSlots> mChoices{-1, -1, -1};
  int32_t mSlotCount = 0;
  int32_t mCancelAllowed = 0;
  std::array<std::unique_ptr<SmackerBuffer>, kSlots> mPreviews;
  TextWindow* mpCityText = nullptr;
  TextWindow* mpLevelText = nullptr;
  CBackBuffer* mpFrames = nullptr;

private:
  void AddButtons();
  void AddTexts();
  void OpenPreviews();
  // The slot's city and level into the two texts; empty for a choice outside the table.
  void ShowSlotTexts(int32_t slot);
  void DrawSlotFrames();
  int32_t SendOk();
  int32_t SendCancel();
};

// Slots offered for the choices: 3, 2 when the third is -1, 1 when the second is.
int32_t CareerSlotCount(const std::array<int32_t, CareerWindow::kSlots>& choices);
// Whether a choice names a row of the career table.
bool IsCareerChoice(int32_t choice);
