/*
 * Covers ResFile lookups by id and by 1-based index, plus the type and resource counts. A loaded
 * resource stays cached and is swizzled only on load; releasing it forces a fresh load. Names and
 * ids come from the map. Handles the map does not own are answered with not-found errors. Two
 * objects on one path share a single ResMap, counted in useCount, and everything is freed when the
 * last one closes. A detached handle belongs to the caller and outlives the file. The tests also
 * cover errors on closed files, a map with no types, and resources of any size.
 */
#include <gtest/gtest.h>

#include <string>

#include "X/File/ResFile.h"
#include "X/ResFileFixture.h"

namespace {

int gFlatSwizzles = 0;
// Adds 10 to every byte, so a single swizzle turns {1, 2, 3, 4} into {11, 12, 13, 14} and a second
// one would show up in the bytes.
void CountingSwizzle(uint8_t* bytes, uint32_t size) {
  ++gFlatSwizzles;
  for (uint32_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(bytes[i] + 10);
}

// Copies a handle's bytes while it is locked, then unlocks it again.
std::vector<uint8_t> HandleBytes(Handle handle) {
  const uint8_t* bytes = HLock(handle);
  std::vector<uint8_t> copy(bytes, bytes + GetHandleSize(handle));
  HUnlock(handle);
  return copy;
}

TEST_F(ResFileTest, FindsResourcesByIdAndIndex) {
  ResFile file;
  ASSERT_EQ(file.Open(SaveSample().c_str()), 0);
  EXPECT_EQ(file.CountTypes(), 2);
  // Type indices start at 1, so index 2 is the second type of the sample.
  EXPECT_EQ(file.GetIndType(2), kStrings);
  EXPECT_EQ(file.CountResources(kBhav), 2);
  EXPECT_EQ(file.CountResources(0x58585858), 0);
  Handle walk = file.GetResource(kBhav, 128, nullptr);
  ASSERT_NE(walk, nullptr);
  EXPECT_EQ(HandleBytes(walk), (std::vector<uint8_t>{1, 2, 3, 4}));
  // Index 2 of kBhav is the resource with id 129, and the lookup by index returns the same cached
  // handle as the lookup by id.
  EXPECT_EQ(file.GetIndResource(kBhav, 2, nullptr), file.GetResource(kBhav, 129, nullptr));
  EXPECT_EQ(HandleBytes(file.GetIndResource(kStrings, 1, nullptr)), (std::vector<uint8_t>{'h', 'e', 'l', 'l', 'o'}));
  EXPECT_EQ(file.GetResType(walk), kBhav);
  EXPECT_EQ(file.GetError(), 0);
  EXPECT_EQ(file.GetResource(kBhav, 130, nullptr), nullptr);
  EXPECT_EQ(file.GetError(), kResNotFound);
}

TEST_F(ResFileTest, IndexOutsideTheTypeFindsNothing) {
  ResFile file;
  ASSERT_EQ(file.Open(SaveSample().c_str()), 0);
  // 0 and -1 fall below the first index, and 3 falls past kBhav's two resources.
  for (int32_t index : {0, 3, -1}) {
    EXPECT_EQ(file.GetIndResource(kBhav, index, nullptr), nullptr) << index;
    EXPECT_EQ(file.GetError(), kResNotFound) << index;
  }
}

TEST_F(ResFileTest, ALoadedResourceIsSwizzledOnce) {
  ResFile file;
  ASSERT_EQ(file.Open(SaveSample().c_str()), 0);
  gFlatSwizzles = 0;
  Handle first = file.GetResource(kBhav, 128, CountingSwizzle);
  Handle second = file.GetResource(kBhav, 128, CountingSwizzle);
  EXPECT_EQ(first, second);
  EXPECT_EQ(gFlatSwizzles, 1);
  EXPECT_EQ(HandleBytes(first), (std::vector<uint8_t>{11, 12, 13, 14}));
  EXPECT_FALSE(HIsLocked(first));

  // After the release the resource is read from the file again. It gets one more swizzle, and its
  // bytes show +10 applied once, not twice.
  file.ReleaseResource(first);
  Handle fresh = file.GetResource(kBhav, 128, CountingSwizzle);
  EXPECT_EQ(gFlatSwizzles, 2) << "a released resource is loaded and swizzled anew";
  EXPECT_EQ(HandleBytes(fresh), (std::vector<uint8_t>{11, 12, 13, 14}));
}

TEST_F(ResFileTest, NamesAndIdsComeFromTheMap) {
  ResFile file;
  ASSERT_EQ(file.Open(SaveSample().c_str()), 0);
  uint8_t name[256];
  // Names come back with a length byte first. A resource without a name gives length 0.
  file.GetResName(file.GetResource(kStrings, 200, nullptr), name);
  EXPECT_EQ(PStrText(name), "Labels");
  Handle nameless = file.GetResource(kBhav, 129, nullptr);
  file.GetResName(nameless, name);
  EXPECT_EQ(name[0], 0);
  int16_t id = 0;
  file.GetResID(nameless, id);
  EXPECT_EQ(id, 129);
}

TEST_F(ResFileTest, AForeignHandleIsNotInTheMap) {
  ResFile file;
  ASSERT_EQ(file.Open(SaveSample().c_str()), 0);
  Handle foreign = NewHandle(4, 0);
  int16_t id = 0;
  file.GetResID(foreign, id);
  // A foreign handle yields id -1, which reads as 65535 through the unsigned cast, and sets
  // kResHandleNotFound.
  EXPECT_EQ(static_cast<uint16_t>(id), 65535);
  EXPECT_EQ(file.GetError(), kResHandleNotFound);
  EXPECT_EQ(file.GetResType(foreign), 0u);
  EXPECT_EQ(file.GetError(), kResHandleNotFound);
  // The name is filled in beforehand, so the test can see the lookup clear it.
  uint8_t name[256] = {3, 'a', 'b', 'c'};
  file.GetResName(foreign, name);
  EXPECT_EQ(name[0], 0);
  // GetResName reports kResNotFound here, while the id and type lookups report kResHandleNotFound.
  EXPECT_EQ(file.GetError(), kResNotFound);
  file.ReleaseResource(foreign);
  EXPECT_EQ(GetHandleSize(foreign), 4u) << "releasing a foreign handle does nothing";
  file.DetachResource(foreign);
  EXPECT_EQ(file.GetError(), kResHandleNotFound);
  DisposeHandle(foreign);
}

TEST_F(ResFileTest, TwoObjectsShareOneMapUntilBothClose) {
  std::string path = SaveSample();
  ResFile first;
  ResFile second;
  ASSERT_EQ(first.Open(path.c_str()), 0);
  ASSERT_EQ(second.Open(path.c_str()), 0);
  // Opening the same path twice shares one map, and its useCount counts both objects.
  ASSERT_EQ(ResMap::Count(), 1);
  EXPECT_EQ(ResMap::First()->useCount, 2);
  size_t handles = LiveHandleCount();
  Handle walk = first.GetResource(kBhav, 128, nullptr);
  EXPECT_EQ(second.GetResource(kBhav, 128, nullptr), walk) << "one map, one copy";

  // Closing `first` only lowers useCount. Both the map and the handles it loaded stay usable
  // through `second`.
  EXPECT_EQ(first.Close(), 0);
  EXPECT_EQ(ResMap::First()->useCount, 1);
  EXPECT_EQ(HandleBytes(second.GetResource(kStrings, 200, nullptr)).size(), 5u);
  EXPECT_EQ(HandleBytes(walk).size(), 4u);
  EXPECT_EQ(second.Close(), 0);
  EXPECT_EQ(ResMap::Count(), 0);
  // `handles` was counted with the map already open. Closing the last sharer frees the map and
  // both loaded resources, which leaves one handle fewer than that count.
  EXPECT_EQ(LiveHandleCount(), handles - 1) << "the map and every loaded resource are freed";
}

TEST_F(ResFileTest, ADetachedHandleOutlivesItsFile) {
  ResFile file;
  ASSERT_EQ(file.Open(SaveSample().c_str()), 0);
  Handle walk = file.GetResource(kBhav, 128, nullptr);
  // Detaching takes the handle out of the map. A later lookup loads a new copy, and Close leaves
  // this one for the caller to dispose.
  file.DetachResource(walk);
  EXPECT_EQ(file.GetError(), 0);
  EXPECT_NE(file.GetResource(kBhav, 128, nullptr), walk) << "a later look-up loads a fresh copy";
  file.Close();
  EXPECT_EQ(HandleBytes(walk), (std::vector<uint8_t>{1, 2, 3, 4}));
  DisposeHandle(walk);
  EXPECT_TRUE(mAsserts.empty());
}

TEST_F(ResFileTest, AClosedFileAnswersNotOpen) {
  ResFile file;
  EXPECT_EQ(file.GetResource(kBhav, 128, nullptr), nullptr);
  EXPECT_EQ(file.GetError(), kFileNotOpen);
  EXPECT_EQ(file.CountResources(kBhav), 0);
  EXPECT_EQ(file.GetError(), kFileNotOpen);
  EXPECT_EQ(file.Open(mFolder.Game("Missing.df").c_str()), kFileIoError);
  EXPECT_EQ(file.GetError(), kFileIoError);
  EXPECT_EQ(file.Open(SaveSample().c_str()), 0);
  EXPECT_EQ(file.Close(), 0);
  // A 300-character path fails like a missing file, with kFileIoError.
  EXPECT_EQ(file.Open(std::string(300, 'p').c_str()), kFileIoError);
  EXPECT_EQ(file.GetError(), kFileIoError);
}

TEST_F(ResFileTest, AMapOfNoTypesOpensEmpty) {
  std::vector<uint8_t> bytes = SampleWriter().Build();
  FileLayout layout(bytes);
  // A type-count word of 0xFFFF opens as a map with no types, and no assertion is raised.
  platform::WriteBE16(bytes.data() + layout.typeCountAt, 0xFFFF);
  ResFile file;
  ASSERT_EQ(file.Open(Save(bytes).c_str()), 0);
  EXPECT_EQ(file.CountTypes(), 0);
  EXPECT_EQ(file.GetIndType(1), 0u);
  EXPECT_EQ(file.CountResources(kBhav), 0);
  EXPECT_TRUE(mAsserts.empty());
}

TEST_F(ResFileTest, TheWriterMakesNoFileWithoutResources) {
  // The header rules leave no room for an empty data section.
  EXPECT_TRUE(PeopleFileWriter().Build().empty());
}

TEST_F(ResFileTest, ResourcesKeepTheirBytesWhateverTheirSize) {
  PeopleFileWriter writer;
  // 70000 bytes and the `i * 7` pattern make any cut or shift of a large resource show in the
  // comparison.
  std::vector<uint8_t> big(70000);
  for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<uint8_t>(i * 7);
  writer.AddResource("BHAV", -5, "Big", big);
  writer.AddResource("BHAV", 6, "Empty", {});
  ResFile file;
  ASSERT_EQ(file.Open(Save(writer.Build()).c_str()), 0);
  EXPECT_EQ(HandleBytes(file.GetResource(kBhav, -5, nullptr)), big);
  Handle empty = file.GetResource(kBhav, 6, nullptr);
  ASSERT_NE(empty, nullptr);
  // An empty resource still yields a handle, of size 0.
  EXPECT_EQ(GetHandleSize(empty), 0u);
}

}  // namespace
