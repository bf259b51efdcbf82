/*
 * Checks the joystick-set record codec both by round trip and by byte layout. EncodeJoystickSet
 * writes a 4-byte count, low byte first, followed by one 32-byte NUL-padded slot per name, and
 * cuts long names to 31 characters so a NUL always ends them. DecodeJoystickSet must rebuild the
 * names from a well-formed buffer. For any damaged buffer it must return false and leave the
 * output vector empty.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Drovane/input/JoystickSetRecord.h"

namespace {

TEST(JoystickSetRecord, NamesComeBackInOrder) {
  // The cases are zero names, one name, a list with a repeated name, and sixteen names, the most
  // that round-trip whole.
  for (const std::vector<std::string>& names :
       {std::vector<std::string>{}, {"Stick"}, {"Wheel", "Stick", "Stick"}, std::vector<std::string>(16, "Pad")}) {
    std::vector<uint8_t> bytes = EncodeJoystickSet(names);
    // Four count bytes plus 32 per name, e.g. three names give 4 + 96 = 100 bytes.
    ASSERT_EQ(bytes.size(), 4 + 32 * names.size());
    // The stale entry shows that decoding replaces the vector's contents rather than appending to
    // them.
    std::vector<std::string> read{"left over"};
    ASSERT_TRUE(DecodeJoystickSet(bytes.data(), static_cast<uint32_t>(bytes.size()), read));
    EXPECT_EQ(read, names);
  }
}

TEST(JoystickSetRecord, LayoutIsACountThen32BytesAName) {
  std::vector<uint8_t> bytes = EncodeJoystickSet({"AB", std::string(40, 'x')});
  // 4 + 2 * 32 = 68: the 40-character name still takes only one 32-byte slot.
  ASSERT_EQ(bytes.size(), 68u);
  EXPECT_EQ((std::vector<uint8_t>(bytes.begin(), bytes.begin() + 7)), (std::vector<uint8_t>{2, 0, 0, 0, 'A', 'B', 0}));
  // The second slot starts at 4 + 32 = 36, so offset 66 holds its 31st character and offset 67 the
  // forced NUL.
  EXPECT_EQ(bytes[36 + 30], 'x');
  EXPECT_EQ(bytes[36 + 31], 0);  // long names are cut to 31 characters
}

TEST(JoystickSetRecord, OnlySixteenNamesAreKept) {
  std::vector<uint8_t> bytes = EncodeJoystickSet(std::vector<std::string>(17, "Pad"));
  std::vector<std::string> read;
  ASSERT_TRUE(DecodeJoystickSet(bytes.data(), static_cast<uint32_t>(bytes.size()), read));
  // Whatever the encoder wrote for seventeen names, the decoder yields exactly sixteen.
  EXPECT_EQ(read.size(), 16u);
}

struct DamagedCase {
  const char* name;
  std::vector<uint8_t> bytes;
};

class DamagedJoystickSetTest : public testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedJoystickSetTest, IsRefused) {
  const std::vector<uint8_t>& bytes = GetParam().bytes;
  std::vector<std::string> read{"left over"};
  EXPECT_FALSE(DecodeJoystickSet(bytes.data(), static_cast<uint32_t>(bytes.size()), read));
  // A refused buffer must also drop the seeded entry.
  EXPECT_TRUE(read.empty());
}

// Writes count into the first byte only and appends exactly one 32-byte slot padded with 'n', so
// an empty name fills its whole slot with no NUL.
std::vector<uint8_t> WithName(uint32_t count, std::vector<uint8_t> name) {
  std::vector<uint8_t> bytes{static_cast<uint8_t>(count), 0, 0, 0};
  name.resize(32, 'n');
  bytes.insert(bytes.end(), name.begin(), name.end());
  return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, DamagedJoystickSetTest,
    testing::Values(DamagedCase{"Empty", {}}, DamagedCase{"ShortCount", {0, 0, 0}},
                    DamagedCase{"CountTooLarge", [] {
                                  // The buffer is exactly as long as seventeen names need, so only
                                  // the count limit can cause the refusal.
                                  std::vector<uint8_t> bytes(4 + 17 * 32, 0);
                                  bytes[0] = 17;
                                  return bytes;
                                }()},
                    DamagedCase{"CountOverflowsTheSize", {0xFF, 0xFF, 0xFF, 0x0F}},
                    DamagedCase{"FewerNamesThanCounted", WithName(2, {'A', 0})},
                    DamagedCase{"BytesBeyondTheNames", [] {
                                  std::vector<uint8_t> bytes = WithName(1, {'A', 0});
                                  // One byte past the last slot is enough to refuse: the size must
                                  // equal 4 + 32 * count exactly.
                                  bytes.push_back(0);
                                  return bytes;
                                }()},
                    DamagedCase{"NameWithoutItsEnd", WithName(1, {})}),
    [](const testing::TestParamInfo<DamagedCase>& info) { return std::string(info.param.name); });

TEST(JoystickSetRecord, NoDataIsNoRecord) {
  std::vector<std::string> read;
  // A null data pointer is refused even though the stated length would cover a count.
  EXPECT_FALSE(DecodeJoystickSet(nullptr, 4, read));
}

}  // namespace
