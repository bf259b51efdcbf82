/*
 * Builds the radio's sound files from sources under data/. Each row of one table names an output,
 * its kind, its source and its voice, and AddRadioSteps makes each row a data-set step with a
 * writer and a checker bound to that row's index. Music is parsed from a note list and rendered,
 * and speech is spoken and resampled. A jingle lays a voice over a quieter rendered sting, and a
 * station's id file holds its own name as text. Every wave passes through SaveWave for its final
 * level and format, while checking reads and parses the same sources without rendering or speaking
 * them.
 */
#include "dataset/RadioSteps.h"

#include <utility>

#include "dataset/NoteList.h"
#include "dataset/NoteListRender.h"
#include "platform/files/WholeFile.h"
#include "platform/system/Process.h"
#include "soundfiles/Loudness.h"
#include "soundfiles/Signal.h"
#include "soundfiles/Speech.h"
#include "soundfiles/WaveWriter.h"

namespace {

// Sample rate of every wave written; music is rendered at it, and speech from the synthesiser is
// resampled to it when its own rate differs.
constexpr uint32_t kRate = 22050;
// A piece of music lasts 20 to 40 s.
constexpr double kShortestMusic = 20.0;
constexpr double kLongestMusic = 40.0;
// A jingle's voice comes in a little after its sting, which plays under it at this gain.
constexpr double kJingleVoiceAt = 0.3;
constexpr double kStingGain = 0.45;

enum class RadioFileKind { kStationName, kMusic, kSpeech, kJingle };

struct Voice {
  const char* name;
  int pitch;
  int wordsPerMinute;
};

constexpr Voice kRockDj{"en-us+m3", 45, 170};
constexpr Voice kJazzDj{"en-gb+m4", 35, 140};
constexpr Voice kRockJingle{"en-us+m7", 40, 150};
constexpr Voice kJazzJingle{"en-gb+f2", 55, 135};
constexpr Voice kAnnouncer{"en-us+f3", 60, 175};

// One file of the radio tree: where it goes, its source under data/ (a note list, a text to
// speak, or the station's name), and for a jingle the note list of the sting under it.
struct RadioFile {
  // Output path under the game's data, also used as the step's name; a station-name entry takes
  // its text from this path.
  const char* file;
  // Relative to the source folder; for a station name it is only a label shown with the step and
  // is never read.
  const char* source;
  RadioFileKind kind;
  Voice voice;
  // Note list rendered under the voice; it is nullptr for every kind but kJingle, and only the
  // jingle paths read it.
  const char* sting;
};

#define ROCK "sound/radio/stations/rockcity/"
#define JAZZ "sound/radio/stations/harbourjazz/"
#define ADS "sound/radio/commercl/English/"

constexpr RadioFile kRadioFiles[] = {
    {ROCK "Rock City.id", "(the station's name)", RadioFileKind::kStationName, {}, nullptr},
    {ROCK "music/steelbridge.wav", "radio/rockcity/steelbridge.notes", RadioFileKind::kMusic, {}, nullptr},
    {ROCK "music/nightdrive.wav", "radio/rockcity/nightdrive.notes", RadioFileKind::kMusic, {}, nullptr},
    {ROCK "music/neonavenue.wav", "radio/rockcity/neonavenue.notes", RadioFileKind::kMusic, {}, nullptr},
    {ROCK "dj/English/evening.wav", "radio/rockcity/dj-evening.txt", RadioFileKind::kSpeech, kRockDj, nullptr},
    {ROCK "dj/English/weather.wav", "radio/rockcity/dj-weather.txt", RadioFileKind::kSpeech, kRockDj, nullptr},
    {ROCK "dj/English/request.wav", "radio/rockcity/dj-request.txt", RadioFileKind::kSpeech, kRockDj, nullptr},
    {ROCK "jingle/English/name.wav", "radio/rockcity/jingle-name.txt", RadioFileKind::kJingle, kRockJingle,
     "radio/rockcity/sting.notes"},
    {ROCK "jingle/English/loud.wav", "radio/rockcity/jingle-loud.txt", RadioFileKind::kJingle, kRockJingle,
     "radio/rockcity/sting.notes"},
    {JAZZ "Harbour Jazz.id", "(the station's name)", RadioFileKind::kStationName, {}, nullptr},
    {JAZZ "music/fogonthepier.wav", "radio/harbourjazz/fogonthepier.notes", RadioFileKind::kMusic, {}, nullptr},
    {JAZZ "music/lanternblues.wav", "radio/harbourjazz/lanternblues.notes", RadioFileKind::kMusic, {}, nullptr},
    {JAZZ "music/tidewaltz.wav", "radio/harbourjazz/tidewaltz.notes", RadioFileKind::kMusic, {}, nullptr},
    {JAZZ "dj/English/welcome.wav", "radio/harbourjazz/dj-welcome.txt", RadioFileKind::kSpeech, kJazzDj, nullptr},
    {JAZZ "dj/English/tide.wav", "radio/harbourjazz/dj-tide.txt", RadioFileKind::kSpeech, kJazzDj, nullptr},
    {JAZZ "dj/English/story.wav", "radio/harbourjazz/dj-story.txt", RadioFileKind::kSpeech, kJazzDj, nullptr},
    {JAZZ "jingle/English/name.wav", "radio/harbourjazz/jingle-name.txt", RadioFileKind::kJingle, kJazzJingle,
     "radio/harbourjazz/sting.notes"},
    {ADS "pellaro.wav", "radio/commercl/pellaro-pizza.txt", RadioFileKind::kSpeech, kAnnouncer, nullptr},
    {ADS "skyline.wav", "radio/commercl/skyline-insurance.txt", RadioFileKind::kSpeech, kAnnouncer, nullptr},
    {ADS "brightwater.wav", "radio/commercl/brightwater-bikes.txt", RadioFileKind::kSpeech, kAnnouncer, nullptr},
};

#undef ROCK
#undef JAZZ
#undef ADS

// Reads a source into text and, on failure, names that source, so every caller's error says which
// file was at fault.
bool ReadSource(const std::string& sourceFolder, const char* source, std::string& text, std::string& error) {
  if (platform::ReadWholeFile(platform::ToGamePath(sourceFolder + "/" + source), text)) return true;
  error = std::string(source) + " cannot be read";
  return false;
}

// Every file of the radio plays at the radio's level, under the game's sounds and voices.
bool SaveWave(Signal signal, const std::string& outputPath, std::string& error) {
  // Levelling happens here, after any mixing, so the level written is that of the finished signal.
  LevelTo(signal, kRadioLevel);
  WaveWriter writer(1, 16, kRate);
  writer.SetSamples16(ToPcm16(signal));
  if (writer.Save(platform::ToGamePath(outputPath))) return true;
  error = "cannot be written";
  return false;
}

bool ReadNoteList(const std::string& sourceFolder, const char* source, NoteList& list, std::string& error) {
  std::string text;
  return ReadSource(sourceFolder, source, text, error) && ParseNoteList(text, list, error);
}

// Parses a music note list and rejects it unless it lasts 20 to 40 s, so the writer and the check
// both enforce the length; exactly 20 or 40 passes.
bool ReadMusic(const std::string& sourceFolder, const RadioFile& entry, NoteList& list, std::string& error) {
  if (!ReadNoteList(sourceFolder, entry.source, list, error)) return false;
  if (list.Seconds() >= kShortestMusic && list.Seconds() <= kLongestMusic) return true;
  error = "lasts " + std::to_string(list.Seconds()) + " s, not 20 to 40 s";
  return false;
}

bool RenderMusic(const std::string& sourceFolder, const char* source, Signal& music, std::string& error) {
  NoteList list;
  if (!ReadNoteList(sourceFolder, source, list, error)) return false;
  music = RenderNoteList(list, kRate);
  return true;
}

// Speaks an entry's text in its voice, brings it to kRate and levels it on its own, leaving it
// ready for mixing or saving.
bool SpeakSource(const std::string& sourceFolder, const RadioFile& entry, Signal& speech, std::string& error) {
  std::string text;
  if (!ReadSource(sourceFolder, entry.source, text, error)) return false;
  SpeechVoice voice{entry.voice.name, entry.voice.pitch, entry.voice.wordsPerMinute, 0};
  if (!Speak(text, voice, speech, error)) return false;
  // Speak may return its own rate; without this, the voice would play at the wrong speed once
  // written at kRate.
  if (speech.rate != kRate) speech = Resample(speech, kRate);
  LevelTo(speech);
  return true;
}

bool WriteMusic(const std::string& sourceFolder, const RadioFile& entry, const std::string& outputPath,
                std::string& error) {
  NoteList list;
  if (!ReadMusic(sourceFolder, entry, list, error)) return false;
  return SaveWave(RenderNoteList(list, kRate), outputPath, error);
}

bool WriteJingle(const std::string& sourceFolder, const RadioFile& entry, const std::string& outputPath,
                 std::string& error) {
  Signal sting, speech;
  if (!RenderMusic(sourceFolder, entry.sting, sting, error) || !SpeakSource(sourceFolder, entry, speech, error))
    return false;
  // The sting is turned down before the mix; the voice keeps the level SpeakSource gave it.
  Scale(sting, kStingGain);
  // The voice is laid over the sting with kJingleVoiceAt as its offset, and the result is held in
  // sting.
  MixInto(sting, speech, kJingleVoiceAt);
  LevelTo(sting);
  return SaveWave(sting, outputPath, error);
}

// The id file's name is the station's name; it holds the name too.
bool WriteStationName(const RadioFile& entry, const std::string& outputPath, std::string& error) {
  // For ".../Rock City.id": after the last slash this gives "Rock City.id", before the last dot
  // "Rock City", and then CRLF is added.
  std::string name = entry.file;
  // With no slash, rfind gives npos, and npos + 1 wraps to 0, which keeps the whole path; with no
  // dot, the next substr likewise keeps the whole name.
  name = name.substr(name.rfind('/') + 1);
  name = name.substr(0, name.rfind('.')) + "\r\n";
  if (platform::SaveWholeFile(platform::ToGamePath(outputPath), name.data(), name.size(),
                              platform::kPermissionReadableByAll))
    return true;
  error = "cannot be written";
  return false;
}

// Dispatches one table entry to its kind's writer; speech entries leave the switch and are spoken
// and saved below.
bool WriteEntry(const RadioFile& entry, const std::string& sourceFolder, const std::string& outputPath,
                std::string& error) {
  switch (entry.kind) {
    case RadioFileKind::kStationName: return WriteStationName(entry, outputPath, error);
    case RadioFileKind::kMusic: return WriteMusic(sourceFolder, entry, outputPath, error);
    case RadioFileKind::kJingle: return WriteJingle(sourceFolder, entry, outputPath, error);
    case RadioFileKind::kSpeech: break;
  }
  Signal speech;
  return SpeakSource(sourceFolder, entry, speech, error) && SaveWave(speech, outputPath, error);
}

// The entry's sources read and parsed, without rendering or speaking them.
bool CheckEntry(const RadioFile& entry, const std::string& sourceFolder, std::string& error) {
  NoteList list;
  std::string text;
  switch (entry.kind) {
    // A station name has nothing to read, so it always passes.
    case RadioFileKind::kStationName: return true;
    case RadioFileKind::kMusic: return ReadMusic(sourceFolder, entry, list, error);
    // A jingle needs its sting's note list to parse and its text to read; as in WriteJingle, the
    // sting's length is not checked.
    case RadioFileKind::kJingle: return ReadNoteList(sourceFolder, entry.sting, list, error) &&
                                        ReadSource(sourceFolder, entry.source, text, error);
    case RadioFileKind::kSpeech: break;
  }
  return ReadSource(sourceFolder, entry.source, text, error);
}

// One writer and one check per file of the table, so that each step knows its entry.
template <size_t I>
bool WriteRadioFile(const std::string& sourceFolder, const std::string& outputPath, std::string& error) {
  return WriteEntry(kRadioFiles[I], sourceFolder, outputPath, error);
}

template <size_t I>
bool CheckRadioFile(const std::string& sourceFolder, std::string& error) {
  return CheckEntry(kRadioFiles[I], sourceFolder, error);
}

// Expands to one push_back per table index, in order, each pairing the entry's path and source
// with WriteRadioFile and CheckRadioFile instantiated for that index.
template <size_t... I>
void AddEach(std::vector<DataSetStep>& steps, std::index_sequence<I...>) {
  (steps.push_back({kRadioFiles[I].file, kRadioFiles[I].source, WriteRadioFile<I>, CheckRadioFile<I>}), ...);
}

}  // namespace

void AddRadioSteps(std::vector<DataSetStep>& steps) {
  AddEach(steps, std::make_index_sequence<std::size(kRadioFiles)>());
}
