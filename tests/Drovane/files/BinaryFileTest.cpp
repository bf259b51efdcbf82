/*
 * Tests BinaryFile, which wraps one file under a stored name, and FileByteSum; each test gets a
 * fresh temporary folder from the fixture. The tests show that a second Open or a SetName on an
 * already open file changes nothing, and that a bad name either leaves the stored name or empties
 * it. They also check that a missing file is made only when Open's last argument is true, that
 * Create refuses a file that exists under another letter case, that GetLength leaves a closed file
 * closed, and that the byte sum is counted over every byte.
 */
#include <gtest/gtest.h>

#include "Drovane/files/BinaryFile.h"
#include "support/TempFolder.h"

namespace {

class BinaryFileTest : public testing::Test {
protected:
  TempFolder folder;
};

TEST_F(BinaryFileTest, OpenOnAnOpenFileKeepsIt) {
  folder.Write("a.bin", "aaaa");
  folder.Write("b.bin", "bb");
  BinaryFile file(folder.Game("a.bin").c_str());
  // Open with a null name uses the name given to the constructor and returns 1 on success.
  ASSERT_EQ(file.Open(nullptr, BinaryFile::kModeRead, BinaryFile::kPermissionReadWrite, false), 1);
  // The second Open still reports 1, yet the file stays a.bin: the name is unchanged and the
  // length is 4, the length of "aaaa" and not of "bb".
  EXPECT_EQ(file.Open(folder.Game("b.bin").c_str(), BinaryFile::kModeRead, 384, false), 1);
  EXPECT_EQ(file.GetName(), folder.Game("a.bin"));
  EXPECT_EQ(file.GetLength(), 4);
  // SetName returns 0 while a file is open and keeps the stored name.
  EXPECT_EQ(file.SetName(folder.Game("b.bin").c_str()), 0);
  EXPECT_EQ(file.GetName(), folder.Game("a.bin"));
}

TEST_F(BinaryFileTest, EmptyOrOverlongNameFailsAndKeepsTheStoredOne) {
  folder.Write("a.bin", "a");
  BinaryFile file(folder.Game("a.bin").c_str());
  EXPECT_EQ(file.Open("", BinaryFile::kModeRead, 384, false), 0);
  std::string overlong = folder.Game(std::string(300, 'x'));
  // A 300-character name fails even when creation is allowed, and no file is left on disk by that
  // name.
  EXPECT_EQ(file.Open(overlong.c_str(), BinaryFile::kModeRead, 384, true), 0);
  EXPECT_EQ(file.GetName(), folder.Game("a.bin"));
  EXPECT_FALSE(file.Exists(overlong.c_str()));
}

TEST_F(BinaryFileTest, OverlongNameSetLeavesNoFileToOpen) {
  folder.Write("a.bin", "a");
  BinaryFile file(folder.Game("a.bin").c_str());
  std::string overlong = folder.Game(std::string(300, 'x'));
  // The overlong name is accepted with 1 but stored as empty, so the following Open with a null
  // name has no file to open and returns 0.
  EXPECT_EQ(file.SetName(overlong.c_str()), 1);
  EXPECT_EQ(file.GetName(), "");
  EXPECT_EQ(file.Open(nullptr, BinaryFile::kModeRead, 384, false), 0);
}

TEST_F(BinaryFileTest, MissingFileIsCreatedOnlyWhenAsked) {
  BinaryFile file(folder.Game("new.bin").c_str());
  // With the last argument false, a missing file is an error and nothing is created.
  EXPECT_EQ(file.Open(nullptr, BinaryFile::kModeReadWrite, 384, false), 0);
  EXPECT_FALSE(folder.Exists("new.bin"));
  EXPECT_EQ(file.Open(nullptr, BinaryFile::kModeReadWrite, 384, true), 1);
  EXPECT_TRUE(folder.Exists("new.bin"));
  EXPECT_EQ(file.Close(), 1);
  // Nothing is open after the first Close, so the second one returns 0.
  EXPECT_EQ(file.Close(), 0);
}

TEST_F(BinaryFileTest, CreateRefusesAnExistingFileAndLeavesItAlone) {
  folder.Write("Old.bin", "keep");
  BinaryFile file;
  // "old.bin" finds "Old.bin" because lookup ignores letter case, so Create refuses with 0 and the
  // content stays "keep".
  EXPECT_EQ(file.Create(folder.Game("old.bin").c_str(), 384), 0);
  EXPECT_EQ(folder.Read("Old.bin"), "keep");
}

TEST_F(BinaryFileTest, LengthOfAClosedFileLeavesItClosed) {
  folder.Write("a.bin", "12345");
  BinaryFile file(folder.Game("a.bin").c_str());
  // GetLength opens the file to measure it, here 5 bytes, and closes it again; a missing file
  // gives -1.
  EXPECT_EQ(file.GetLength(), 5);
  EXPECT_FALSE(file.IsOpen());
  BinaryFile missing(folder.Game("none.bin").c_str());
  EXPECT_EQ(missing.GetLength(), -1);
}

TEST_F(BinaryFileTest, ByteSum) {
  folder.Write("sum.bin", std::string("\x01\x02\xfa", 3));
  // Bytes count as unsigned: 1 + 2 + 250 = 253. A missing file sums to 0.
  EXPECT_EQ(FileByteSum(folder.Game("sum.bin").c_str()), 253u);
  EXPECT_EQ(FileByteSum(folder.Game("none.bin").c_str()), 0u);
  // Here 70000 bytes of 255 must total 17,850,000, so every byte of a file over 64 KiB is counted
  // and the total is not cut short.
  folder.Write("big.bin", std::string(70000, '\xff'));
  EXPECT_EQ(FileByteSum(folder.Game("big.bin").c_str()), 70000u * 255u);
}

}  // namespace
