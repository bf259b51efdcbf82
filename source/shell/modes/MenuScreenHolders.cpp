/*
 * Makes each menu and hangar screen's window over the root, reporting to the host's window command
 * receiver, and reads screens' colours from those windows. Each Create does nothing until Attach
 * has given both a root and a host, and keeps the new window in mpWindow, which Destroy later
 * closes. The palette loaders cast mpWindow to the screen's own window type, so before Create, or
 * once the window is forgotten, they read nothing and log the failure. The hangar also counts the
 * screens opened over it.
 */
#include "shell/modes/MenuScreenHolders.h"

#include "Drovane/debug/DebugLog.h"
#include "Drovane/graphics/ScreenBuffer.h"
#include "Drovane/toolkit/ContainerWindow.h"
#include "Drovane/toolkit/GraphicWindow.h"
#include "platform/input/VirtualKeys.h"
#include "game/career/CareerTable.h"
#include "game/career/GameState.h"
#include "screens/hangar/CareerWindow.h"
#include "screens/hangar/CatalogWindow.h"
#include "screens/hangar/HangarWindow.h"
#include "screens/hangar/InventoryWindow.h"
#include "screens/menus/MainMenuWindow.h"
#include "screens/hangar/MissionLogWindow.h"
#include "screens/ScreenHost.h"
#include "shell/commands/CommandTable.h"

namespace {

// Every full-screen window here is 640 x 480 at the top left.
constexpr platform::Rect kFullScreen{0, 0, 640, 480};

}  // namespace

void MainMenuScreen::Create() {
  if (!mpRoot || !mpHost) return;
  auto* menu = new MainMenuWindow(MainMenuDescription(), kMainMenuWindowId, mpRoot, mpHost->WindowCommandReceiver(), 1);
  menu->Initialize();
  mpWindow = menu;
}

void CareerScreen::Create() {
  if (!mpRoot || !mpHost) return;
  CommandReceiver* receiver = mpHost->WindowCommandReceiver();
  CareerWindow* window = nullptr;
  // The window gets a pointer to the first of the current career city's next cities in the career
  // table; a new career passes null instead.
  if (mNewCareer) {
    window = new CareerWindow(kFullScreen, kCareerWindowId, mpRoot, receiver, nullptr, 1);
  } else {
    const auto& next = CareerCityAt(CurrentCareerCity()).next;
    window = new CareerWindow(kFullScreen, kCareerWindowId, mpRoot, receiver, next.data(), 0);
  }
  window->Initialize();
  mpWindow = window;
}

void CatalogScreen::Create() {
  if (!mpRoot || !mpHost) return;
  auto* catalog = new CatalogWindow({0, 0, 640, 480}, CatalogWindow::kWindowId, mpRoot, mpHost->WindowCommandReceiver());
  catalog->Initialize();
  mpWindow = catalog;
}

bool CatalogScreen::LoadPalette() {
  return LoadWindowColours(dynamic_cast<CatalogWindow*>(mpWindow), "catalog");
}

EscapableScreen::EscapableScreen() {
  // The lookup tables are rebuilt from the list after the push, as LoadBindings does after it
  // fills its list.
  mCommandMap.Bindings().push_back({kKeyboardDevice, kCommandLeaveScreen, platform::VK_ESCAPE, 0, 0, 0});
  mCommandMap.RebuildTables();
}

void HangarScreen::Create() {
  if (!mpRoot || !mpHost) return;
  auto* hangar = new HangarWindow(kFullScreen, kHangarWindowId, mpRoot, mpHost->WindowCommandReceiver());
  hangar->Initialize();
  mpWindow = hangar;
}

bool HangarScreen::LoadPalette() { return LoadWindowColours(dynamic_cast<HangarWindow*>(mpWindow), "hangar"); }

const int32_t* HangarScreen::DayFlag() const {
  // The address of the window's flag is returned, so a caller that reads it later sees the
  // window's value at that time; the pointer is good only while the hangar window lives.
  const auto* hangar = dynamic_cast<const HangarWindow*>(mpWindow);
  return hangar ? &hangar->mDayPictures : nullptr;
}

void MissionLogScreen::Create() {
  if (!mpRoot || !mpHost) return;
  auto* log = new MissionLogWindow(mpRoot, kMissionLogWindowId, mpHost->WindowCommandReceiver(), 1);
  log->Initialize();
  mpWindow = log;
}

bool MissionLogScreen::LoadPalette() {
  return LoadWindowColours(dynamic_cast<MissionLogWindow*>(mpWindow), "mission log");
}

void InventoryScreen::Create() {
  if (!mpRoot || !mpHost) return;
  auto* inventory = new InventoryWindow(kFullScreen, kInventoryWindowId, mpRoot, mpHost->WindowCommandReceiver());
  inventory->Initialize();
  mpWindow = inventory;
}

bool InventoryScreen::LoadPalette() {
  return LoadWindowColours(dynamic_cast<InventoryWindow*>(mpWindow), "inventory");
}

void HangarScreen::Suspend() {
  // The count nests: with two screens opened over the hangar the count is 2, and the window stays
  // hidden until both have resumed.
  ++mSuspendCount;
  if (mpWindow) mpWindow->mVisible = 0;
}

void HangarScreen::Resume(ScreenBuffer* screen) {
  // The count never goes below zero, so a Resume with nothing suspended still shows the window,
  // clears the screen and applies the palette.
  if (mSuspendCount > 0) --mSuspendCount;
  if (mSuspendCount > 0) return;
  if (mpWindow) mpWindow->mVisible = 1;
  // Clearing to colour 0 removes what the closed screen drew; ApplyPalette then brings back the
  // colours the hangar read last, in place of any applied since.
  if (screen) screen->ClearSurfaces(0);
  ApplyPalette(screen);
}
