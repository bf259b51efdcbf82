// The lines of data/sound/speech.txt, which the data set's spoken files are made from.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "dataset/SpeechSource.h"
#include "platform/files/WholeFile.h"
#include "platform/system/Process.h"

// Text with its case left out, as the game matches file names.
inline std::string Folded(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

inline std::vector<SpokenLine> SpokenSourceLines() {
  std::string source, error;
  EXPECT_TRUE(platform::ReadWholeFile(platform::ToGamePath(HALVORINE_SOURCE_DATA "/sound/speech.txt"), source));
  std::vector<SpokenLine> lines;
  EXPECT_TRUE(ParseSpeechSource(source, lines, error)) << error;
  return lines;
}
