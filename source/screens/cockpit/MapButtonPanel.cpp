/*
 * Runs the radar panel. Each Draw of a visible panel steps a counter shared by every panel in this
 * file. It copies the radar map into the picture on odd counts and checks the mission name when
 * the count's low three bits are all set, then composes the picture. A press is routed by where it
 * lands: the map area looks for a blip and opens a popup whose choice returns through DoCommand,
 * the two toggles flip at once, and the four push buttons capture the mouse and act only if it is
 * released over the same button. CreateImage loads the faces and resets the panel, so the faces
 * live in the picture itself.
 */
#include "screens/cockpit/MapButtonPanel.h"

#include <cstring>
#include <string>

#include "Drovane/graphics/BackBuffer.h"
#include "StringIds.h"
#include "game/missions/Missions.h"
#include "game/radar/RadarMap.h"
#include "game/traffic/autos/Auto.h"
#include "game/traffic/autos/AutoTable.h"
#include "screens/cockpit/MapPanelLayout.h"
#include "screens/cockpit/PanelPicture.h"
#include "screens/cockpit/PopupMenuWindow.h"

using namespace map_panel;

namespace {

// Unsigned, so it wraps to 0 after 2^32 draws; since 2^32 is a multiple of 8, the odd and
// every-eighth patterns carry on unbroken.
uint32_t gMapPanelDraws = 0;

// The name under the map, 0x00RRGGBB.
constexpr uint32_t kNameColour = 0xFFDA6F;
// The popup is made with this id, and DoCommand ignores choices from any sender with another id.
constexpr int32_t kMenuId = 1;
constexpr int32_t kMenuFontHeight = 20;
constexpr int32_t kUndispatchItem = 1;

// Half-open: button 0's rect {9, 54, 24, 69} takes x 9 to 23 and y 54 to 68.
bool Contains(const platform::Rect& r, int32_t x, int32_t y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// Inclusive on every edge, unlike Contains. OnMouseDown tests it first, so a point on both the map
// and a button counts as the map.
bool OnMap(int32_t x, int32_t y) {
  return x >= kRadarMapLeft && x <= kRadarMapRight && y >= kRadarMapTop && y <= kRadarMapBottom;
}

// The civilian models a mission may make a speeder of.
bool IsCarModel(int32_t model) {
  // Models not listed here fall through to the specific kinds in GetBlipLabelId.
  switch (model) {
    case 122: case 125: case 126: case 298: case 299: case 300: return true;
    default: return false;
  }
}

}  // namespace

void ResetMapPanelCounter() { gMapPanelDraws = 0; }

MapButtonPanel::MapButtonPanel(const platform::Rect& rect, int32_t id, GraphicWindow* parent, CommandReceiver* notify,
                               int32_t addToParent)
    : GraphicWindow("dash5.bmp", rect, id, parent, notify, addToParent, defaultTransparentIndex) {
  mFont.Create();
}

MapButtonPanel::~MapButtonPanel() { DestroyImage(); }

int32_t MapButtonPanel::DoCommand(GraphicWindow*, int32_t senderId, int32_t code, intptr_t value) {
  // The value points at the chosen item as an int32. A null value or any other code is ignored,
  // and the result is 1 in every case.
  if (senderId != kMenuId || code != kPopupChosen || !value) return 1;
  // mClickedBlip still holds the vehicle whose press opened this menu.
  if (*reinterpret_cast<const int32_t*>(value) == kUndispatchItem) P3AutoIsPlacedByIndex(mClickedBlip);
  return 1;
}

int32_t MapButtonPanel::Initialize() {
  GraphicWindow::Initialize();
  CreateImage(1);
  return 1;
}

CBackBuffer* MapButtonPanel::CreateImage(int32_t sizeFromImage) {
  GraphicWindow::CreateImage(sizeFromImage);
  if (mpImage) {
    if (mTransparentIndex != -1) mpImage->SetTransparentColor(true, mTransparentIndex);
    mpImage->mTextColor = kNameColour;
  }
  // The faces are loaded once and kept until DestroyImage. If loading fails they stay null,
  // DrawMapButton does nothing, and only the sockets show.
  if (!mpButtons) {
    mpButtons = LoadPanelPicture("mapbttn.bmp", kButtonImageWidth, kButtonImageHeight);
    if (mpButtons && defaultTransparentIndex != -1) mpButtons->SetTransparentColor(true, defaultTransparentIndex);
  }
  // A new picture holds only sockets, so the faces are drawn again. Forgetting the shown mission
  // makes the next check write the name anew.
  ResetMapPanel();
  return mpImage;
}

void MapButtonPanel::DestroyImage() {
  mpButtons.reset();
  GraphicWindow::DestroyImage();
  // If this panel held the mouse, the press is forgotten, so a later release runs no button.
  if (ReleaseMouse(this)) mPressedButton = -1;
}

// The picture has only the sockets: the faces are put in as the panel starts.
void MapButtonPanel::ResetMapPanel() {
  mToggleA = 1;
  mToggleB = 0;
  mShownMission = -1;
  for (int32_t button = 0; button < kButtonCount; ++button) {
    const int32_t on = (button == kToggleA && mToggleA) || (button == kToggleB && mToggleB);
    DrawMapButton(button, on);
  }
}

void MapButtonPanel::DrawMapButton(int32_t button, int32_t pressed) {
  if (!mpButtons || !mpImage || button < 0 || button >= kButtonCount) return;
  // For button 3 pressed, left = 16 x 1 + 32 = 48 and top = 16 x 1 = 16, so the face is cut from
  // (48, 16) to (64, 32).
  const int32_t left = kFaceSize * (button % 2) + (pressed ? kPressedOffset : 0);
  const int32_t top = kFaceSize * (button / 2);
  const platform::Rect& place = kButtons[static_cast<size_t>(button)];
  mpButtons->Compose(mpImage, place.left, place.top, left, top, left + kFaceSize, top + kFaceSize);
}

int32_t MapButtonPanel::Draw() {
  if (!mVisible) return 0;
  ++gMapPanelDraws;
  // The counter is stepped before the test, so the first draw (count 1) already copies the map.
  // The copy is skipped when the lock fails.
  if ((gMapPanelDraws & 1) && mpImage && mpImage->Lock() > 0) {
    RadarMapBlit(mpImage->mpBits, mpImage->mStride, mpImage->mWidth, mpImage->mHeight);
    mpImage->Unlock();
  }
  // Counts 7, 15, 23 and so on.
  if ((gMapPanelDraws & 7) == 7) ShowMissionName();
  ComposeImage();
  return 1;
}

void MapButtonPanel::ShowMissionName() {
  const MissionRec* mission = GetCurrentMission();
  const int32_t id = mission ? mission->id : -1;
  // With no mission the id is -1, the same as after a reset, so a blank name area is left alone.
  if (id == mShownMission || !mpImage) return;
  mpImage->FillRect(kNameFill, &kNameRect);
  if (mission) {
    // strnlen stops at the array's size, so a name that fills the array without a terminator still
    // ends there.
    const std::string name(mission->name, strnlen(mission->name, sizeof(mission->name)));
    // These are copies because the call takes the edges through non-const pointers, while
    // kNameRect is constant.
    int32_t left = kNameRect.left;
    int32_t top = kNameRect.top;
    int32_t right = kNameRect.right;
    int32_t bottom = kNameRect.bottom;
    mpImage->DrawBufferText(name.c_str(), 0, &left, &top, &right, &bottom, &mFont);
  }
  mShownMission = id;
}

int32_t MapButtonPanel::OnMouseDown(int32_t x, int32_t y, int32_t) {
  if (OnMap(x, y)) {
    mClickedBlip = RadarMapHitBlip(x - kRadarMapLeft, y - kRadarMapTop);
    // A press on the map is used up even when it hits no blip, so it never reaches the buttons.
    if (mClickedBlip >= 0) ShowBlipMenu(mClickedBlip, {x, y});
    return 1;
  }
  if (Contains(kButtons[kToggleA], x, y)) {
    // Toggles act on the press itself and take no mouse capture.
    PressToggle(kToggleA, mToggleA, RadarMapStubA);
    return 1;
  }
  if (Contains(kButtons[kToggleB], x, y)) {
    PressToggle(kToggleB, mToggleB, RadarMapStubB);
    return 1;
  }
  for (int32_t button = 0; button < kPushButtons; ++button) {
    if (!Contains(kButtons[static_cast<size_t>(button)], x, y)) continue;
    // The capture makes the release come here even when it happens off the panel.
    CaptureMouse(this);
    DrawMapButton(button, 1);
    mPressedButton = button;
    break;
  }
  return 1;
}

void MapButtonPanel::PressToggle(int32_t button, int32_t& state, void (*tell)(int32_t)) {
  state = state ? 0 : 1;
  DrawMapButton(button, state);
  tell(state);
}

int32_t MapButtonPanel::OnMouseUp(int32_t x, int32_t y, int32_t) {
  ReleaseMouse(this);
  // The value is -1 when the press was not on a push button.
  if (mPressedButton < 0) return 1;
  // A release away from the button cancels it, but the face is still drawn up.
  if (Contains(kButtons[static_cast<size_t>(mPressedButton)], x, y)) RunPushButton(mPressedButton);
  DrawMapButton(mPressedButton, 0);
  mPressedButton = -1;
  return 1;
}

void MapButtonPanel::RunPushButton(int32_t button) {
  switch (button) {
    case 0: RadarMapZoomOut(); break;
    case 1: RadarMapZoomIn(); break;
    case 2: RadarMapPrevMission(); break;
    default: RadarMapNextMission(); break;
  }
}

void MapButtonPanel::ShowBlipMenu(int32_t vehicle, const platform::Point& point) {
  int32_t x = point.x;
  int32_t y = point.y;
  // x and y go in as panel coordinates, and the menu is placed at the values they hold after the
  // call.
  GraphicWindow* root = GetRootWindow(&x, &y);
  // The menu has a one-pixel rect under the pointer, the root as its parent and this panel as its
  // receiver, and the panel keeps no pointer to it.
  auto* menu = new PopupMenuWindow({x, y, x + 1, y + 1}, kMenuId, root, this, 1);
  menu->Initialize();
  menu->SetFontAttributes(kMenuFontHeight, 0, 0);
  // The label goes first and Undispatch second; the label id is 0 when the vehicle has no kind.
  menu->InsertLocalizedString(GetBlipLabelId(vehicle), -1);
  menu->InsertLocalizedString(kStringUndispatch, -1);
}

int32_t MapButtonPanel::GetBlipLabelId(int32_t vehicle) const {
  if (vehicle < 0 || vehicle >= kAutoSlots) return 0;
  const Auto* car = gAutoTable[static_cast<size_t>(vehicle)];
  if (!car) return 0;
  // For the listed civilian models, only the mission flag decides between speeder and plain auto.
  if (IsCarModel(car->model)) return car->flags & kAutoMissionCar ? kStringBlipSpeeder : kStringBlipAuto;
  switch (car->model) {
    case kModelCriminalCar: return kStringBlipCriminalVehicle;
    case kModelAmbulance: return kStringBlipAmbulance;
    case kModelFireTruck: return kStringBlipFireTruck;
    case kModelPoliceCar: return kStringBlipPoliceCar;
    default: return 0;
  }
}
