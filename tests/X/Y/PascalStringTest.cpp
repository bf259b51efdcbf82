/*
 * Tests the Pascal string helpers, with PStr building length-prefixed buffers from text. The cases
 * cover packing names into four-byte codes, case-insensitive comparison, bounded appends, in-place
 * C and Pascal conversion, and byte swapping. Appends and conversions from C text cap the result
 * at 255 characters, the most one length byte can hold.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "X/PeopleTest.h"
#include "X/Y/ByteSwap.h"
#include "X/Y/PascalString.h"

namespace {

struct CodeCase {
  const char* name;
  uint32_t code;
};

class CodeTest : public PeopleTest, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(CodeTest, TakesTheFirstFourCharacters) {
  // The empty name gives 0 with no assert, while a two-character name does assert, so only a
  // nonempty name under four characters is reported.
  EXPECT_EQ(PStrToUInt32(PStr(GetParam().name)), GetParam().code);
  EXPECT_TRUE(mAsserts.empty());
}

// ARCPart gives the same code its first four characters alone would, so characters past the fourth
// are ignored.
INSTANTIATE_TEST_SUITE_P(Names, CodeTest,
                         ::testing::Values(CodeCase{"BODC", 0x424F4443}, CodeCase{"ARCPart", 0x41524350},
                                           CodeCase{"", 0}));

TEST_F(PeopleTest, ShortNamesAreReportedAndStillConverted) {
  PStr name("AB");
  // The missing third and fourth characters leave the low two bytes zero.
  EXPECT_EQ(PStrToUInt32(name), 0x41420000u);
  EXPECT_TRUE(Asserted("now converting to UInt32 only names of four characters or more"));
}

// ComparePStr must return exactly -1, 0 or 1 here, not just a value of the right sign.
struct CompareCase {
  const char* a;
  const char* b;
  int result;
};

class CompareTest : public ::testing::TestWithParam<CompareCase> {};

TEST_P(CompareTest, ComparesIgnoringCase) {
  EXPECT_EQ(ComparePStr(PStr(GetParam().a), PStr(GetParam().b)), GetParam().result);
}

// When one string is a prefix of the other, the longer sorts after. The last pair shows that
// brackets and braces are not folded together the way letters are.
INSTANTIATE_TEST_SUITE_P(Pairs, CompareTest,
                         ::testing::Values(CompareCase{"People.DF", "pEOPLE.df", 0}, CompareCase{"abc", "abd", -1},
                                           CompareCase{"abd", "abc", 1}, CompareCase{"abcd", "abc", 1},
                                           CompareCase{"abc", "abcd", -1}, CompareCase{"", "", 0},
                                           CompareCase{"a[", "A{", -1}));

// Lengths of the starting destination and of the source, the capacity passed to AppendPStr, and
// the destination length expected afterwards.
struct AppendCase {
  size_t destination;
  size_t source;
  uint16_t capacity;
  uint8_t length;
};

class AppendTest : public ::testing::TestWithParam<AppendCase> {};

TEST_P(AppendTest, AppendsWhatFits) {
  const AppendCase& c = GetParam();
  auto destination = std::make_unique<uint8_t[]>(kPStrBufferSize);
  PStr start(std::string(c.destination, 'd'));
  // Copies the whole PStr buffer, length byte included, so the destination starts as a valid
  // Pascal string.
  std::memcpy(destination.get(), start.bytes, kPStrBufferSize);
  AppendPStr(PStr(std::string(c.source, 's')), destination.get(), c.capacity);
  EXPECT_EQ(destination[0], c.length);
  // The expected text is the original d characters followed by however many s characters fitted.
  std::string expected = std::string(c.destination, 'd') + std::string(c.length - c.destination, 's');
  EXPECT_EQ(PStrText(destination.get()), expected);
}

// Capacity counts the length byte: capacity 6 leaves room for 5 characters, so 3 plus 4 stops at
// 5. The result never passes 255 even with capacity 300, and a destination of 10, already over
// capacity 4, is left unchanged.
INSTANTIATE_TEST_SUITE_P(Sizes, AppendTest,
                         ::testing::Values(AppendCase{250, 10, 256, 255}, AppendCase{3, 4, 256, 7},
                                           AppendCase{3, 4, 6, 5}, AppendCase{255, 4, 256, 255},
                                           AppendCase{250, 10, 300, 255}, AppendCase{10, 5, 4, 10}));

TEST(PascalStringTest, AppendCStrCutsItsSourceTo255Characters) {
  auto destination = std::make_unique<uint8_t[]>(kPStrBufferSize);
  destination[0] = 0;
  std::string longText(300, 'x');
  AppendCStr(longText.c_str(), destination.get(), kPStrBufferSize);
  EXPECT_EQ(destination[0], 255);
}

TEST(PascalStringTest, CtoPstrCutsTo255AndPtoCstrTurnsBack) {
  std::string text(300, 'q');
  std::vector<char> buffer(text.begin(), text.end());
  buffer.push_back('\0');
  CtoPstr(buffer.data());
  // The length byte sits at index 0 and the text moves up one place, cut from 300 characters to
  // 255.
  EXPECT_EQ(static_cast<uint8_t>(buffer[0]), 255);
  EXPECT_EQ(buffer[1], 'q');

  char word[] = "People";
  CtoPstr(word);
  EXPECT_EQ(word[0], 6);
  PtoCstr(reinterpret_cast<uint8_t*>(word));
  EXPECT_STREQ(word, "People");
}

TEST(PascalStringTest, CStrToPStrNeverWritesPastItsBuffer) {
  auto name = std::make_unique<uint8_t[]>(kPStrBufferSize);
  std::string longText(300, 'z');
  CStrToPStr(longText.c_str(), name.get());
  EXPECT_EQ(name[0], 255);
  // Index 255 holds the last of the 255 characters copied.
  EXPECT_EQ(name[255], 'z');
  CStrToPStr("abc", name.get());
  EXPECT_EQ(name[0], 3);
  EXPECT_EQ(name[4], 0) << "the terminating zero follows the characters";
}

TEST(ByteSwapTest, SwapsInPlace) {
  uint8_t word[4] = {0x12, 0x34, 0x56, 0x78};
  // SwapU32 reverses all four bytes; SwapU16 then swaps only the first two bytes of the already
  // reversed word.
  SwapU32(word);
  EXPECT_EQ(word[0], 0x78);
  EXPECT_EQ(word[1], 0x56);
  EXPECT_EQ(word[2], 0x34);
  EXPECT_EQ(word[3], 0x12);
  SwapU16(word);
  EXPECT_EQ(word[0], 0x56);
  EXPECT_EQ(word[1], 0x78);
}

}  // namespace
