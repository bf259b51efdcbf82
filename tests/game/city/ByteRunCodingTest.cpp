/*
 * Checks that the byte run coding reproduces its input exactly, across run lengths around 127 to
 * 129, long runs, mixed data and empty input, and that repeated bytes are packed into runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/city/ByteRunCoding.h"

namespace {

TEST(ByteRunCoding, EncodedBytesDecodeToThemselves) {
  const std::vector<std::string> inputs = {
      "", "a", "ab", "aaa", std::string(128, 'z'), std::string(129, 'z'), std::string(300, 'q') + "xyz",
      "abcaaabbbbc", std::string(127, 'l') + "m", [] {
        std::string s;
        for (int i = 0; i < 400; ++i) s += static_cast<char>(i * 31);
        return s;
      }()};
  for (const std::string& input : inputs) {
    auto bytes = reinterpret_cast<const uint8_t*>(input.data());
    std::vector<uint8_t> coded = EncodeByteRuns(bytes, input.size());
    // The buffer is filled with 0x55 first, so any byte the decoder does not write shows up; an
    // empty result string means the decode succeeded.
    std::string decoded(input.size(), '\x55');
    EXPECT_EQ(DecodeByteRuns(coded.data(), coded.size(), reinterpret_cast<uint8_t*>(decoded.data()), decoded.size()),
              "");
    EXPECT_EQ(decoded, input);
  }
}

TEST(ByteRunCoding, RepeatsBecomeRuns) {
  std::string input(200, '\0');
  std::vector<uint8_t> coded = EncodeByteRuns(reinterpret_cast<const uint8_t*>(input.data()), input.size());
  // 200 zero bytes code to the four bytes shown.
  EXPECT_EQ(coded, (std::vector<uint8_t>{0xFF, 0, 0xC7, 0}));
}

}  // namespace
