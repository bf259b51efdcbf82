// The option windows over the game: each opener pauses the game and fills its window; each
// closer applies what OK asks and lowers the pause count only if its opener raised it.
#include <array>

#include "Drovane/toolkit/ContainerWindow.h"
#include "game/camera/ViewState.h"
#include "game/career/GameState.h"
#include "pel3d/draw/DrawSettings.h"
#include "screens/options/CitySettingsWindow.h"
#include "screens/options/ControlsDialog.h"
#include "screens/options/GraphicsOptionsWindow.h"
#include "screens/options/KeyboardListWindow.h"
#include "screens/options/MusicSwitches.h"
#include "screens/options/SoundOptionsWindow.h"
#include "sound/Radio.h"
#include "sound/SoundEffects.h"
#include "shell/app/GameApp.h"
#include "shell/app/GameAppFlight.h"
#include "shell/app/GameAppSettings.h"
#include "shell/app/GameAppWindows.h"

namespace {

constexpr int32_t kOkReport = 1001;
constexpr int32_t kCancelReport = 1002;

bool IsOkOrCancel(int32_t code) { return code == kOkReport || code == kCancelReport; }

}  // namespace

void CGameApp::OpenKeyboardList() {
  if (!Windows().mpRootWindow || Windows().mpRootWindow->FindChild(KeyboardListWindow::kWindowId)) return;
  ++Flight().mPauseCount;
  Windows().mKeyboardListPaused = true;
  auto* window = new KeyboardListWindow(Windows().mpRootWindow, this);
  window->Initialize();
  window->CenterInRect(*Windows().mpRootWindow);
  window->AddBindings(Flight().mCockpitScreen.mCommandMap.Bindings());
}

// The window closes itself after its report.
void CGameApp::CloseKeyboardList() { LowerPauseCountFor(Windows().mKeyboardListPaused); }

void CGameApp::OpenCitySettings() {
  if (!Windows().mpRootWindow || Windows().mpRootWindow->FindChild(CitySettingsWindow::kWindowId)) return;
  ++Flight().mPauseCount;
  Windows().mCitySettingsPaused = true;
  auto* window = new CitySettingsWindow({0, 0, 1, 1}, CitySettingsWindow::kWindowId, Windows().mpRootWindow, this, 1);
  window->Initialize();
  window->CenterInRect(*Windows().mpRootWindow);
  const CityRecord& city = GetCityRecord();
  CitySettingsWindow::Values values{city.difficulty};
  for (size_t k = 0; k < city.weights.size(); ++k) values[k + 1] = city.weights[k];
  window->SetValues(values.data());
}

// OK takes the difficulty and the weights into the city record, the day flag untouched,
// and keeps the record in the preferences for the next user game.
void CGameApp::CloseCitySettings(CitySettingsWindow& window, int32_t code) {
  if (code == kOkReport) {
    CitySettingsWindow::Values values{};
    window.GetValues(values.data());
    CityRecord city = GetCityRecord();
    city.difficulty = values[0];
    for (size_t k = 0; k < city.weights.size(); ++k) city.weights[k] = values[k + 1];
    SetCityRecord(city);
    std::array<uint8_t, kCityRecordBytes> bytes{};
    WriteCityRecord(city, bytes.data());
    Settings().mPrefs.SetData(kUserCityPrefsId, bytes.data(), static_cast<uint32_t>(bytes.size()));
  }
  window.Close();
  LowerPauseCountFor(Windows().mCitySettingsPaused);
}

// The game pauses under the graphics options only in flight; the fog is the view depth
// as a percentage.
void CGameApp::OpenGraphicsOptions() {
  if (!Windows().mpRootWindow || Windows().mpRootWindow->FindChild(GraphicsOptionsWindow::kWindowId)) return;
  Windows().mGraphicsOptionsPaused = CurrentMode() == kModeFlight;
  if (Windows().mGraphicsOptionsPaused) ++Flight().mPauseCount;
  auto* window =
      new GraphicsOptionsWindow({0, 0, 1, 1}, GraphicsOptionsWindow::kWindowId, Windows().mpRootWindow, this, 1);
  window->Initialize();
  window->CenterInRect(*Windows().mpRootWindow);
  window->SetSettings({Settings().mOptionWords[0], Settings().mOptionWords[1], Settings().mOptionWords[2],
                       Settings().mOptionWords[3], ViewGridSizeToPercent(GetViewGridSize())});
}

// OK stores the four option words, hands the engine its texture switches and sets the
// view depth from the fog.
void CGameApp::CloseGraphicsOptions(GraphicsOptionsWindow& window, int32_t code) {
  if (code == kOkReport) {
    GraphicsSettings settings;
    window.GetSettings(settings);
    Settings().mOptionWords[0] = settings.buildingTextures;
    Settings().mOptionWords[1] = settings.groundTextures;
    Settings().mOptionWords[2] = settings.skyAndClouds;
    Settings().mOptionWords[3] = settings.resolutionPolicy;
    SetObjectTextures(Settings().mOptionWords[0]);
    SetTerrainTextures(Settings().mOptionWords[1]);
    SetViewDepthPercent(settings.fogCloseness);
  }
  window.Close();
  LowerPauseCountFor(Windows().mGraphicsOptionsPaused);
}

// The game pauses under the sound options only in flight.
void CGameApp::OpenSoundOptions() {
  if (!Windows().mpRootWindow || Windows().mpRootWindow->FindChild(SoundOptionsWindow::kWindowId)) return;
  Windows().mSoundOptionsPaused = CurrentMode() == kModeFlight;
  if (Windows().mSoundOptionsPaused) ++Flight().mPauseCount;
  auto* window = new SoundOptionsWindow({0, 0, 1, 1}, SoundOptionsWindow::kWindowId, Windows().mpRootWindow, this, 1);
  window->Initialize();
  window->CenterInRect(*Windows().mpRootWindow);
  const int32_t effects = StoredEffectVolume();
  window->SetEffectVolume(&effects);
  RadioState radio;
  gRadio.GetState(radio);
  window->SetRadioSettings(&radio, gRadio.GetStationCount());
}

// OK sets the effects' volume, hands the radio its record and switches the music by it.
void CGameApp::CloseSoundOptions(SoundOptionsWindow& window, int32_t code) {
  if (code == kOkReport) {
    SetEffectVolume(window.GetEffectVolume(nullptr));
    RadioState radio;
    gRadio.GetState(radio);
    window.GetRadioSettings(&radio);
    gRadio.SetState(radio);
    if (radio.enabled)
      MusicOn();
    else
      MusicOff();
  }
  window.Close();
  LowerPauseCountFor(Windows().mSoundOptionsPaused);
}

int32_t CGameApp::AnswerGraphicsOptions(GraphicWindow* sender, int32_t code, intptr_t) {
  auto* window = dynamic_cast<GraphicsOptionsWindow*>(sender);
  if (!window || !IsOkOrCancel(code)) return 0;
  CloseGraphicsOptions(*window, code);
  ShowPlayMenuAgain();
  return 1;
}

int32_t CGameApp::AnswerSoundOptions(GraphicWindow* sender, int32_t code, intptr_t) {
  auto* window = dynamic_cast<SoundOptionsWindow*>(sender);
  if (!window || !IsOkOrCancel(code)) return 0;
  CloseSoundOptions(*window, code);
  ShowPlayMenuAgain();
  return 1;
}

int32_t CGameApp::AnswerCitySettings(GraphicWindow* sender, int32_t code, intptr_t) {
  auto* window = dynamic_cast<CitySettingsWindow*>(sender);
  if (!window || !IsOkOrCancel(code)) return 0;
  CloseCitySettings(*window, code);
  ShowPlayMenuAgain();
  return 1;
}

int32_t CGameApp::AnswerControlsDialog(GraphicWindow* sender, int32_t code, intptr_t) {
  auto* dialog = dynamic_cast<ControlsDialog*>(sender);
  if (!dialog || !IsOkOrCancel(code)) return 0;
  CloseControlsDialog(*dialog, code == kOkReport);
  ShowPlayMenuAgain();
  return 1;
}

int32_t CGameApp::AnswerKeyboardList(GraphicWindow*, int32_t code, intptr_t) {
  if (code != kOkReport) return 0;
  CloseKeyboardList();
  return 1;
}

void CGameApp::LowerPauseCountFor(bool& raised) {
  if (!raised) return;
  raised = false;
  if (Flight().mPauseCount > 0) --Flight().mPauseCount;
}
