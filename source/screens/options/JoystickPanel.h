#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "Drovane/toolkit/GraphicWindow.h"

class CBackBuffer;

// The picture of a joystick in the controls dialog: its 14 controls (0 X axis, 1 Y axis,
// 2-5 the Z, R, U and V axes drawn as sliders, 6-13 buttons 0-7), each drawn in the binding
// state the owner gives it, the handle, sliders and buttons moving with the real joystick.
// A click on a control is reported (kControlChanged, the address of the control number);
// the owner decides what that means.
class JoystickPanel : public GraphicWindow {
public:
  static constexpr const char* kPicture = "joystick.bmp";
  static constexpr int32_t kControls = 14;
  static constexpr int32_t kXAxis = 0;
  static constexpr int32_t kYAxis = 1;
  static constexpr int32_t kFirstSlider = 2;
  static constexpr int32_t kFirstButton = 6;
  static constexpr int32_t kButtons = 8;
  // Binding states: not bound, bound to another command, bound to the chosen command.
  static constexpr uint8_t kUnbound = 0;
  static constexpr uint8_t kOtherCommand = 1;
  static constexpr uint8_t kChosenCommand = 2;

  JoystickPanel(const platform::Rect& rect, int32_t id, GraphicWindow* parent, CommandReceiver* notify,
                int32_t addToParent);
  ~JoystickPanel() override;

  int32_t Initialize() override;
  // The picture and the four part pictures when they are not loaded yet.
  CBackBuffer* CreateImage(int32_t sizeFromImage) override;
  void DestroyImage() override;
  // Dirty: everything drawn. Otherwise the joystick is read and, when any control moved,
  // every control takes its new value and everything is drawn in the same frame.
  int32_t Draw() override;
  // Takes the keyboard and reports the control under the point, when there is one. 1.
  int32_t OnMouseDown(int32_t x, int32_t y, int32_t buttons) override;
  int32_t OnMouseUp(int32_t x, int32_t y, int32_t buttons) override;
  int32_t OnMouseMove(int32_t x, int32_t y) override;
  // The panel follows the real joystick: always true.
  bool NeedsRedraw() const override;

  // Shows that joystick (0-3) with its controls as they are now.
  virtual void SelectJoystick(int32_t index);
  // 0 up-left to 8 down-right; 4 with the stick centred.
  virtual int32_t GetHandlePiece() const;
  virtual void DrawAll();
  virtual void ReadControls(std::array<int32_t, kControls>& values) const;
  // X axis in its two areas beside the handle, then Y, then the sliders, then the buttons;
  // each rectangle holds left <= x < right and top <= y < bottom.
  virtual bool ControlAtPoint(int32_t x, int32_t y, int32_t& control) const;
  // The two pieces of "jhbase.bmp" that mark an axis (X or Y) in a binding state.
  virtual void GetHandleBaseRects(int32_t axis, int32_t state, platform::Rect& first, platform::Rect& second) const;

  int32_t Joystick() const { return mJoystick; }
  const std::array<int32_t, kControls>& Values() const { return mValues; }

  // Written by the owner, which then marks the panel dirty.
  std::array<uint8_t, kControls> mControlStates{};

protected:
  virtual void DrawButton(int32_t button);
  virtual void DrawSlider(int32_t control);
  virtual void DrawHandle();

private:
  // A piece of a picture cut into equal columns, at a point of the panel, into the target.
  void DrawPiece(CBackBuffer* picture, int32_t pieces, int32_t piece, const platform::Point& at);
  void DrawPart(CBackBuffer* picture, const platform::Rect& source, const platform::Point& at);
  uint8_t StateOf(int32_t control) const;

  int32_t mJoystick = 0;
  std::array<int32_t, kControls> mValues{};
  std::unique_ptr<CBackBuffer> mpButtons;
  std::unique_ptr<CBackBuffer> mpSliders;
  std::unique_ptr<CBackBuffer> mpHandles;
  std::unique_ptr<CBackBuffer> mpHandleBase;
};
