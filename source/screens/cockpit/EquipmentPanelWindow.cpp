/*
 * Runs one equipment panel, whose id is its kind: bucket, megaphone, winch or tear gas. Pressing
 * one of that kind's buttons draws its pressed face into the panel's image and holds its command
 * through the host until the mouse is released. The megaphone button instead opens a popup of
 * announcements, and the choice comes back through DoCommand to mpAnnounce. The bucket panel shows
 * the helicopter's water as a bar and the tear-gas panel its rounds as pips. NeedsRedraw compares
 * those values with mShownWater and mShownTeargas, and DrawContents repaints them and records what
 * it showed.
 */
#include "screens/cockpit/EquipmentPanelWindow.h"

#include <algorithm>

#include "Drovane/graphics/BackBuffer.h"
#include "StringIds.h"
#include "game/career/GameState.h"
#include "game/heli/fleet/HeliModel.h"
#include "game/heli/fleet/HeliRec.h"
#include "game/heli/tools/Megaphone.h"
#include "game/world/WorldGlobals.h"
#include "screens/ScreenHost.h"
#include "screens/cockpit/EquipmentPanelLayout.h"
#include "screens/cockpit/PanelPicture.h"
#include "screens/cockpit/PopupMenuWindow.h"

using namespace equipment_panel;

namespace {

// Shared by every panel: bit 2 picks the calls on which NeedsRedraw compares values, and the
// counter advances only on calls that get past those comparisons.
uint32_t gEquipmentPanelCounter = 0;
constexpr uint32_t kValuePhase = 4;

constexpr int32_t kMenuId = 1;
constexpr int32_t kMenuFontHeight = 20;
// The announcements' names run from "Pull over" to "???".
constexpr int32_t kAnnouncements = 4;

bool Contains(const platform::Rect& r, int32_t x, int32_t y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

const EquipButton& Button(int32_t number) { return kButtons[static_cast<size_t>(number - 1)]; }

bool IsButton(int32_t number) { return number >= 1 && number <= static_cast<int32_t>(kButtons.size()); }

bool IsKind(int32_t kind) { return kind >= 0 && kind < kKinds; }

}  // namespace

void ResetEquipmentPanelCounter() { gEquipmentPanelCounter = 0; }

EquipmentPanelWindow::EquipmentPanelWindow(const char* imageFileName, const platform::Rect& rect, int32_t kind,
                                           ScreenHost* host, GraphicWindow* parent, CommandReceiver* notify)
    : GraphicWindow(imageFileName, rect, kind, parent, notify, 1, -1), mpHost(host), mpAnnounce(MegaphoneAnnounce) {}

EquipmentPanelWindow::~EquipmentPanelWindow() { DestroyImage(); }

// The value addresses the chosen item's index; indexes 0 to 3 match the four strings
// OpenMegaphoneMenu inserts.
int32_t EquipmentPanelWindow::DoCommand(GraphicWindow*, int32_t senderId, int32_t code, intptr_t value) {
  if (senderId != kMenuId || code != kPopupChosen || !value) return 1;
  const int32_t item = *reinterpret_cast<const int32_t*>(value);
  if (item >= 0 && item < kAnnouncements && mpAnnounce) mpAnnounce(item);
  return 1;
}

int32_t EquipmentPanelWindow::Initialize() {
  CreateImage(1);
  return GraphicWindow::Initialize();
}

CBackBuffer* EquipmentPanelWindow::CreateImage(int32_t sizeFromImage) {
  if (!mpWater && mId == kBucket) mpWater = LoadPanelPicture("watergge.bmp", kWaterImageWidth, kWaterCellHeight);
  // An id outside the four kinds loads no faces, and then no button face or pip is drawn.
  if (!mpFaces && IsKind(mId)) {
    const platform::Point size = kFaceSizes[static_cast<size_t>(mId)];
    mpFaces = LoadPanelPicture(kFaceFiles[static_cast<size_t>(mId)], size.x, size.y);
    if (mpFaces && defaultTransparentIndex != -1) mpFaces->SetTransparentColor(true, defaultTransparentIndex);
  }
  ResetEquipmentPanel();
  return GraphicWindow::CreateImage(sizeFromImage);
}

void EquipmentPanelWindow::DestroyImage() {
  mpWater.reset();
  mpFaces.reset();
  GraphicWindow::DestroyImage();
  // A command held by a press would stay held with nothing left to release it.
  ReleaseMouse(this);
  if (mPressedButton) HoldCommand(mPressedButton, false);
  mPressedButton = 0;
}

void EquipmentPanelWindow::ResetEquipmentPanel() {
  mShownWater = 0;
  mShownTeargas = 0;
}

// Returns -1 with no helicopter, and 0 for an unknown model or one without water capacity.
// Otherwise it returns the full cells, 0 to 11: water 300 of a capacity of 1100 gives 300 x 11 /
// 1100 = 3.
int32_t EquipmentPanelWindow::WaterLevel() {
  const HeliRec* heli = gCurrentHeli;
  if (!heli) return -1;
  if (heli->model < 0 || heli->model >= kHeliModelCount) return 0;
  const int64_t capacity = gHeliModels[static_cast<size_t>(heli->model)].waterCapacity;
  if (capacity <= 0) return 0;
  return static_cast<int32_t>(std::clamp<int64_t>(int64_t{heli->water} * kWaterCells / capacity, 0, kWaterCells));
}

bool EquipmentPanelWindow::NeedsRedraw() const {
  // In a value phase the bucket and tear-gas panels answer from their readings alone, and a water
  // level of -1 asks for no redraw.
  const bool valuePhase = (gEquipmentPanelCounter & kValuePhase) != 0;
  if (valuePhase && mId == kBucket) {
    const int32_t level = WaterLevel();
    return level >= 0 && level != mShownWater;
  }
  if (valuePhase && mId == kTeargas) return GetTeargas() != mShownTeargas;
  ++gEquipmentPanelCounter;
  return GraphicWindow::NeedsRedraw();
}

int32_t EquipmentPanelWindow::DrawContents() {
  if (mId == kBucket) DrawWaterBar();
  if (mId == kTeargas) DrawTeargasPips();
  return 1;
}

// Without a helicopter the bar keeps the picture it has.
void EquipmentPanelWindow::DrawWaterBar() {
  const int32_t level = WaterLevel();
  if (level < 0 || !mpWater || !mpImage) return;
  mShownWater = level;
  for (int32_t cell = 0; cell < kWaterCells; ++cell) {
    // Cells below the level are full, the one at it is part-full and the rest are empty. At level
    // 3, cells 0 to 2 are full, 3 is part-full and 4 to 10 are empty; at 11 all are full.
    const int32_t face = cell < level ? 0 : cell == level ? 1 : 2;
    const int32_t left = face * kWaterCellWidth;
    mpWater->Compose(mpImage, kWaterLeft + cell * kWaterCellWidth, kWaterTop, left, 0, left + kWaterCellWidth,
                     kWaterCellHeight);
  }
}

void EquipmentPanelWindow::DrawTeargasPips() {
  if (!mpFaces || !mpImage) return;
  mShownTeargas = GetTeargas();
  // With 7 rounds, 3 pips are spent: pips 0 to 2 show spent and 3 to 9 round. More than 10 rounds
  // shows none spent, fewer than 0 shows all spent.
  const int32_t spent = std::clamp(kPips - mShownTeargas, 0, kPips);
  for (int32_t pip = 0; pip < kPips; ++pip) {
    const platform::Point source = pip < spent ? kSpentPip : kRoundPip;
    const platform::Point place = PipPlace(pip);
    mpFaces->Compose(mpImage, place.x, place.y, source.x, source.y, source.x + kPipSize, source.y + kPipSize);
  }
}

void EquipmentPanelWindow::DrawEquipButton(int32_t button, int32_t pressed) {
  if (!IsButton(button) || !mpFaces || !mpImage) return;
  const EquipButton& info = Button(button);
  const platform::Rect& face = pressed ? info.pressed : info.up;
  mpFaces->Compose(mpImage, info.face.x, info.face.y, face.left, face.top, face.right, face.bottom);
}

int32_t EquipmentPanelWindow::ButtonAt(int32_t x, int32_t y) const {
  for (int32_t number = 1; IsButton(number); ++number) {
    // Only buttons of this panel's kind count, so the megaphone and tear-gas buttons can share a
    // rectangle.
    if (Button(number).kind == mId && Contains(Button(number).rect, x, y)) return number;
  }
  return 0;
}

void EquipmentPanelWindow::HoldCommand(int32_t button, bool on) {
  const int32_t command = Button(button).command;
  if (command != kNoCommand && mpHost) mpHost->SetCommandHeld(command, on);
}

int32_t EquipmentPanelWindow::OnMouseDown(int32_t x, int32_t y, int32_t) {
  const int32_t button = ButtonAt(x, y);
  if (!button) return 1;
  // A button still held is let go before the new press takes its place.
  if (mPressedButton) HoldCommand(mPressedButton, false);
  mPressedButton = button;
  CaptureMouse(this);
  DrawEquipButton(button, 1);
  HoldCommand(button, true);
  return 1;
}

// Wherever the pointer is, the held command is let go; the megaphone's menu opens only
// over its button.
int32_t EquipmentPanelWindow::OnMouseUp(int32_t x, int32_t y, int32_t) {
  ReleaseMouse(this);
  const int32_t button = mPressedButton;
  if (!button) return 1;
  mPressedButton = 0;
  DrawEquipButton(button, 0);
  if (button != kMegaphoneButton) {
    HoldCommand(button, false);
  } else if (Contains(Button(button).rect, x, y)) {
    OpenMegaphoneMenu();
  }
  return 1;
}

void EquipmentPanelWindow::OpenMegaphoneMenu() {
  const platform::Rect& place = Button(kMegaphoneButton).rect;
  int32_t x = place.left;
  int32_t y = place.top;
  GraphicWindow* root = GetRootWindow(&x, &y);
  // The menu starts 1 x 1 at the button's top-left, as passed through GetRootWindow, and is
  // parented to the root window while reporting to this panel.
  auto* menu = new PopupMenuWindow({x, y, x + 1, y + 1}, kMenuId, root, this, 1);
  menu->Initialize();
  menu->SetFontAttributes(kMenuFontHeight, 0, 0);
  // Items are inserted in order, so item k is string kStringPullOver + k.
  for (int32_t item = 0; item < kAnnouncements; ++item) menu->InsertLocalizedString(kStringPullOver + item, -1);
}
