/*
 * Seven world key commands are bound to rows of the shared command table. The camera, view depth
 * and day-or-night rows call free functions and capture nothing. The two texture rows flip option
 * words 0 and 1 in the settings and pass the new value to the engine. Those are the same words the
 * graphics options window stores on OK.
 */
#include "game/camera/Camera.h"
#include "game/camera/ViewState.h"
#include "pel3d/draw/DrawSettings.h"
#include "shell/GameApp.h"
#include "shell/GameAppCommands.h"
#include "shell/GameAppSettings.h"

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
  Commands().mCommandTable.SetRow(kCommandChaseViews, [] { SwapChaseViews(); });
  Commands().mCommandTable.SetRow(kCommandCockpitView, [] { SwapCockpitView(); });
  Commands().mCommandTable.SetRow(kCommandViewNearer, [] { ViewDepthNearer(); });
  Commands().mCommandTable.SetRow(kCommandViewFarther, [] { ViewDepthFarther(); });
  // Any nonzero word becomes 0 and zero becomes 1, so a stored 2 turns textures off.
  Commands().mCommandTable.SetRow(kCommandObjectTextures, [this] {
    Settings().mOptionWords[0] = Settings().mOptionWords[0] ? 0 : 1;
    SetObjectTextures(Settings().mOptionWords[0]);
  });
  Commands().mCommandTable.SetRow(kCommandTerrainTextures, [this] {
    Settings().mOptionWords[1] = Settings().mOptionWords[1] ? 0 : 1;
    SetTerrainTextures(Settings().mOptionWords[1]);
  });
  Commands().mCommandTable.SetRow(kCommandDayNight, [] { ToggleDayNight(); });
}
