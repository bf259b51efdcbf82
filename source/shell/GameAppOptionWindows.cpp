// The option windows over the game: each opener pauses the game and fills its window; each
// closer applies what OK asks and lowers the pause count only if its opener raised it.
#include <array>

#include "Drovane/toolkit/ContainerWindow.h"
#include "game/camera/ViewState.h"
#include "game/career/GameState.h"
#include "pel3d/draw/DrawSettings.h"
#include "screens/CitySettingsWindow.h"
#include "screens/ControlsDialog.h"
#include "screens/GraphicsOptionsWindow.h"
#include "screens/KeyboardListWindow.h"
#include "screens/MusicSwitches.h"
#include "screens/SoundOptionsWindow.h"
#include "sound/Radio.h"
#include "sound/SoundEffects.h"
#include "shell/GameApp.h"

namespace {

constexpr int32_t kOkReport = 1001;
constexpr int32_t kCancelReport = 1002;

bool IsOkOrCancel(int32_t code) { return code == kOkReport || code == kCancelReport; }

}  // namespace

void CGameApp::OpenKeyboardList() {
  if (!mpRootWindow || mpRootWindow->FindChild(KeyboardListWindow::kWindowId)) return;
  ++mPauseCount;
  mKeyboardListPaused = true;
  auto* window = new KeyboardListWindow(mpRootWindow, this);
  window->Initialize();
  window->CenterInRect(*mpRootWindow);
  window->AddBindings(mCockpitScreen.mCommandMap.Bindings());
}

// The window closes itself after its report.
void CGameApp::CloseKeyboardList() { LowerPauseCountFor(mKeyboardListPaused); }

void CGameApp::OpenCitySettings() {
  if (!mpRootWindow || mpRootWindow->FindChild(CitySettingsWindow::kWindowId)) return;
  ++mPauseCount;
  mCitySettingsPaused = true;
  auto* window = new CitySettingsWindow({0, 0, 1, 1}, CitySettingsWindow::kWindowId, mpRootWindow, this, 1);
  window->Initialize();
  window->CenterInRect(*mpRootWindow);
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
    mPrefs.SetData(kUserCityPrefsId, bytes.data(), static_cast<uint32_t>(bytes.size()));
  }
  window.Close();
  LowerPauseCountFor(mCitySettingsPaused);
}

// The game pauses under the graphics options only in flight; the fog is the view depth
// as a percentage.
void CGameApp::OpenGraphicsOptions() {
  if (!mpRootWindow || mpRootWindow->FindChild(GraphicsOptionsWindow::kWindowId)) return;
  mGraphicsOptionsPaused = CurrentMode() == kModeFlight;
  if (mGraphicsOptionsPaused) ++mPauseCount;
  auto* window = new GraphicsOptionsWindow({0, 0, 1, 1}, GraphicsOptionsWindow::kWindowId, mpRootWindow, this, 1);
  window->Initialize();
  window->CenterInRect(*mpRootWindow);
  window->SetSettings({mOptionWords[0], mOptionWords[1], mOptionWords[2], mOptionWords[3],
                       ViewGridSizeToPercent(GetViewGridSize())});
}

// OK stores the four option words, hands the engine its texture switches and sets the
// view depth from the fog.
void CGameApp::CloseGraphicsOptions(GraphicsOptionsWindow& window, int32_t code) {
  if (code == kOkReport) {
    GraphicsSettings settings;
    window.GetSettings(settings);
    mOptionWords[0] = settings.buildingTextures;
    mOptionWords[1] = settings.groundTextures;
    mOptionWords[2] = settings.skyAndClouds;
    mOptionWords[3] = settings.resolutionPolicy;
    SetObjectTextures(mOptionWords[0]);
    SetTerrainTextures(mOptionWords[1]);
    SetViewDepthPercent(settings.fogCloseness);
  }
  window.Close();
  LowerPauseCountFor(mGraphicsOptionsPaused);
}

// The game pauses under the sound options only in flight.
void CGameApp::OpenSoundOptions() {
  if (!mpRootWindow || mpRootWindow->FindChild(SoundOptionsWindow::kWindowId)) return;
  mSoundOptionsPaused = CurrentMode() == kModeFlight;
  if (mSoundOptionsPaused) ++mPauseCount;
  auto* window = new SoundOptionsWindow({0, 0, 1, 1}, SoundOptionsWindow::kWindowId, mpRootWindow, this, 1);
  window->Initialize();
  window->CenterInRect(*mpRootWindow);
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
  LowerPauseCountFor(mSoundOptionsPaused);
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
  if (mPauseCount > 0) --mPauseCount;
}
