/*
 * Checks the preferences store. Records are kept by id in memory, saved to and loaded from a
 * record file, and listeners are told when a record changes. Saved output is compared byte for
 * byte with an image built from the prefsbytes helpers. Loads of damaged, oversized, missing or
 * non-regular files must each leave no records behind. Fixture tests work in their own temporary
 * folder, and the global accessor is set back to null so later tests find it unset.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <filesystem>

#include "Drovane/files/PrefsFile.h"
#include "Drovane/files/RecordFile.h"
#include "support/PrefsFileBytes.h"
#include "support/TempFolder.h"

namespace {

using namespace prefsbytes;
using LoadResult = PrefsFile::LoadResult;

// Keeps the last id and the size read back from the store during the call, so a test can tell
// whether the record was already stored when the listener ran.
class CountingListener : public PrefsListener {
public:
  void Notify(uint32_t id, PrefsFile* prefs) override {
    lastId = id;
    lastSize = prefs->GetSize(id);
    ++calls;
  }
  uint32_t lastId = 0;
  uint32_t lastSize = 0;
  int calls = 0;
};

class PrefsFileTest : public testing::Test {
protected:
  // The Game form of the path goes to the code under test; OS calls below use the System form of
  // the same name.
  std::string Path() const { return folder.Game("tarvid.cfg"); }
  TempFolder folder;
};

TEST_F(PrefsFileTest, SavedFileIsByteExact) {
  PrefsFile prefs;
  const int32_t volumes[4] = {10000, 5000, 0, 1};
  prefs.SetData(0x4ffffff, volumes, sizeof volumes);
  prefs.SetData(0x6eeeeee, "C:\\", 4);
  ASSERT_TRUE(prefs.Save(Path()));
  // The header is seven words, 28 bytes, and its sixth word is the total length. That length is 28
  // + 49 for the warning chunk + 24 for the volume chunk (8-byte head + 16 bytes) + 12 for the
  // four-byte path chunk, 113 in all.
  std::string expected = "VIFF" + Le(2) + "TRVD" + "PREF" + Le(0x10000) + Le(28 + 49 + 24 + 12) + Le(1) +
                         kWarningChunk + Le(0x4ffffff) + Le(24) + Le(10000) + Le(5000) + Le(0) + Le(1) +
                         Le(0x6eeeeee) + Le(12) + std::string("C:\\", 4);
  EXPECT_EQ(folder.Read("tarvid.cfg"), expected);
}

TEST_F(PrefsFileTest, RecordsRoundTrip) {
  PrefsFile saved;
  saved.SetData(0x5245494F, "radio state 28 bytes long...", 28);
  saved.SetData(0x5EEEEEE, "", 0);
  // Setting an id a second time replaces its data, so only two records remain; the zero-length
  // record still counts as one of them.
  saved.SetData(0x5245494F, "replaced", 8);
  ASSERT_TRUE(saved.Save(Path()));

  PrefsFile loaded;
  ASSERT_EQ(loaded.Load(Path()), LoadResult::kRead);
  ASSERT_EQ(loaded.Records().size(), 2u);
  EXPECT_EQ(loaded.GetSize(0x5245494F), 8u);
  EXPECT_EQ(std::memcmp(loaded.GetData(0x5245494F), "replaced", 8), 0);
  EXPECT_EQ(loaded.GetSize(0x5EEEEEE), 0u);
  // An unknown id gives a null pointer and a size of zero rather than failing.
  EXPECT_EQ(loaded.GetData(0x1234), nullptr);
  EXPECT_EQ(loaded.GetSize(0x1234), 0u);
}

TEST_F(PrefsFileTest, ListenersHearTheirIdOnly) {
  PrefsFile prefs;
  CountingListener volume, radio;
  EXPECT_EQ(prefs.AddListener(0x4ffffff, &volume), 1);
  prefs.AddListener(0x5245494F, &radio);
  prefs.SetData(0x4ffffff, "0123456789abcdef", 16);
  EXPECT_EQ(volume.calls, 1);
  EXPECT_EQ(volume.lastId, 0x4ffffffu);
  EXPECT_EQ(volume.lastSize, 16u);  // the record is stored before the listener hears of it
  EXPECT_EQ(radio.calls, 0);
}

struct PrefsDamage {
  const char* what;
  std::string bytes;
};

class PrefsDamageTest : public testing::TestWithParam<PrefsDamage> {};

TEST_P(PrefsDamageTest, DamagedFileGivesAnEmptyStore) {
  TempFolder folder;
  folder.Write("tarvid.cfg", GetParam().bytes);
  PrefsFile prefs;
  // A record set before a damaged load must be gone afterwards, so a failed load clears the store
  // rather than merging into it.
  prefs.SetData(1, "stale", 5);
  EXPECT_EQ(prefs.Load(folder.Game("tarvid.cfg")), LoadResult::kDamaged);
  EXPECT_TRUE(prefs.Records().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, PrefsDamageTest,
    testing::Values(PrefsDamage{"empty", ""}, PrefsDamage{"cut header", "VIFF" + Le(2)},
                    PrefsDamage{"wrong creator", Header("TUCS", "PREF", 0x10000, 28)},
                    PrefsDamage{"wrong type", Header("TRVD", "TUCS", 0x10000, 28)},
                    PrefsDamage{"wrong version", Header("TRVD", "PREF", 1, 28)},
                    PrefsDamage{"incomplete", Header("TRVD", "PREF", 0x10000, 28) + kWarningChunk},
                    PrefsDamage{"bad chunk", Header("TRVD", "PREF", 0x10000, 28 + 49 + 8) + kWarningChunk +
                                                 Le(7) + Le(3)},
                    PrefsDamage{"record over 64 KB", WithRecord(7, std::string(64 * 1024 + 1, 'r'))},
                    PrefsDamage{"file over 1 MB", WithRecord(7, "x") + std::string(1024 * 1024, 'p')}));

TEST_F(PrefsFileTest, LargestRecordStillReads) {
  folder.Write("tarvid.cfg", WithRecord(7, std::string(64 * 1024, 'r')));
  PrefsFile prefs;
  EXPECT_EQ(prefs.Load(Path()), LoadResult::kRead);
  EXPECT_EQ(prefs.GetSize(7), 64u * 1024);
}

TEST_F(PrefsFileTest, AnythingButARegularFileIsDamaged) {
  folder.MakeFolder("tarvid.cfg");
  PrefsFile prefs;
  EXPECT_EQ(prefs.Load(Path()), LoadResult::kDamaged);
  std::filesystem::remove(folder.System("tarvid.cfg"));
  ASSERT_EQ(mkfifo(folder.System("tarvid.cfg").c_str(), 0600), 0);
  EXPECT_EQ(prefs.Load(Path()), LoadResult::kDamaged);  // and does not wait for a writer
}

TEST_F(PrefsFileTest, MissingFileGivesAnEmptyStore) {
  PrefsFile prefs;
  EXPECT_EQ(prefs.Load(Path()), LoadResult::kMissing);
  EXPECT_TRUE(prefs.Records().empty());
}

TEST_F(PrefsFileTest, FileWithoutWarningKeepsItsFirstRecord) {
  // The header length is 28 + 9: one record chunk, id 42, length 9 (8-byte head + the single byte
  // "x"), and no warning chunk. The first chunk must be kept as a record, not skipped.
  folder.Write("tarvid.cfg", Header("TRVD", "PREF", 0x10000, 28 + 9) + Le(42) + Le(9) + "x");
  PrefsFile prefs;
  ASSERT_EQ(prefs.Load(Path()), LoadResult::kRead);
  EXPECT_EQ(prefs.GetSize(42), 1u);
}

TEST_F(PrefsFileTest, AccessorHoldsTheApplicationsInstance) {
  EXPECT_EQ(GetPrefsFile(), nullptr);
  PrefsFile prefs;
  SetPrefsFile(&prefs);
  EXPECT_EQ(GetPrefsFile(), &prefs);
  // Set back to null so tests that follow see no instance, as the first check of this test
  // expects.
  SetPrefsFile(nullptr);
}

}  // namespace
