#include "game/camera/Camera.h"
#include "game/camera/ViewState.h"
#include "pel3d/draw/DrawSettings.h"
#include "shell/GameApp.h"

// The world's key commands: the camera's views, the view depth, the textures and day or night.

namespace {

enum WorldKeyCommand : int32_t {
  kCommandChaseViews = 5,
  kCommandCockpitView = 20,
  kCommandViewNearer = 43,
  kCommandViewFarther = 44,
  kCommandObjectTextures = 45,
  kCommandTerrainTextures = 46,
  kCommandDayNight = 47,
};

}  // namespace

void CGameApp::AddWorldKeyRows() {
  mCommandTable.SetRow(kCommandChaseViews, [] { SwapChaseViews(); });
  mCommandTable.SetRow(kCommandCockpitView, [] { SwapCockpitView(); });
  mCommandTable.SetRow(kCommandViewNearer, [] { ViewDepthNearer(); });
  mCommandTable.SetRow(kCommandViewFarther, [] { ViewDepthFarther(); });
  mCommandTable.SetRow(kCommandObjectTextures, [this] {
    mOptionWords[0] = mOptionWords[0] ? 0 : 1;
    SetObjectTextures(mOptionWords[0]);
  });
  mCommandTable.SetRow(kCommandTerrainTextures, [this] {
    mOptionWords[1] = mOptionWords[1] ? 0 : 1;
    SetTerrainTextures(mOptionWords[1]);
  });
  mCommandTable.SetRow(kCommandDayNight, [] { ToggleDayNight(); });
}
