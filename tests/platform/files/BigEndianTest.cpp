/*
 * Checks the big-endian readers and writers of 16, 24 and 32 bits, and of floats taken as their
 * IEEE 32-bit word. It also checks that a write reads back the same and touches only its own
 * bytes.
 */
#include "platform/files/BigEndian.h"

#include <gtest/gtest.h>

namespace {

TEST(BigEndianTest, ReadsTheMostSignificantByteFirst) {
  const uint8_t bytes[] = {0x12, 0x34, 0x56, 0x78};
  EXPECT_EQ(platform::ReadBE16(bytes), 0x1234);
  EXPECT_EQ(platform::ReadBE24(bytes), 0x123456u);
  EXPECT_EQ(platform::ReadBE32(bytes), 0x12345678u);
  const uint8_t top[] = {0xFF, 0xFE, 0x80, 0x01};
  // Bytes with the top bit set still read as unsigned values.
  EXPECT_EQ(platform::ReadBE16(top), 0xFFFE);
  EXPECT_EQ(platform::ReadBE32(top), 0xFFFE8001u);
}

TEST(BigEndianTest, WritesWhatItReads) {
  uint8_t bytes[4] = {};
  platform::WriteBE32(bytes, 0xA1B2C3D4);
  EXPECT_EQ(bytes[0], 0xA1);
  EXPECT_EQ(bytes[3], 0xD4);
  // The 24-bit write covers bytes 0 to 2, so byte 3 keeps the 0xD4 left by the 32-bit write.
  platform::WriteBE24(bytes, 0x0102FF);
  EXPECT_EQ(platform::ReadBE24(bytes), 0x0102FFu);
  EXPECT_EQ(bytes[3], 0xD4) << "a 24-bit write leaves the fourth byte";
  platform::WriteBE16(bytes, 0xBEEF);
  EXPECT_EQ(platform::ReadBE16(bytes), 0xBEEF);
}

TEST(BigEndianTest, AFloatIsItsWord) {
  // 0x3F800000 is the IEEE bit pattern of 1.0f, and 0xC0200000 that of -2.5f.
  const uint8_t one[] = {0x3F, 0x80, 0x00, 0x00};
  EXPECT_EQ(platform::ReadBEFloat(one), 1.0f);
  uint8_t bytes[4];
  platform::WriteBEFloat(bytes, -2.5f);
  EXPECT_EQ(platform::ReadBE32(bytes), 0xC0200000u);
  EXPECT_EQ(platform::ReadBEFloat(bytes), -2.5f);
}

}  // namespace
