/*
 * Runs a radio whose stations are the subfolders of the radio data folder, played through one
 * DigitalSound. Initialize builds the station list, applies a default state, then loads any saved
 * state from the prefs file; Shutdown saves that state and unloads the sound. SetState clamps the
 * station index and selects the station, SetPlaying tunes and starts the current station, and
 * Update forwards to it while playing. Ducking counts nested requests and lowers the volume while
 * any request is outstanding.
 */
#include "sound/Radio.h"

#include <algorithm>

#include "Drovane/files/DataPaths.h"
#include "Drovane/files/DirectoryScan.h"
#include "Drovane/text/Languages.h"
#include "Drovane/files/PrefsFile.h"

namespace {

// The folder of a language's spoken items: its name and a backslash; empty when the string
// table has no name for it.
std::string LanguageFolder(int32_t language) {
  std::string folder;
  // When the append fails, the empty result leaves the caller with just its base folder.
  if (!AppendLanguageNameDirectory(folder, language)) folder.clear();
  return folder;
}

}  // namespace

Radio::~Radio() { mSound.Unload(); }

int Radio::Initialize() {
  BuildStations();
  SetState(RadioState{});
  LoadSettings();
  return 1;
}

int Radio::Shutdown() {
  SaveSettings();
  mSound.Unload();
  return 1;
}

void Radio::GetState(RadioState& state) const {
  state = {mVolume, mEnabled, mStationIndex, mDjSetting, mCommercialsSetting, mReserved, mLanguageFallback};
}

// The index is kept inside the list here: the select below finds it current and returns at
// once, so a damaged record would otherwise tune a station past the list.
void Radio::SetState(const RadioState& state) {
  mEnabled = state.enabled;
  mVolume = state.volume;
  // With 5 stations, index 9 becomes 4; with no stations, any index becomes 0.
  mStationIndex = std::clamp(state.stationIndex, 0, std::max(GetStationCount() - 1, 0));
  mDjSetting = state.djSetting;
  mCommercialsSetting = state.commercialsSetting;
  mReserved = state.reserved;
  mLanguageFallback = state.languageFallback;
  SetVolume(mVolume);
  SelectStation(mStationIndex);
}

int Radio::LoadSettings() {
  PrefsFile* prefs = GetPrefsFile();
  if (!prefs) return 1;
  RadioState state;
  // A missing or undecodable record keeps the state Initialize set; the call still reports
  // success.
  if (!DecodeRadioState(prefs->GetData(kRadioStateRecordId), prefs->GetSize(kRadioStateRecordId), state)) return 1;
  // An `enabled` value other than 0 or 1, or a volume below the ducked level, loads as disabled.
  if ((state.enabled != 0 && state.enabled != 1) || state.volume < kRadioDuckedVolume) state.enabled = 0;
  SetState(state);
  return 1;
}

int Radio::SaveSettings() {
  PrefsFile* prefs = GetPrefsFile();
  if (!prefs) return 0;
  RadioState state;
  GetState(state);
  std::array<uint8_t, kRadioStateBytes> bytes = EncodeRadioState(state);
  prefs->SetData(kRadioStateRecordId, bytes.data(), kRadioStateBytes);
  return 1;
}

int Radio::SetPlaying(int32_t on) {
  if (!on) {
    if (!mPlaying) return 1;
    mPlaying = 0;
    mSound.Stop();
    return 1;
  }
  // The station starts only when the radio is not already playing and the index lies inside the
  // list.
  if (mPlaying || static_cast<size_t>(mStationIndex) >= mStations.size()) return 1;
  mPlaying = 1;
  RadioStation& station = mStations[static_cast<size_t>(mStationIndex)];
  station.Tune();
  station.Update();
  ApplyVolume();
  return 1;
}

void Radio::Duck(int32_t on) {
  if (on) {
    // Only the first duck and the last unduck change the volume; an unduck with none outstanding
    // is ignored. So duck, duck, unduck stays ducked.
    if (++mDuckCount == 1) ApplyVolume();
    return;
  }
  if (mDuckCount == 0) return;
  if (--mDuckCount == 0) ApplyVolume();
}

// A ducked sound plays at the ducked volume or the radio volume, whichever is lower, so that
// a volume lowered while ducked is heard at once and kept after the last unduck.
void Radio::ApplyVolume() {
  // If the ducked level were 30, a radio volume of 80 would play at 30 while ducked, and a radio
  // volume of 20 would stay at 20.
  mSound.SetVolume(mDuckCount > 0 ? std::min(mVolume, kRadioDuckedVolume) : mVolume);
}

void Radio::SetSetting(int32_t value, int32_t index) {
  switch (index) {
    case 0: mDjSetting = value; break;
    case 1: mCommercialsSetting = value; break;
    case 2: mLanguageFallback = value; break;
    default: break;
  }
}

int32_t Radio::GetSetting(int32_t index) const {
  switch (index) {
    case 0: return mDjSetting;
    case 1: return mCommercialsSetting;
    case 2: return mLanguageFallback;
    default: return 0;
  }
}

int Radio::SetVolume(int32_t volume) {
  // Clamped to the range 0 to kSoundVolumeMax.
  mVolume = std::clamp(volume, 0, kSoundVolumeMax);
  ApplyVolume();
  return 1;
}

int Radio::SelectStation(int32_t index) {
  // Selecting the current index neither stops nor retunes the station.
  if (index == mStationIndex) return 1;
  if (mSound.IsPlaying()) mSound.Stop();
  // An index past the list is pulled to the last station. With no stations, count minus one is -1,
  // so this fails, as does any negative index.
  index = std::min(index, GetStationCount() - 1);
  if (index < 0) return 0;
  mStationIndex = index;
  mStations[static_cast<size_t>(index)].Tune();
  return 1;
}

int Radio::SelectStationById(int32_t id) {
  for (size_t i = 0; i < mStations.size(); ++i)
    if (mStations[i].GetId() == id) return SelectStation(static_cast<int32_t>(i));
  return 0;
}

int Radio::HasStation(int32_t id) const {
  return std::any_of(mStations.begin(), mStations.end(), [id](const RadioStation& s) { return s.GetId() == id; });
}

int Radio::Update() {
  if (!mPlaying || static_cast<size_t>(mStationIndex) >= mStations.size()) return 0;
  return mStations[static_cast<size_t>(mStationIndex)].Update();
}

int32_t Radio::BuildStations() {
  std::string root;
  gDataPaths.GetPathString(kDataRadio, 0, "", root);
  std::string stationsFolder = root + "stations\\";
  std::vector<std::string> names;
  // Each subfolder is a candidate station.
  DirectoryScan(stationsFolder).FindFilesByKind(names, DirectoryScan::kFolders);
  // The stations the sound may still be playing from go.
  SetPlaying(0);
  mStations.clear();
  for (const std::string& name : names) {
    RadioStation station(this);
    station.mFolder = stationsFolder + name + "\\";
    // A folder without a readable id file is skipped.
    if (!station.LoadIdFile()) continue;
    station.mGroups[kRadioMusic].folder = station.mFolder + "music\\";
    station.mGroups[kRadioDj].folder = SpokenFolder(station.mFolder + "dj\\");
    // Commercials come from one folder under the radio root, shared by every station.
    station.mGroups[kRadioCommercial].folder = SpokenFolder(root + "commercl\\");
    station.mGroups[kRadioJingle].folder = SpokenFolder(station.mFolder + "jingle\\");
    mStations.push_back(std::move(station));
  }
  // If the list shrank, the index goes back to 0.
  if (mStationIndex >= GetStationCount()) mStationIndex = 0;
  return GetStationCount();
}

std::string Radio::SpokenFolder(const std::string& base) const {
  std::string current = base + LanguageFolder(0);
  // Language 0's folder is used when CurrentLanguage() is 1 or the folder holds wave files.
  // Otherwise, language 1's folder is used if the fallback is on, else the bare base folder.
  if (CurrentLanguage() == 1 || HasWaveFiles(current)) return current;
  return mLanguageFallback ? base + LanguageFolder(1) : base;
}

int Radio::IsGenreDirectory(const std::string& name) {
  return std::any_of(kRadioGenreFolders.begin(), kRadioGenreFolders.end(),
                     [&name](const char* genre) { return name == genre; });
}

// Tests the folder with a wildcard for .wav files.
int Radio::HasWaveFiles(const std::string& folder) { return PathExists(folder + "*.wav"); }
