// The option windows over the game: each opener pauses the game and fills its window; each
// closer applies what OK asks and lowers the pause count only if its opener raised it.
#include <array>

#include "Drovane/toolkit/ContainerWindow.h"
#include "game/career/GameState.h"
#include "screens/CitySettingsWindow.h"
#include "screens/KeyboardListWindow.h"
#include "screens/MusicSwitches.h"
#include "screens/SoundOptionsWindow.h"
#include "sound/Radio.h"
#include "sound/SoundEffects.h"
#include "shell/GameApp.h"

namespace {

constexpr int32_t kOkReport = 1001;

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

void CGameApp::LowerPauseCountFor(bool& raised) {
  if (!raised) return;
  raised = false;
  if (mPauseCount > 0) --mPauseCount;
}
