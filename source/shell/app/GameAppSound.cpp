// The application's sound steps: the device and the effects at preparation, the volume
// record of the preferences, and the queues at the end.
#include <algorithm>
#include <array>

#include "Drovane/files/DataPaths.h"
#include "Drovane/text/LanguageStrings.h"
#include "Drovane/app/MainWindow.h"
#include "StringIds.h"
#include "platform/files/ByteOrder.h"
#include "platform/window/MessageBox.h"
#include "screens/dialogs/ControlClickSound.h"
#include "shell/app/GameApp.h"
#include "shell/app/GameAppDisplay.h"
#include "shell/app/GameAppSettings.h"
#include "sound/SoundEffectVolumeListener.h"
#include "sound/SoundBank.h"
#include "sound/SoundEffects.h"
#include "sound/SoundQueue.h"
#include "sound/SoundSystem.h"

namespace {

// The highest stored volume, and the default for every entry of the record.
constexpr int32_t kFullVolume = 10000;
constexpr const char* kClickSoundFile = "button.wav";

using VolumeRecord = std::array<int32_t, kEffectVolumeRecordSize / 4>;

// A damaged file can hold a record of another size, or values past the range.
VolumeRecord ReadVolumeRecord(const PrefsFile& prefs) {
  // Every entry starts at full volume. A missing record, or one that is not exactly
  // kEffectVolumeRecordSize bytes, yields an all-full record.
  VolumeRecord volumes;
  volumes.fill(kFullVolume);
  const auto* bytes = static_cast<const uint8_t*>(prefs.GetData(kEffectVolumeRecordId));
  if (!bytes || prefs.GetSize(kEffectVolumeRecordId) != kEffectVolumeRecordSize) return volumes;
  for (size_t i = 0; i < volumes.size(); ++i)
    volumes[i] = std::clamp(platform::ReadLE32Signed(bytes + 4 * i), 0, kFullVolume);
  return volumes;
}

}  // namespace

void CGameApp::PrepareSound() {
  // The flag is set before any step can fail, so ReleaseSound still tears down after a failed
  // device start. A failure only shows a box, and preparation goes on.
  mSoundPrepared = true;
  if (!InitSoundEffects(Display().mpMainWindow->mWindow))
    platform::ShowMessageBox(LocalizedString(kStringSoundFailed), kGameTitle, platform::MB_OK);
  LoadEffectVolume();
  gSoundEffectVolumeListener.Register();
  LoadSoundEffects();
  gSoundQueues[0].Start();
  gSoundQueues[1].Start();
  GiveClickSoundsTheirFile();
}

void CGameApp::GiveClickSoundsTheirFile() {
  std::string path;
  if (!gDataPaths.GetPathString(kDataSound, 0, kClickSoundFile, path)) return;
  for (ControlClickSound* click : {&gPushButtonClick, &gRadioButtonClick, &gCheckBoxClick})
    click->mSound.SetFile(path, kLoadInMemory);
}

void CGameApp::StopSoundQueues() {
  gSoundQueues[0].Stop(1);
  gSoundQueues[1].Stop(1);
}

void CGameApp::ReleaseSound() {
  // Teardown runs once per PrepareSound; a second call does nothing.
  if (!mSoundPrepared) return;
  mSoundPrepared = false;
  // Sounds go before the device they play on.
  gSoundBank.DeleteAll();
  gSoundSystem.Release();
}

void CGameApp::LoadEffectVolume() { SetMasterEffectVolume(StoredEffectVolume()); }

// Entry 0 of the record is the effect volume.
int32_t CGameApp::StoredEffectVolume() const { return ReadVolumeRecord(Settings().mPrefs)[0]; }

void CGameApp::SetEffectVolume(int32_t volume) {
  // This is a read, change and write. The other entries are written back as read, after the
  // clamping in ReadVolumeRecord, and the whole record is stored again at its full size.
  VolumeRecord volumes = ReadVolumeRecord(Settings().mPrefs);
  volumes[0] = std::clamp(volume, 0, kFullVolume);
  uint8_t bytes[kEffectVolumeRecordSize];
  for (size_t i = 0; i < volumes.size(); ++i) platform::WriteLE32(bytes + 4 * i, static_cast<uint32_t>(volumes[i]));
  Settings().mPrefs.SetData(kEffectVolumeRecordId, bytes, sizeof bytes);
}
