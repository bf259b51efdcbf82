#include "game/GameCommandId.h"
#include "game/camera/Camera.h"
#include "game/camera/ViewState.h"
#include "pel3d/draw/DrawSettings.h"
#include "shell/GameApp.h"

// The world's key commands: the camera's views, the view depth, the textures and day or night.

void CGameApp::AddWorldKeyRows() {
  mCommandTable.SetRow(kCommandCycleChaseViews, [] { SwapChaseViews(); });
  mCommandTable.SetRow(kCommandChangeView, [] { SwapCockpitView(); });
  mCommandTable.SetRow(kCommandMoveFogNear, [] { ViewDepthNearer(); });
  mCommandTable.SetRow(kCommandMoveFogFar, [] { ViewDepthFarther(); });
  mCommandTable.SetRow(kCommandToggleObjectTexture, [this] {
    mOptionWords[0] = mOptionWords[0] ? 0 : 1;
    SetObjectTextures(mOptionWords[0]);
  });
  mCommandTable.SetRow(kCommandToggleGroundTexture, [this] {
    mOptionWords[1] = mOptionWords[1] ? 0 : 1;
    SetTerrainTextures(mOptionWords[1]);
  });
  mCommandTable.SetRow(kCommandToggleDayNight, [] { ToggleDayNight(); });
}
