/*
 * Damages one field of the sample resource file at a time and checks how ResFile reacts. Each
 * damaged open must fail with the expected error code and an assertion naming the broken rule. It
 * must also leave the object closed and nameless, with no shared ResMap left behind. A second
 * group corrupts the length word of one resource. It checks that only that lookup fails, that no
 * handle is kept and that the other resources stay readable. Two single tests cover the report of
 * a huge length and a resource made of the file's last bytes.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "X/File/ResFile.h"
#include "X/ResFileFixture.h"

namespace {

using Bytes = std::vector<uint8_t>;

// `what` labels the case and becomes the test name. `damage` edits the built bytes. `rule` is the
// assertion text expected. `code` is the error that Open and GetError must both give.
struct DamageCase {
  const char* what;
  std::function<void(Bytes&, const FileLayout&)> damage;
  const char* rule;
  int16_t code;
};

// Writes a 32-bit word big-endian into the byte buffer at `at`. `at` must lie inside the buffer,
// since `data()` is written unchecked.
void Put32(Bytes& bytes, uint32_t at, uint32_t value) { platform::WriteBE32(bytes.data() + at, value); }
void Put16(Bytes& bytes, uint32_t at, uint16_t value) { platform::WriteBE16(bytes.data() + at, value); }
void Put24(Bytes& bytes, uint32_t at, uint32_t value) { platform::WriteBE24(bytes.data() + at, value); }

class DamagedOpenTest : public ResFileTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedOpenTest, TheOpenFailsNamingTheRule) {
  const DamageCase& c = GetParam();
  Bytes bytes = SampleWriter().Build();
  FileLayout layout(bytes);
  // The layout is taken from the undamaged bytes, so the type and reference offsets the lambdas
  // use still point at the intended fields.
  c.damage(bytes, layout);
  ResFile file;
  EXPECT_EQ(file.Open(Save(bytes).c_str()), c.code);
  EXPECT_EQ(file.GetError(), c.code);
  EXPECT_FALSE(file.IsOpen());
  EXPECT_EQ(file.Name()[0], 0);
  EXPECT_TRUE(Asserted(c.rule)) << (mAsserts.empty() ? "no assertion" : mAsserts.front());
  // A failed open must release any map it began to share, so no ResMap remains.
  EXPECT_EQ(ResMap::Count(), 0);
}

// The header cases write the words at byte 0 (data offset), 4 (map offset) and 12 (map length).
// The other cases reach into the map through the offsets FileLayout found. Both a zero and an
// oversized map length fall under one rule, as do the three misplaced reference lists.
const DamageCase kDamagedOpens[] = {
    {"header cut", [](Bytes& b, const FileLayout&) { b.resize(10); }, "resource file header cut short",
     kFileShortRead},
    {"data offset 255", [](Bytes& b, const FileLayout&) { Put32(b, 0, 255); }, "unheard of resource offset",
     kFileIoError},
    {"map offset at the data", [](Bytes& b, const FileLayout&) { Put32(b, 4, 256); }, "file too big", kFileIoError},
    {"map offset at the limit", [](Bytes& b, const FileLayout&) { Put32(b, 4, 0x600000); }, "file too big",
     kFileIoError},
    {"map length 0", [](Bytes& b, const FileLayout&) { Put32(b, 12, 0); }, "map size too large", kFileIoError},
    {"map length at the limit", [](Bytes& b, const FileLayout&) { Put32(b, 12, 0x600000); }, "map size too large",
     kFileIoError},
    {"map length 29", [](Bytes& b, const FileLayout&) { Put32(b, 12, 29); }, "map too small for its header",
     kFileIoError},
    {"map past the end", [](Bytes& b, const FileLayout&) { b.pop_back(); }, "map past the end of the file",
     kFileIoError},
    {"type count too large", [](Bytes& b, const FileLayout& l) { Put16(b, l.typeCountAt, 40); },
     "type list past the end of the map", kFileIoError},
    {"reference count too large", [](Bytes& b, const FileLayout& l) { Put16(b, l.TypeAt(1) + 4, 30); },
     "reference lists past the end of the map", kFileIoError},
    {"reference list inside the type list", [](Bytes& b, const FileLayout& l) { Put16(b, l.TypeAt(0) + 6, 2); },
     "reference list outside the reference area", kFileIoError},
    {"reference list between entries", [](Bytes& b, const FileLayout& l) { Put16(b, l.TypeAt(1) + 6, 2 + 16 + 14); },
     "reference list outside the reference area", kFileIoError},
    {"reference list past the last entry",
     [](Bytes& b, const FileLayout& l) { Put16(b, l.TypeAt(1) + 6, 2 + 16 + 12 * 3); },
     "reference list outside the reference area", kFileIoError},
    {"name offset past the names", [](Bytes& b, const FileLayout& l) { Put16(b, l.ReferenceAt(0) + 2, 500); },
     "name past the end of the map", kFileIoError},
    {"name offset -2", [](Bytes& b, const FileLayout& l) { Put16(b, l.ReferenceAt(0) + 2, 0xFFFE); },
     "bad name offset", kFileIoError},
    {"name longer than the names", [](Bytes& b, const FileLayout& l) { b[l.ReferenceAt(3) + 5] = 200; },
     "name past the end of the map", kFileIoError},
    {"data offset past the file", [](Bytes& b, const FileLayout& l) { Put24(b, l.ReferenceAt(1) + 5, 0xFFFFF0); },
     "resource data offset past the end of the file", kFileIoError},
};

// gtest allows only letters, digits and underscores in parameter names. The generator keeps the
// alphanumerics of `what`, so "map length 29" becomes "maplength29".
INSTANTIATE_TEST_SUITE_P(Rules, DamagedOpenTest, ::testing::ValuesIn(kDamagedOpens),
                         [](const ::testing::TestParamInfo<DamageCase>& info) {
                           std::string name;
                           for (const char* c = info.param.what; *c; ++c)
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           return name;
                         });

// The length word of the first resource ("Walk", 4 bytes) lies at 256.
struct LengthCase {
  const char* what;
  uint32_t length;
  const char* rule;
  int32_t code;
};

class DamagedLengthTest : public ResFileTest, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(DamagedLengthTest, TheLookUpFailsAndKeepsNoHandle) {
  const LengthCase& c = GetParam();
  Bytes bytes = SampleWriter().Build();
  // Overwrites the length word in front of the first resource's data. The map is left intact, so
  // Open still succeeds.
  Put32(bytes, kResDataOffset, c.length);
  ResFile file;
  ASSERT_EQ(file.Open(Save(bytes).c_str()), 0);
  size_t handles = LiveHandleCount();
  // The swizzle lambda fails the test if it is called, because a refused resource must never reach
  // swizzling.
  EXPECT_EQ(file.GetResource(kBhav, 128, [](uint8_t*, uint32_t) { FAIL() << "nothing to swizzle"; }), nullptr);
  EXPECT_EQ(file.GetError(), c.code);
  EXPECT_TRUE(Asserted(c.rule));
  // The live-handle count is unchanged, so any handle made for the refused read was freed.
  EXPECT_EQ(LiveHandleCount(), handles);
  EXPECT_NE(file.GetResource(kStrings, 200, nullptr), nullptr) << "the other resources stay readable";
}

// Read as a signed value, 0xFFFFFFFC is -4 and breaks the size rule with an I/O error. A length of
// 4000 or 0x7FFFFFFF runs past the end of the file and gives a short read instead.
INSTANTIATE_TEST_SUITE_P(
    Lengths, DamagedLengthTest,
    ::testing::Values(LengthCase{"negative", 0xFFFFFFFC, "bad size in res. map", kFileIoError},
                      LengthCase{"past the file", 4000, "resource past the end of the file", kFileShortRead},
                      LengthCase{"huge", 0x7FFFFFFF, "resource past the end of the file", kFileShortRead}));

TEST_F(ResFileTest, AHugeLengthIsReportedBeforeItIsRefused) {
  Bytes bytes = SampleWriter().Build();
  // 8000000 is more than the sample file holds. The lookup still fails, but only after the size is
  // reported.
  Put32(bytes, kResDataOffset, 8000000);
  ResFile file;
  ASSERT_EQ(file.Open(Save(bytes).c_str()), 0);
  EXPECT_EQ(file.GetResource(kBhav, 128, nullptr), nullptr);
  EXPECT_TRUE(Asserted("reading a resource of 8 megs--just letting you know"));
}

TEST_F(ResFileTest, AResourceOfTheLastBytesOfTheFileLoads) {
  // The data offset of the last resource moved to the map's last 9 bytes: length 5 and five
  // bytes that end the file.
  Bytes bytes = SampleWriter().Build();
  FileLayout layout(bytes);
  // The 9 bytes are a 4-byte length word followed by 5 data bytes, ending exactly at the end of
  // the file.
  uint32_t at = static_cast<uint32_t>(bytes.size()) - 9;
  Put32(bytes, at, 5);
  // The reference's 24-bit data offset, 5 bytes into the reference, counts from kResDataOffset.
  // The new offset is therefore `at` minus that base.
  Put24(bytes, layout.ReferenceAt(2) + 5, at - kResDataOffset);
  ResFile file;
  ASSERT_EQ(file.Open(Save(bytes).c_str()), 0);
  Handle handle = file.GetResource(kStrings, 200, nullptr);
  ASSERT_NE(handle, nullptr);
  // The handle holds exactly the 5 bytes, so a resource ending at the last byte is not judged past
  // the end.
  EXPECT_EQ(GetHandleSize(handle), 5u);
}

}  // namespace
