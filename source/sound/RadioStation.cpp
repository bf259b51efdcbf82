/*
 * Runs one station of the music radio over its radio's shared sound. Tune reloads each kind's file
 * list from its folder and shuffles it. Update is then stepped repeatedly: it notices when the
 * sound has stopped, times the 4000 ms gap, and walks the schedule until PlayItem streams the next
 * file. HasItems consults the radio's settings, and HasItems, PlayItem and Update all go through
 * mpRadio, so a station needs its radio before these run.
 */
#include "sound/RadioStation.h"

#include <utility>

#include "Drovane/files/DirectoryScan.h"
#include "Drovane/base/SubtractiveRandom.h"
#include "sound/Radio.h"

namespace {

// For each place from the second on, a swap with a place at random at or before it.
template <typename T>
void Shuffle(std::vector<T>& entries) {
  for (size_t i = 1; i < entries.size(); ++i) {
    size_t j = RandomNumber(static_cast<uint32_t>(i + 1));
    std::swap(entries[i], entries[j]);
  }
}

// Percent draws of the schedule.
constexpr int32_t kMusicRunsOnPercent = 75;
constexpr int32_t kDjPercent = 50;
constexpr int32_t kCommercialPercent = 10;

GameRandomSource gRadioOwnRandom;
GameRandomSource* gRadioRandom = &gRadioOwnRandom;

// Passes when the next value's remainder by 100 is below percent; with 50, remainders 0..49 pass.
bool DrawBelow(int32_t percent) { return gRadioRandom->Next() % 100 < percent; }

}  // namespace

void SetRadioRandomSource(GameRandomSource* source) { gRadioRandom = source ? source : &gRadioOwnRandom; }

GameRandomSource& GetRadioRandomSource() { return *gRadioRandom; }

// mSchedule is already filled by its member initializer here, so the station starts from a
// shuffled order.
RadioStation::RadioStation(Radio* radio) : mpRadio(radio) { Shuffle(mSchedule); }

void RadioStation::Tune() {
  LoadFileLists();
  ShuffleAll();
}

void RadioStation::LoadFileLists() {
  for (RadioItemGroup& group : mGroups) {
    group.files.clear();
    // Reset before each scan; ShuffleAll places only groups that have files, so an empty group
    // stays unplaced.
    group.position = RadioItemGroup::kNotPlaced;
    DirectoryScan scan(group.folder);
    scan.SetPattern("*.wav", false);
    scan.FindFilesByKind(group.files, DirectoryScan::kFiles);
  }
}

void RadioStation::ShuffleAll() {
  for (RadioItemGroup& group : mGroups) {
    if (group.files.empty()) continue;
    std::string last = group.files.back();
    ShuffleList(group.files);
    if (group.files.front() == last) std::swap(group.files.front(), group.files.back());
    // PlayItem advances before it plays, so with three files it plays files[1], then files[2],
    // then wraps to files[0].
    group.position = 0;
  }
}

void RadioStation::ShuffleList(std::vector<std::string>& names) { Shuffle(names); }

void RadioStation::ReshuffleSchedule() {
  int32_t last = mSchedule.back();
  Shuffle(mSchedule);
  // Music is let through, so it may open the new order even when it ended the old one.
  if (last != kRadioMusic && mSchedule.front() == last) std::swap(mSchedule.front(), mSchedule.back());
}

int32_t RadioStation::HasItems(int32_t kind) const {
  if (kind < kRadioMusic || kind > kRadioJingle) return 0;
  int32_t count = static_cast<int32_t>(mGroups[static_cast<size_t>(kind)].files.size());
  if (kind == kRadioDj && !mpRadio->GetSetting(0)) return 0;
  if ((kind == kRadioCommercial || kind == kRadioJingle) && !mpRadio->GetSetting(1)) return 0;
  return count;
}

int RadioStation::LoadIdFile() {
  DirectoryScan scan(mFolder);
  scan.SetPattern("*.id*", false);
  std::vector<std::string> names;
  scan.FindFilesByKind(names, DirectoryScan::kFiles);
  if (names.empty()) return 0;
  DirectoryEntry(nullptr, names.front(), DirectoryEntry::kFile).StripExtension(mName);
  return 1;
}

int32_t RadioStation::GetGenreIndex() const {
  std::string parent, name;
  SplitPath(mFolder, parent, name);
  for (size_t i = 0; i < kRadioGenreFolders.size(); ++i)
    if (name.rfind(kRadioGenreFolders[i], 0) == 0) return static_cast<int32_t>(i);
  return -1;
}

int RadioStation::PlayItem(int32_t kind) {
  if (kind < kRadioMusic || kind > kRadioJingle) return 1;
  RadioItemGroup& group = mGroups[static_cast<size_t>(kind)];
  if (group.files.empty()) return 1;
  // kNotPlaced + 1 wraps to 0 in size_t, so a list that was loaded but never shuffled starts at
  // its first file.
  group.position = group.position + 1 < group.files.size() ? group.position + 1 : 0;
  DigitalSound& sound = mpRadio->mSound;
  if (sound.IsPlaying()) sound.Stop();
  sound.SetFile(group.folder + group.files[group.position], kLoadStreamed);
  sound.Play(0, kPlayModeRestart);
  // Re-applies the radio's volume, with any ducking, to the newly set file.
  mpRadio->SetVolume(mpRadio->mVolume);
  return 1;
}

void RadioStation::StartItem(int32_t kind) {
  mInGap = 0;
  PlayItem(kind);
}

bool RadioStation::DrawsItem(int32_t kind) {
  switch (kind) {
    case kRadioMusic: return HasItems(kind) != 0;
    // The draw comes before the item check, so a value is taken from the source even when the kind
    // has no items.
    case kRadioDj: return DrawBelow(kDjPercent) && HasItems(kind);
    case kRadioCommercial:
    case kRadioJingle: return DrawBelow(kCommercialPercent) && HasItems(kind);
    default: return false;
  }
}

int RadioStation::Update() {
  if (!mInGap) {
    if (!mpRadio->mSound.IsPlaying()) {
      mInGap = 1;
      mGapStopwatch.Restart();
    }
    return 1;
  }
  if (mGapStopwatch.Elapsed() < kRadioGapMs) return 1;
  int32_t current = mSchedule[static_cast<size_t>(mSchedulePosition)];
  // A music slot is not moved past while the 75 percent draw passes and music files exist, so
  // music can run on for several items.
  if (current == kRadioMusic && HasItems(kRadioMusic) && DrawBelow(kMusicRunsOnPercent)) {
    StartItem(kRadioMusic);
    return 1;
  }
  if (++mSchedulePosition >= static_cast<int32_t>(mSchedule.size())) {
    ReshuffleSchedule();
    mSchedulePosition = 0;
  }
  int32_t next = mSchedule[static_cast<size_t>(mSchedulePosition)];
  // When nothing is drawn, mInGap stays set and the stopwatch is already past the gap, so the next
  // Update moves straight on to the following slot.
  if (DrawsItem(next)) StartItem(next);
  return 1;
}
