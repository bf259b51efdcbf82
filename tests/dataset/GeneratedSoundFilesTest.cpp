// Checks the sound files of the data set the build generated.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "SpokenSource.h"
#include "dataset/SoundFileSteps.h"
#include "dataset/SoundRecipes.h"
#include "game/heli/tools/Megaphone.h"
#include "platform/files/FileHandle.h"
#include "platform/files/WholeFile.h"
#include "platform/system/Process.h"
#include "sound/SoundEffectFiles.h"
#include "soundfiles/Speech.h"
#include "support/TempFolder.h"

namespace {

// Files in this folder are joined to it by name; the radio's files sit in subfolders below it.
const std::string kSoundFolder = HALVORINE_DATA_SET "/sound";

// A failed read records an EXPECT failure and returns the default Signal instead of stopping the
// test, so callers check the sample count themselves.
Signal Read(const std::string& name) {
  Signal signal;
  std::string error;
  EXPECT_TRUE(ReadMonoWave(kSoundFolder + "/" + name, signal, error)) << error;
  return signal;
}

// The largest absolute difference between neighbouring samples; it is 0 for fewer than two
// samples. For samples 0, 0.2 and -0.1, the steps are 0.2 and 0.3, giving 0.3.
double LargestStep(const Signal& signal) {
  double largest = 0.0;
  for (size_t i = 1; i < signal.samples.size(); ++i)
    largest = std::max(largest, std::fabs(signal.samples[i] - signal.samples[i - 1]));
  return largest;
}

// rfind with position 0 tests only for the prefix, case-sensitively: "xFtHeels.wav" matches,
// "axFt.wav" does not.
bool IsFootstep(const std::string& name) { return name.rfind("xFt", 0) == 0; }

TEST(GeneratedSoundFilesTest, EveryFileIsMonoPcmSmallEnoughToStayInMemory) {
  size_t count = 0;
  // directory_iterator does not recurse, so only the files directly in the folder are counted.
  for (const auto& entry : std::filesystem::directory_iterator(kSoundFolder)) {
    // The radio's stations have a folder of their own under sound/; the effects are the files.
    if (!entry.is_regular_file()) continue;
    std::string name = entry.path().filename().string();
    // Files ending in .new are neither read nor counted.
    if (entry.path().extension() == ".new") continue;
    ++count;
    EXPECT_LT(entry.file_size(), kLargestSoundFile) << name;
    Signal signal = Read(name);
    // Footsteps must be at 11000 Hz and every other file at 22050 Hz.
    EXPECT_EQ(signal.rate, IsFootstep(name) ? 11000u : 22050u) << name;
    EXPECT_GT(signal.samples.size(), 0u) << name;
  }
  // Exactly 122 files must be counted; adding or removing an effect changes this number.
  EXPECT_EQ(count, 122u);
}

TEST(GeneratedSoundFilesTest, EveryFileTheGameNamesIsThere) {
  // Every number from 0 below kSoundEffectCount must have its file, looked up through the game's
  // own name table.
  for (int number = 0; number < kSoundEffectCount; ++number) {
    EXPECT_TRUE(platform::RegularFileExists(platform::ToGamePath(kSoundFolder + "/" + SoundEffectFileName(number))))
        << SoundEffectFileName(number);
  }
  // Files the game opens by name outside that table are checked one by one.
  for (const char* name : {"Menu.wav", "mevac.wav", "xWhoa.wav", "xFtHeels.wav", "gradnot.wav", "button.wav"})
    EXPECT_TRUE(platform::RegularFileExists(platform::ToGamePath(kSoundFolder + "/" + name))) << name;
}

TEST(GeneratedSoundFilesTest, LoopsRepeatWithoutAClick) {
  size_t loops = 0;
  // Only recipes marked as looping are read; the rest are skipped.
  for (size_t i = 0; i < SoundRecipeCount(); ++i) {
    const SoundRecipe& recipe = SoundRecipeAt(i);
    if (!recipe.looping) continue;
    ++loops;
    Signal signal = Read(recipe.file);
    ASSERT_GT(signal.samples.size(), 1u) << recipe.file;
    // When a loop wraps, the last sample is followed by the first. That seam must be no larger
    // than the largest step inside the file: with a front of 0.1 and a back of -0.05, the seam is
    // 0.15.
    double seam = std::fabs(signal.samples.front() - signal.samples.back());
    EXPECT_LE(seam, LargestStep(signal)) << recipe.file;
  }
  // The count pins the number of looping recipes at 16.
  EXPECT_EQ(loops, 16u) << "13 looping effects, their twin 38 aside, and 3 footsteps";
}

// The spoken files are espeak-ng's renderings of their lines in data/sound/speech.txt.
TEST(GeneratedSoundFilesTest, SpokenFilesAreTheirTextsSpoken) {
  // The folder gives System paths for writing and Game paths for reading the same files.
  TempFolder folder;
  for (const char* name : {"D1000.WAV", "xHiThere.wav"}) {
    Signal signal = Read(name);
    EXPECT_GE(signal.Seconds(), 0.3) << name;
    EXPECT_GT(Peak(signal), 0.3) << name;
    std::string error;
    // Each file is rendered again from the source data and compared byte for byte with the file in
    // the data set.
    ASSERT_TRUE(WriteSoundFile(name, HALVORINE_SOURCE_DATA, folder.System(name), error)) << error;
    std::string made, kept;
    ASSERT_TRUE(platform::ReadWholeFile(folder.Game(name), made));
    ASSERT_TRUE(platform::ReadWholeFile(platform::ToGamePath(kSoundFolder + "/" + name), kept));
    EXPECT_EQ(made, kept) << name;
  }
}

// The megaphone's menu plays one file per item, and one file serves two of them: each
// item's file says what the item asks for.
TEST(GeneratedSoundFilesTest, TheMegaphoneSaysWhatItsMenuOffers) {
  const std::vector<SpokenLine> lines = SpokenSourceLines();
  const struct {
    int32_t item;
    const char* words;
  } items[] = {{0, "pull over"}, {1, "clear the area"}, {2, "get to safety"}, {3, "fire"}};
  for (const auto& item : items) {
    const char* file = MegaphoneSoundFile(item.item);
    ASSERT_NE(file, nullptr) << item.item;
    const auto line = std::find_if(lines.begin(), lines.end(),
                                   [&](const SpokenLine& l) { return Folded(l.file) == Folded(file); });
    ASSERT_NE(line, lines.end()) << file;
    // The Folded text of the line must contain the item's phrase, and the phrases are written in
    // lower case.
    EXPECT_NE(Folded(line->text).find(item.words), std::string::npos)
        << "item " << item.item << " plays " << file << ": \"" << line->text << "\"";
  }
}

}  // namespace
