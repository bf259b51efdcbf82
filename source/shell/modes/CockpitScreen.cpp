/*
 * Lays out the flight screen. The 3D view sits above and beside the cockpit panels, or fills the
 * screen without them. The compass, radar, dashboard and passenger drawer go along the bottom and
 * right edges, and the owned equipment panels stack down the right edge. CreateRenderBuffers sets
 * the layout, sky and half-size back buffer. Create builds the panel windows under mpRoot.
 * ShowPanelsForCamera shows or hides them as the camera mode changes and reports what changed.
 * LoadBindings puts the fixed flight keys into the command map first, then the file's or the
 * default bindings.
 */
#include "shell/modes/CockpitScreen.h"

#include <algorithm>
#include <array>
#include <bit>
#include <vector>

#include "Drovane/graphics/BackBuffer.h"
#include "Drovane/files/DataPaths.h"
#include "Drovane/debug/DebugLog.h"
#include "Drovane/input/KeyboardState.h"
#include "Drovane/graphics/ScreenBuffer.h"
#include "Drovane/app/SkyDayNight.h"
#include "Drovane/toolkit/ContainerWindow.h"
#include "Drovane/toolkit/GraphicWindow.h"
#include "game/GameCommandId.h"
#include "game/KeyBindingFile.h"
#include "game/career/GameState.h"
#include "game/world/WorldGlobals.h"
#include "pel3d/files/ColourMap.h"
#include "pel3d/files/ResourceGroup.h"
#include "pel3d/files/ResourceGroupLoader.h"
#include "pel3d/math/View.h"
#include "platform/input/VirtualKeys.h"
#include "screens/cockpit/CompassWindow.h"
#include "screens/cockpit/DashboardWindow.h"
#include "screens/cockpit/EquipmentPanelLayout.h"
#include "screens/cockpit/EquipmentPanelWindow.h"
#include "screens/cockpit/MapButtonPanel.h"
#include "screens/cockpit/MapPanelLayout.h"
#include "screens/cockpit/PassengerSeatLayout.h"
#include "screens/cockpit/PassengerSeatWindow.h"
#include "sound/Radio.h"

namespace {

// The parts of the areas outside the hole: each area split into up to four bands.
std::vector<platform::Rect> RectsOutside(const std::vector<platform::Rect>& areas, const platform::Rect& hole) {
  // Example: area {0,352,640,480} with hole {500,300,640,480} gives cut {500,352,640,480}. The
  // top, bottom and right bands are empty, so only {0,352,500,480} is kept.
  std::vector<platform::Rect> parts;
  for (const platform::Rect& a : areas) {
    const platform::Rect cut{std::max(a.left, hole.left), std::max(a.top, hole.top), std::min(a.right, hole.right),
                             std::min(a.bottom, hole.bottom)};
    // An area the hole does not touch is kept whole.
    if (cut.left >= cut.right || cut.top >= cut.bottom) {
      parts.push_back(a);
      continue;
    }
    // The top and bottom bands take the area's full width and the side bands only the cut's rows,
    // so the parts never overlap.
    const platform::Rect bands[] = {{a.left, a.top, a.right, cut.top},
                                    {a.left, cut.bottom, a.right, a.bottom},
                                    {a.left, cut.top, cut.left, cut.bottom},
                                    {cut.right, cut.top, a.right, cut.bottom}};
    for (const platform::Rect& band : bands)
      if (band.left < band.right && band.top < band.bottom) parts.push_back(band);
  }
  return parts;
}

using namespace platform;

struct FixedBinding {
  int32_t command;
  int32_t key;
  uint32_t modifiers;
};

constexpr uint32_t kControl = kModifierControl;
constexpr uint32_t kControlAlt = kModifierControl | kModifierAlt;
// Virtual key codes for F1 to F12 are consecutive, so kF6 + 4 is F10, which is bound below as
// VK_F10 instead.
constexpr int32_t kF6 = VK_F1 + 5;

// These always go into the list before the file's or default bindings (see LoadBindings).
constexpr std::array<FixedBinding, 22> kFixedFlightBindings{{
    {kCommandPullOver, '1', 0},
    {kCommandClearTheArea, '2', 0},
    {kCommandFireAlert, '3', 0},
    {kCommandFourthAnnouncement, '4', 0},
    {kCommandSpotlightUp, VK_UP, kControl},
    {kCommandSpotlightDown, VK_DOWN, kControl},
    {kCommandSpotlightLeft, VK_LEFT, kControl},
    {kCommandSpotlightRight, VK_RIGHT, kControl},
    {kCommandEnterHangar, 'H', 0},
    {kCommandMoveFogNear, VK_OEM_MINUS, 0},
    {kCommandMoveFogFar, VK_OEM_PLUS, 0},
    {kCommandToggleObjectTexture, kF6, 0},
    {kCommandToggleGroundTexture, kF6 + 1, 0},
    {kCommandToggleDayNight, kF6 + 2, 0},
    {kCommandToggleRadio, kF6 + 3, 0},
    {kCommandDisplayResolution, kF6 + 5, 0},
    {kCommandPanelDisplay, kF6 + 6, 0},
    {kCommandSkyDisplay, 'Y', 0},
    {kCommandEquipmentDisplay, 'U', 0},
    {kCommandShowKeyboardList, VK_F10, 0},
    {kCommandGameSettings, VK_ESCAPE, 0},
    {kCommandCheatBox, 'X', kControlAlt}}};

// Under the panels the view takes the top eleven fifteenths of the screen (352 rows of 480),
// a multiple of 8 rows as the engine draws them; the panels lie below and beside it. With
// the panels away (on foot, or switched off) it takes the whole screen.
constexpr int32_t kViewShareNumerator = 11;
constexpr int32_t kViewShareDenominator = 15;
constexpr int32_t kViewRowMultiple = 8;
// Bit i of the owned-equipment mask stands for equipment panel kind i. CreateEquipmentPanels turns
// a bit back into its kind with countr_zero.
constexpr uint32_t kPanelBits[] = {1, 2, 4, 8};
// The compass strip and the dashboard stand on the bottom of the screen, one on the other.
constexpr int32_t kCompassId = 3001;
constexpr int32_t kDashboardId = 3002;
constexpr int32_t kDashboardHeight = 82;
// The compass's top lies this many rows above the dashboard's top.
constexpr int32_t kCompassHeight = 43;
// The radar panel stands on the screen's right edge, its bottom this far up; the passenger
// drawer, closed, on the bottom right corner.
constexpr int32_t kRadarPanelId = 3003;
// The radar's bottom lies this many rows above the screen's bottom.
constexpr int32_t kRadarPanelBottomGap = 42;
constexpr int32_t kPassengerSeatId = 3004;
// All four equipment panel kinds have the same size.
constexpr EquipmentPanelSizes kEquipmentPanelSizes{{{equipment_panel::kWidth, equipment_panel::kHeight},
                                                    {equipment_panel::kWidth, equipment_panel::kHeight},
                                                    {equipment_panel::kWidth, equipment_panel::kHeight},
                                                    {equipment_panel::kWidth, equipment_panel::kHeight}}};

}  // namespace

// Owned panels stack from the top of the right edge, and a kind not owned takes no room. For
// example, with owned bits 0b0101 and width 640, kind 0 takes rows 0 to h and kind 2 takes rows h
// to 2h, both ending at x 640.
std::vector<EquipmentPanelPlace> EquipmentPanelPlaces(uint32_t ownedBits, int32_t screenWidth,
                                                      const EquipmentPanelSizes& sizes) {
  std::vector<EquipmentPanelPlace> places;
  int32_t top = 0;
  for (size_t i = 0; i < sizes.size(); ++i) {
    if ((ownedBits & kPanelBits[i]) == 0) continue;
    const platform::Point size = sizes[i];
    places.push_back({kPanelBits[i], {screenWidth - size.x, top, screenWidth, top + size.y}});
    top += size.y;
  }
  return places;
}

CockpitScreen::CockpitScreen() = default;

CockpitScreen::~CockpitScreen() { DestroyRenderBuffers(); }

bool CockpitScreen::LoadPalette() {
  std::string path;
  ResourceGroup* map = nullptr;
  // The map stays null when either the path lookup or the load fails.
  if (gDataPaths.GetPathString(kDataGeometry, 0, "PEL3D1.ZEF", path)) map = LoadResourceGroup(path, kGroupColourMap, "PEL3D1");
  if (!map) {
    DebugPrintf("The cockpit's colour map \"PEL3D1\" of \"PEL3D1.ZEF\" could not be read.\n");
    return false;
  }
  // The palette is copied out of the map before the map is freed.
  SetColoursFromTriples(GetColourMapPalette(map));
  FreeResourceGroup(map);
  return true;
}

void CockpitScreen::SetLayout(int32_t screenWidth, int32_t screenHeight) {
  int32_t viewHeight = screenHeight * kViewShareNumerator / kViewShareDenominator;
  // Example: 768 rows give 768*11/15 = 563, minus 563 % 8 = 3, so 560. With 480 rows the result is
  // 352 with nothing cut.
  viewHeight -= viewHeight % kViewRowMultiple;
  mPanelView = {0, 0, screenWidth, viewHeight};
  mWholeView = {0, 0, screenWidth, screenHeight - screenHeight % kViewRowMultiple};
}

// Depends on mPanelsShown, so the view's rectangle changes whenever ShowPanelsForCamera flips it.
const platform::Rect& CockpitScreen::FullView() const { return mPanelsShown ? mPanelView : mWholeView; }

platform::Rect CockpitScreen::SmallView() const {
  const platform::Rect& full = FullView();
  return {0, 0, full.Width() / 2, full.Height() / 2};
}

void CockpitScreen::CreateRenderBuffers(int32_t screenWidth, int32_t screenHeight) {
  // Any earlier buffer and sky hook go first, so calling this again replaces them.
  DestroyRenderBuffers();
  SetLayout(screenWidth, screenHeight);
  mSky.Load(gNightFlag);
  mpRenderBuffer = std::make_unique<CBackBuffer>(screenWidth / 2, screenHeight / 2);
  // The hook captures this. DestroyRenderBuffers, which the destructor calls, clears it again.
  SetSkyDayNightHook([this] { mSky.FollowDayNight(); });
}

void CockpitScreen::DestroyRenderBuffers() {
  // Without a buffer there is nothing to release, so repeated calls do nothing.
  if (!mpRenderBuffer) return;
  SetSkyDayNightHook({});
  // The frame buffer is detached and every outstanding lock released before the buffer is freed.
  SetFrameBuffer(nullptr);
  while (mpRenderBuffer->mLockCount > 0) mpRenderBuffer->Unlock();
  mpRenderBuffer.reset();
}

PanelChange CockpitScreen::ShowPanelsForCamera(int32_t cameraMode, ScreenBuffer* screen) {
  // A spell on foot is remembered, so the next show reports kPanelsShownAgain instead of
  // kPanelsSwitchedOn.
  if (cameraMode == CMODE_PERSON) mWalkedSincePanels = true;
  const bool show = mPanelDisplay != 0 && cameraMode != CMODE_PERSON;
  // With nothing changed, no visibility or fill work is done.
  if (show == mPanelsShown) return kPanelsUnchanged;
  mPanelsShown = show;
  SetPanelsVisible(show);
  if (show) {
    const bool backAboard = mWalkedSincePanels;
    mWalkedSincePanels = false;
    return backAboard ? kPanelsShownAgain : kPanelsSwitchedOn;
  }
  // On hiding, the rows the panels covered outside the new, larger view are filled with the
  // background.
  FillAroundView(screen);
  return cameraMode == CMODE_PERSON ? kPanelsHiddenOnFoot : kPanelsHidden;
}

void CockpitScreen::FillAroundView(ScreenBuffer* screen, const GraphicWindow* root) const {
  if (!screen) return;
  const int32_t width = screen->GetWidth();
  const int32_t height = screen->GetHeight();
  const platform::Rect& view = FullView();
  // There are two areas: below the view at full width, and to the right of the view down to its
  // bottom.
  std::vector<platform::Rect> areas = {{0, view.bottom, width, height}, {view.right, 0, width, view.bottom}};
  if (root) {
    // Visible child windows are cut out of the areas so the fill does not paint over them.
    for (const GraphicWindow* window : root->mChildren)
      if (window->mVisible) areas = RectsOutside(areas, window->mAbsRect);
  }
  // A view as wide as the screen leaves nothing beside it, and the surface refuses an empty
  // fill with an error line, each frame the panels are away.
  for (const platform::Rect& area : areas) {
    if (area.right > area.left && area.bottom > area.top) screen->FillRect(kCockpitBackground, &area);
  }
}

void CockpitScreen::SetPanelsVisible(bool visible) {
  for (GraphicWindow* panel : mPanels) panel->mVisible = visible ? 1 : 0;
  // An equipment panel shows only when the panels are shown and the equipment display is on. These
  // panels are also in mPanels, so this loop overrides the first one for them.
  for (GraphicWindow* panel : mEquipmentPanels) panel->mVisible = visible && mEquipmentDisplay ? 1 : 0;
}

void CockpitScreen::ToggleEquipmentDisplay() {
  mEquipmentDisplay ^= 1;
  // The current panel state is reapplied so the toggle takes effect at once.
  SetPanelsVisible(mPanelsShown);
}

void CockpitScreen::Create() {
  // Both steps need mpRoot and do nothing without it.
  CreateCockpitWindows();
  CreateEquipmentPanels();
}

void CockpitScreen::CreateCockpitWindows() {
  if (!mpRoot) return;
  const int32_t bottom = mpRoot->Height();
  const int32_t dashboardTop = bottom - kDashboardHeight;
  const int32_t compassTop = dashboardTop - kCompassHeight;
  // Each flight's instruments keep the same cadence from its first frame.
  ResetDashboardCounters();
  ResetMapPanelCounter();
  // Each of these three windows gets an empty rectangle at its top-left corner. Only the drawer
  // below is given its full rectangle.
  auto* compass = new CompassWindow({0, compassTop, 0, compassTop}, kCompassId, mpRoot, &gRadio, nullptr, 1);
  compass->Initialize();
  mPanels.push_back(compass);
  const int32_t right = mpRoot->Width();
  const int32_t radarTop = bottom - kRadarPanelBottomGap - map_panel::kHeight;
  const int32_t radarLeft = right - map_panel::kWidth;
  auto* radar = new MapButtonPanel({radarLeft, radarTop, radarLeft, radarTop}, kRadarPanelId, mpRoot, nullptr, 1);
  radar->Initialize();
  mPanels.push_back(radar);
  auto* dashboard = new DashboardWindow({0, dashboardTop, 0, dashboardTop}, kDashboardId, mpRoot, mpHost, nullptr, 1);
  dashboard->Initialize();
  mPanels.push_back(dashboard);
  const int32_t drawerTop = bottom - passenger_seat::kClosedHeight;
  const int32_t drawerLeft = right - passenger_seat::kWidth;
  auto* drawer = new PassengerSeatWindow({drawerLeft, drawerTop, right, bottom}, kPassengerSeatId, mpRoot, nullptr, 1);
  drawer->Initialize();
  mPanels.push_back(drawer);
  // New panels match whether the panels are currently shown.
  SetPanelsVisible(mPanelsShown);
}

void CockpitScreen::CreateEquipmentPanels() {
  if (!mpRoot) return;
  ResetEquipmentPanelCounter();
  for (const EquipmentPanelPlace& place :
       EquipmentPanelPlaces(GetGameRecord().equipment, mpRoot->Width(), kEquipmentPanelSizes)) {
    // For example, bit 4 gives kind 2, which indexes kPanelFiles.
    const int32_t kind = std::countr_zero(place.bit);
    auto* panel = new EquipmentPanelWindow(equipment_panel::kPanelFiles[static_cast<size_t>(kind)], place.rect, kind,
                                           mpHost, mpRoot, nullptr);
    panel->Initialize();
    mPanels.push_back(panel);
    mEquipmentPanels.push_back(panel);
  }
  SetPanelsVisible(mPanelsShown);
}

void CockpitScreen::ForgetWindows() {
  // Forgetting drops the pointers without closing the windows. Destroy below closes them.
  ScreenHolder::ForgetWindows();
  mPanels.clear();
  mEquipmentPanels.clear();
}

void CockpitScreen::Destroy() {
  ScreenHolder::Destroy();
  // The lists are emptied before any panel is closed, so they never hold a closed panel.
  const std::vector<GraphicWindow*> panels = std::move(mPanels);
  mPanels.clear();
  mEquipmentPanels.clear();
  for (GraphicWindow* panel : panels) panel->Close();
}

void AddFixedFlightBindings(KeyBindingList& list) {
  for (const FixedBinding& fixed : kFixedFlightBindings) {
    KeyBinding binding{kKeyboardDevice, fixed.command, fixed.key, static_cast<int32_t>(fixed.modifiers), 0, 0};
    // Sets the binding's single-press and continuous flags from its command.
    ClassifyCommand(fixed.command, &binding.singlePress, &binding.continuous);
    list.push_back(binding);
  }
}

CockpitScreen::BindingSource CockpitScreen::LoadBindings() {
  KeyBindingList& list = mCommandMap.Bindings();
  list.clear();
  AddFixedFlightBindings(list);
  BindingSource source = BindingSource::kFile;
  // When the file cannot be loaded, the defaults are added. The fixed bindings stay in either
  // case.
  if (!LoadKeyBindings(list)) {
    MakeDefaultKeyBindings(list);
    source = BindingSource::kDefaults;
  }
  // The tables are rebuilt after the list changes so that lookups see the new bindings.
  mCommandMap.RebuildTables();
  return source;
}
