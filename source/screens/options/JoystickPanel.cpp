/*
 * Draws a joystick picture and overlays pieces cut from four part pictures, loaded in CreateImage
 * and released in DestroyImage. Each piece is chosen from the owner's binding state for a control
 * and the control's live value. Draw polls the joystick every frame through ReadControls and
 * redraws everything when the panel is dirty or any of the 14 values changed. The owner writes
 * mControlStates and marks the panel dirty. A click reports the control under the point, found by
 * ControlAtPoint.
 */
#include "screens/options/JoystickPanel.h"

#include <algorithm>

#include "Drovane/graphics/BackBuffer.h"
#include "Drovane/input/JoystickManager.h"
#include "screens/options/ControlsPicture.h"

using platform::Point;
using platform::Rect;

namespace {

constexpr const char* kButtonPicture = "jbutton.bmp";
constexpr const char* kSliderPicture = "jslider.bmp";
constexpr const char* kHandlePicture = "jhandle.bmp";
constexpr const char* kHandleBasePicture = "jhbase.bmp";
// Pieces side by side in each part picture, and the least size of a piece.
constexpr int32_t kButtonPieces = 6;
constexpr int32_t kSliderPieces = 9;
constexpr int32_t kHandlePieces = 9;
constexpr Point kButtonPiece{26, 23};
constexpr Point kSliderPiece{29, 52};
constexpr Point kHandlePiece{40, 80};
constexpr Point kHandleBaseSize{72, 70};

// Where the parts lie in the panel: the buttons, the sliders, the handle's top-left corner,
// and the axes' marks beside the handle (X left and right, Y below and above).
constexpr Rect kButtonRects[JoystickPanel::kButtons] = {
    {22, 114, 48, 137}, {50, 124, 76, 147},  {78, 134, 104, 157}, {106, 144, 132, 167},
    {12, 134, 38, 157}, {40, 144, 66, 167}, {70, 154, 96, 177},  {96, 164, 122, 187}};
constexpr Rect kSliderRects[4] = {{34, 55, 63, 107}, {45, 58, 74, 110}, {119, 84, 148, 136}, {130, 86, 159, 138}};
constexpr Point kHandleAt{29, 0};
constexpr Rect kXAxisRects[2] = {{68, 88, 87, 99}, {103, 92, 127, 113}};
constexpr Rect kYAxisRects[2] = {{82, 99, 103, 125}, {103, 80, 115, 92}};

// "jhbase.bmp": a 24-pixel column per binding state; in each, the X axis's two marks and
// the Y axis's two marks.
constexpr int32_t kHandleBaseColumn = 24;
constexpr Rect kXBaseFirst{0, 0, 19, 11}, kXBaseSecond{0, 49, 24, 70};
constexpr Rect kYBaseFirst{0, 11, 21, 37}, kYBaseSecond{0, 37, 12, 49};

// The bounds are half-open, so a point on the right or bottom edge lies outside.
bool Holds(const Rect& r, int32_t x, int32_t y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

Rect Shifted(const Rect& r, int32_t dx) { return {r.left + dx, r.top, r.right + dx, r.bottom}; }

}  // namespace

JoystickPanel::JoystickPanel(const Rect& rect, int32_t id, GraphicWindow* parent, CommandReceiver* notify,
                             int32_t addToParent)
    : GraphicWindow(kPicture, rect, id, parent, notify, addToParent, -1) {}

JoystickPanel::~JoystickPanel() = default;

int32_t JoystickPanel::Initialize() {
  CreateImage(1);
  return 1;
}

// Each part is loaded only while its pointer is null. A failed load stays null and is tried again
// on the next CreateImage, and drawing skips null pictures.
CBackBuffer* JoystickPanel::CreateImage(int32_t sizeFromImage) {
  CBackBuffer* image = GraphicWindow::CreateImage(sizeFromImage);
  const int32_t key = defaultTransparentIndex;
  if (!mpButtons) mpButtons = LoadControlsPicture(kButtonPicture, kButtonPieces * kButtonPiece.x, kButtonPiece.y, key);
  if (!mpSliders) mpSliders = LoadControlsPicture(kSliderPicture, kSliderPieces * kSliderPiece.x, kSliderPiece.y, key);
  if (!mpHandles) mpHandles = LoadControlsPicture(kHandlePicture, kHandlePieces * kHandlePiece.x, kHandlePiece.y, key);
  if (!mpHandleBase) mpHandleBase = LoadControlsPicture(kHandleBasePicture, kHandleBaseSize.x, kHandleBaseSize.y, -1);
  return image;
}

void JoystickPanel::DestroyImage() {
  GraphicWindow::DestroyImage();
  mpButtons.reset();
  mpSliders.reset();
  mpHandles.reset();
  mpHandleBase.reset();
}

bool JoystickPanel::NeedsRedraw() const { return true; }

// Without dirtiness, values are read into a temporary and compared as a whole. Nothing is drawn
// unless at least one of the 14 differs.
int32_t JoystickPanel::Draw() {
  if (!mVisible) return 0;
  if (mDirty) {
    DrawAll();
    SetDirty(0, 1);
    return 1;
  }
  std::array<int32_t, kControls> values{};
  ReadControls(values);
  if (values == mValues) return 1;
  mValues = values;
  DrawAll();
  return 1;
}

// The controls are read first so that the next Draw does not see a spurious change.
void JoystickPanel::SelectJoystick(int32_t index) {
  mJoystick = index;
  ReadControls(mValues);
  SetDirty(1, 1);
}

void JoystickPanel::ReadControls(std::array<int32_t, kControls>& values) const {
  // Controls 0..5 are the axes, read as directions, and the buttons are folded to 0 or 1.
  for (int32_t axis = 0; axis < kFirstButton; ++axis) values[axis] = gJoystickManager.GetAxisDirection(mJoystick, axis, 0);
  for (int32_t button = 0; button < kButtons; ++button)
    values[kFirstButton + button] = gJoystickManager.IsButtonDown(mJoystick, button, 0) != 0 ? 1 : 0;
}

// The piece is Y * 3 + 4 + X for directions -1..1. For example, X 1 with Y 0 gives 5, and X -1
// with Y -1 gives 0.
int32_t JoystickPanel::GetHandlePiece() const { return mValues[kYAxis] * 3 + 4 + mValues[kXAxis]; }

// The first match wins where areas overlap. Point (120, 100) lies in both the second X mark and
// the Z slider, and it reports the X axis.
bool JoystickPanel::ControlAtPoint(int32_t x, int32_t y, int32_t& control) const {
  if (Holds(kXAxisRects[0], x, y) || Holds(kXAxisRects[1], x, y)) {
    control = kXAxis;
    return true;
  }
  if (Holds(kYAxisRects[0], x, y) || Holds(kYAxisRects[1], x, y)) {
    control = kYAxis;
    return true;
  }
  for (int32_t slider = 0; slider < 4; ++slider) {
    if (!Holds(kSliderRects[slider], x, y)) continue;
    control = kFirstSlider + slider;
    return true;
  }
  for (int32_t button = 0; button < kButtons; ++button) {
    if (!Holds(kButtonRects[button], x, y)) continue;
    control = kFirstButton + button;
    return true;
  }
  return false;
}

// The state is held to 0..2. State 2 shifts by 48, so the X axis's first piece becomes {48, 0, 67,
// 11}.
void JoystickPanel::GetHandleBaseRects(int32_t axis, int32_t state, Rect& first, Rect& second) const {
  const int32_t dx = std::clamp(state, 0, 2) * kHandleBaseColumn;
  first = Shifted(axis == kXAxis ? kXBaseFirst : kYBaseFirst, dx);
  second = Shifted(axis == kXAxis ? kXBaseSecond : kYBaseSecond, dx);
}

int32_t JoystickPanel::OnMouseDown(int32_t x, int32_t y, int32_t) {
  AddToInputList(this);
  int32_t control = 0;
  // The report carries a local's address, so the receiver must read it during the call. Nothing is
  // reported without a receiver or a control.
  if (mpNotify && ControlAtPoint(x, y, control)) Notify(kControlChanged, reinterpret_cast<intptr_t>(&control));
  return 1;
}

int32_t JoystickPanel::OnMouseUp(int32_t, int32_t, int32_t) { return 1; }

int32_t JoystickPanel::OnMouseMove(int32_t, int32_t) { return 1; }

// The background is composed first and the handle last, so the handle lies over its base marks.
void JoystickPanel::DrawAll() {
  ComposeImage();
  for (int32_t button = 0; button < kButtons; ++button) DrawButton(button);
  for (int32_t control = kFirstSlider; control < kFirstButton; ++control) DrawSlider(control);
  DrawHandle();
}

void JoystickPanel::DrawButton(int32_t button) {
  const int32_t control = kFirstButton + button;
  // The piece is state * 2 + pressed, so a pressed button bound to the chosen command uses piece
  // 5, the last of 6.
  const int32_t piece = StateOf(control) * 2 + (mValues[control] != 0 ? 1 : 0);
  DrawPiece(mpButtons.get(), kButtonPieces, piece, {kButtonRects[button].left, kButtonRects[button].top});
}

void JoystickPanel::DrawSlider(int32_t control) {
  // The piece is state * 3 + direction + 1. For example, another command with direction -1 gives 3
  // * 1 + (-1) + 1 = 3.
  const int32_t piece = StateOf(control) * 3 + std::clamp(mValues[control], -1, 1) + 1;
  const Rect& at = kSliderRects[control - kFirstSlider];
  DrawPiece(mpSliders.get(), kSliderPieces, piece, {at.left, at.top});
}

void JoystickPanel::DrawHandle() {
  Rect first, second;
  GetHandleBaseRects(kXAxis, StateOf(kXAxis), first, second);
  DrawPart(mpHandleBase.get(), first, {kXAxisRects[0].left, kXAxisRects[0].top});
  DrawPart(mpHandleBase.get(), second, {kXAxisRects[1].left, kXAxisRects[1].top});
  GetHandleBaseRects(kYAxis, StateOf(kYAxis), first, second);
  DrawPart(mpHandleBase.get(), first, {kYAxisRects[0].left, kYAxisRects[0].top});
  DrawPart(mpHandleBase.get(), second, {kYAxisRects[1].left, kYAxisRects[1].top});
  DrawPiece(mpHandles.get(), kHandlePieces, GetHandlePiece(), kHandleAt);
}

void JoystickPanel::DrawPiece(CBackBuffer* picture, int32_t pieces, int32_t piece, const Point& at) {
  if (!picture) return;
  // Integer division: a 160-wide strip of 6 gives 26-pixel pieces and leaves 4 columns unused.
  const int32_t width = picture->mWidth / pieces;
  DrawPart(picture, {piece * width, 0, (piece + 1) * width, picture->mHeight}, at);
}

void JoystickPanel::DrawPart(CBackBuffer* picture, const Rect& source, const Point& at) {
  if (!picture || !mpTarget) return;
  // Panel coordinates are offset by the panel's absolute position, since pieces are drawn straight
  // into the target.
  picture->ComposeAtPoint(mpTarget, {mAbsRect.left + at.x, mAbsRect.top + at.y}, source);
}

// States above 2 are drawn as the chosen command.
uint8_t JoystickPanel::StateOf(int32_t control) const { return std::min(mControlStates[control], kChosenCommand); }
