/*
 * Builds the data set's sound files and the steps that make them. SoundFileNames gathers the
 * effect table's names and the extra names, dropping repeats that differ only in case.
 * SoundFileSteps gives each name a step whose writer calls WriteCheckedSoundFile. A name with a
 * recipe in code is synthesised; any other is spoken from its line of sound/speech.txt, then
 * treated, trimmed and held to a size limit. A spoken file's check keeps the bytes it made in a
 * map shared by the whole run, so a later write of that file from the same source folder saves
 * those bytes instead of speaking the line again.
 */
#include "dataset/SoundFileSteps.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "dataset/SoundRecipes.h"
#include "dataset/SpeechSource.h"
#include "platform/system/Process.h"
#include "platform/files/WholeFile.h"
#include "sound/SoundEffectFiles.h"
#include "soundfiles/Loudness.h"
#include "soundfiles/Filter.h"
#include "soundfiles/WaveWriter.h"

namespace {

// Relative to the source folder each step is given; it is also each step's listed source until
// SoundFileSteps relabels the recipe-made ones.
constexpr const char* kSpeechSource = "sound/speech.txt";
// The pieces of an announcement follow each other 50 ms apart: the pauses espeak-ng leaves
// around a line would stretch that.
constexpr double kSpeechQuiet = 0.02;
constexpr double kSpeechMargin = 0.02;

// Named by the people's code and the screens, beside the effect table.
constexpr const char* kOtherFiles[] = {
    "xAssert.wav",  "xAahNice.wav", "xAckDie.wav", "xArrest.wav",  "xDunno.wav",   "xGimme.wav",
    "xGrunt.wav",   "xHey.wav",     "xHiThere.wav", "xHoHum.wav",  "xQuery.wav",   "xSad.wav",
    "xSinistr.wav", "xTitter.wav",  "xUGoGirl.wav", "xWhoa.wav",   "xHiCutie.wav", "xFtHeels.wav",
    "xFtBoots.wav", "xFtShoes.wav", "mpolic.wav",   "firealrt.wav", "menu.wav",    "button.wav",
    "gradnot.wav",
};

// Lower-cases through unsigned char, since std::tolower on a negative char value is undefined.
std::string Folded(std::string name) {
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  return name;
}

bool SameIgnoringCase(const std::string& a, const std::string& b) { return Folded(a) == Folded(b); }

// Narrows speech to a dispatcher's radio, or to a megaphone's horn, driven into clipping,
// and levels it to the voices' level.
void Treat(Signal& speech, SpeechTreatment treatment) {
  if (treatment == SpeechTreatment::kRadio) {
    HighPass(speech, 300.0);
    LowPass(speech, 3400.0);
  }
  // Normalise to 1.0 comes before the 2.5x drive: a sample at 0.5 becomes 1.25 and is clamped to
  // 1.0, while one at 0.3 becomes 0.75. The band pass then shapes the clipped result.
  if (treatment == SpeechTreatment::kMegaphone) {
    HighPass(speech, 500.0);
    LowPass(speech, 3000.0);
    Normalise(speech, 1.0);
    for (double& sample : speech.samples) sample = std::clamp(sample * 2.5, -1.0, 1.0);
    BandPass(speech, 1500.0, 0.8);
  }
  // Every treatment, including neither of the two, ends at kVoiceLevel, so the spoken files sit at
  // one level.
  LevelTo(speech, kVoiceLevel);
}

// Reads and parses the whole speech source on every call, then speaks the first line whose file
// equals file exactly, case included. A name with no line is an error only here, after
// MakeSoundFile has found no recipe for it.
bool SpeakFile(const std::string& file, const std::string& sourceFolder, Signal& signal, std::string& error) {
  std::string source;
  if (!platform::ReadWholeFile(platform::ToGamePath(sourceFolder + "/" + kSpeechSource), source)) {
    error = std::string("cannot read ") + kSpeechSource;
    return false;
  }
  std::vector<SpokenLine> lines;
  if (!ParseSpeechSource(source, lines, error)) {
    error = std::string(kSpeechSource) + ", " + error;
    return false;
  }
  auto line = std::find_if(lines.begin(), lines.end(), [&](const SpokenLine& l) { return l.file == file; });
  if (line == lines.end()) {
    error = std::string("no recipe, and no line in ") + kSpeechSource;
    return false;
  }
  if (!Speak(line->text, line->voice, signal, error)) return false;
  Treat(signal, line->treatment);
  // Trimming comes last, so it works on the treated and levelled signal.
  TrimSilence(signal, kSpeechQuiet, kSpeechMargin);
  return true;
}

// The file's bytes, spoken or from its recipe; false when it cannot be made or is too large
// to be kept in memory.
bool MakeSoundFile(const std::string& file, const std::string& sourceFolder, std::vector<uint8_t>& bytes,
                   std::string& error) {
  Signal signal;
  // A recipe wins over a speech line of the same name, and a recipe never reads the source folder.
  const SoundRecipe* recipe = FindSoundRecipe(file);
  if (recipe) {
    signal = recipe->make();
  } else if (!SpeakFile(file, sourceFolder, signal, error)) {
    return false;
  }
  // The file is mono and 16-bit at the signal's own rate, so the footstep recipes built at 11000
  // Hz are written at 11000 Hz.
  WaveWriter writer(1, 16, signal.rate);
  writer.SetSamples16(ToPcm16(signal));
  bytes = writer.Build();
  // The limit is strict: a file of exactly kLargestSoundFile bytes fails.
  if (bytes.size() < kLargestSoundFile) return true;
  error = std::to_string(bytes.size()) + " bytes: a sound file must stay under " +
          std::to_string(kLargestSoundFile) + " bytes to be kept in memory";
  return false;
}

bool SaveSoundFile(const std::vector<uint8_t>& bytes, const std::string& outputPath, std::string& error) {
  if (platform::SaveWholeFile(platform::ToGamePath(outputPath), bytes.data(), bytes.size(),
                              platform::kPermissionReadableByAll))
    return true;
  error = "cannot write it";
  return false;
}

// The spoken files their checks made, by source folder and name: whether a line fits is
// known only once it is spoken, and each line is spoken once a run.
std::map<std::string, std::vector<uint8_t>>& CheckedSpokenFiles() {
  // A function-local static, so every check and write in one run shares a single map;
  // WriteCheckedSoundFile removes each entry it uses.
  static std::map<std::string, std::vector<uint8_t>> files;
  return files;
}

bool CheckSpokenFile(const std::string& file, const std::string& sourceFolder, std::string& error) {
  std::vector<uint8_t> bytes;
  if (!MakeSoundFile(file, sourceFolder, bytes, error)) return false;
  // The key joins the source folder and the name, so checks of one name against two folders keep
  // separate bytes. A second check of the same key replaces the first.
  CheckedSpokenFiles()[sourceFolder + "/" + file] = std::move(bytes);
  return true;
}

bool WriteCheckedSoundFile(const std::string& file, const std::string& sourceFolder, const std::string& outputPath,
                           std::string& error) {
  auto checked = CheckedSpokenFiles().find(sourceFolder + "/" + file);
  // With no earlier check the file is made afresh. This is always the case for recipe-made files,
  // which are given no check.
  if (checked == CheckedSpokenFiles().end()) return WriteSoundFile(file, sourceFolder, outputPath, error);
  // The bytes are moved out and the entry erased, so each cached file is saved once and its memory
  // is freed. A second write of the same file would make it again.
  const std::vector<uint8_t> bytes = std::move(checked->second);
  CheckedSpokenFiles().erase(checked);
  return SaveSoundFile(bytes, outputPath, error);
}

}  // namespace

// Effect numbers below kFirstVoiceEffect come first, then kOtherFiles. A name equal to an earlier
// one ignoring case is dropped, so the first spelling is kept. The scan compares each name with
// all kept names before it.
std::vector<std::string> SoundFileNames() {
  std::vector<std::string> names;
  auto add = [&names](const std::string& name) {
    for (const std::string& known : names)
      if (SameIgnoringCase(known, name)) return;
    names.push_back(name);
  };
  for (int number = 0; number < kFirstVoiceEffect; ++number) add(SoundEffectFileName(number));
  for (const char* name : kOtherFiles) add(name);
  return names;
}

std::vector<DataSetStep> SoundFileSteps() {
  std::vector<DataSetStep> steps;
  for (const std::string& name : SoundFileNames()) {
    DataSetStep step{"sound/" + name, kSpeechSource,
                     [name](const std::string& source, const std::string& output, std::string& error) {
                       return WriteCheckedSoundFile(name, source, output, error);
                     }};
    // Recipe-made files are listed as coming from code and are given no check here; their size
    // test still runs when they are written. Spoken files get a check that speaks the line and
    // caches the bytes.
    if (FindSoundRecipe(name)) {
      step.source = "sound recipes (code)";
    } else {
      step.check = [name](const std::string& source, std::string& error) { return CheckSpokenFile(name, source, error); };
    }
    steps.push_back(std::move(step));
  }
  return steps;
}

// Makes and saves without touching the cache. A failed make writes nothing, and either failure
// leaves its message in error.
bool WriteSoundFile(const std::string& file, const std::string& sourceFolder, const std::string& outputPath,
                    std::string& error) {
  std::vector<uint8_t> bytes;
  return MakeSoundFile(file, sourceFolder, bytes, error) && SaveSoundFile(bytes, outputPath, error);
}
