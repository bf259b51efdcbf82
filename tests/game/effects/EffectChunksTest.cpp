/*
 * Saves the world with the effect pools' chunk owners registered and loads it back. Grenades and
 * debris in flight and at rest must return field for field and carry on as before, and a load must
 * replace what the pools held. A chunk damaged in any one field, or a missing chunk, must make the
 * load fail without touching the pools. Damage rewrites the saved file chunk by chunk with one
 * chunk altered, and Snapshot turns each pool's in-use records into rows for comparison.
 */
#include <functional>
#include <string>
#include <vector>

#include "Drovane/files/FourCharCode.h"
#include "Drovane/files/RecordFile.h"
#include "EffectWorld.h"
#include "game/TestRecordCodes.h"
#include "game/city/CellMap.h"
#include "game/effects/EffectChunks.h"
#include "game/world/WorldChunks.h"
#include "platform/files/ByteOrder.h"
#include "support/TempFolder.h"

namespace {

// Grenades and debris in the air and at rest, saved with the world's chunk owners.
class EffectChunks : public EffectWorld {
protected:
  // Clearing before registering leaves only the effect chunk owners in the world's list, so owners
  // from earlier tests take no part in saving or loading.
  void SetUp() override {
    EffectWorld::SetUp();
    ClearWorldChunkOwners();
    RegisterEffectChunkOwners();
  }
  void TearDown() override {
    ClearWorldChunkOwners();
    EffectWorld::TearDown();
  }

  // Two grenades (one at rest) and three pieces: one lying burning, one in the air, one
  // thrown object in the air.
  void StartSome() {
    ClearLaunchLock();
    ASSERT_NE(Start(kEffectTearGas, Above(1), Unit(0, -1, 0), Units(10), 1, 3), nullptr);
    // Ticks until the grenade lands, at most one second's worth of frames.
    for (int i = 0; i < kFramesPerSecond && !Pool(kPoolTearGas).records[0].landed; ++i) Tick();
    ASSERT_EQ(Pool(kPoolTearGas).records[0].landed, 1);
    ClearLaunchLock();
    ASSERT_NE(Start(kEffectTearGas, Above(60), Unit(1, 1, 0), Units(30), 1, -1), nullptr);
    ASSERT_NE(Start(kEffectDebris, Above(2), Unit(1, -1, 0), Units(6), 2, 4), nullptr);
    for (int i = 0; i < kFramesPerSecond && !Pool(kPoolDebris).records[0].landed; ++i) Tick();
    ASSERT_EQ(Pool(kPoolDebris).records[0].landed, 1);
    ASSERT_NE(Start(kEffectDebris, Above(40), Unit(0, 1, 1), Units(70), 3, 8), nullptr);
    ASSERT_NE(Start(kEffectThrown, Above(30), Unit(-1, 1, 0), Units(60), 1, -1), nullptr);
  }
  static EffectPool& Pool(EffectPoolId id) { return GetEffectPool(id); }

  void Save() {
    RecordFile file(folder.Game("world.sav").c_str());
    ASSERT_EQ(file.OpenForWrite(kCreator, kType, 1), 1);
    ASSERT_EQ(WorldSave(file), 1);
    ASSERT_EQ(file.Close(), 1);
  }
  int32_t Load() {
    RecordFile file(folder.Game("world.sav").c_str());
    EXPECT_EQ(file.OpenForRead(), 1);
    // WorldLoad returns 1 on success and 0 when a chunk is refused or missing, as the tests below
    // expect.
    return WorldLoad(&file);
  }
  // Rewrites the saved file with one chunk's bytes changed.
  void Damage(uint32_t tag, const std::function<void(std::vector<uint8_t>&)>& change) {
    // All chunks are read into memory inside this block, so the reading file goes out of scope
    // before the same path is reopened for writing.
    std::vector<std::pair<uint32_t, std::vector<uint8_t>>> chunks;
    {
      RecordFile file(folder.Game("world.sav").c_str());
      ASSERT_EQ(file.OpenForRead(), 1);
      for (int more = file.FirstChunk(); more; more = file.NextChunk()) {
        std::vector<uint8_t> bytes(static_cast<std::size_t>(file.GetChunkDataSize()));
        // An empty chunk is kept in the list but not read.
        if (!bytes.empty()) {
          ASSERT_EQ(file.ReadChunkData(bytes.data(), bytes.size()), 1);
        }
        // The tag is matched per chunk, so each chunk with that tag is altered and all others are
        // copied unchanged.
        if (file.GetChunkTag() == tag) change(bytes);
        chunks.emplace_back(file.GetChunkTag(), bytes);
      }
    }
    RecordFile file(folder.Game("world.sav").c_str());
    ASSERT_EQ(file.OpenForWrite(kCreator, kType, 1), 1);
    for (const auto& [chunkTag, bytes] : chunks) ASSERT_EQ(file.WriteChunk(chunkTag, bytes.data(), bytes.size()), 1);
    ASSERT_EQ(file.Close(), 1);
  }

  // What a pool holds, field by field, for comparing the world before and after.
  static std::vector<std::vector<int64_t>> Snapshot(EffectPoolId id) {
    std::vector<std::vector<int64_t>> rows;
    const EffectPool& pool = GetEffectPool(id);
    for (int32_t slot = 0; slot < pool.size; ++slot) {
      const EffectRecord& r = pool.records[slot];
      // Free slots are skipped, so two snapshots match whenever the in-use records match in slot
      // order.
      if (!(r.typeWord & kEffectInUse)) continue;
      const dyobj& o = *r.object;
      // The first seventeen values follow the chunk's record words, typeWord through missionId.
      // They are followed by the object's radius, its burning flag, and whether the record is
      // listed in a cell.
      rows.push_back({r.typeWord, r.life, r.puffTimer, r.trailPhase, r.speed, r.direction.x, r.direction.y,
                      r.direction.z, o.position.x, o.position.y, o.position.z, r.cellX, r.cellY, r.landed, r.level,
                      r.baseRadius, r.missionId, o.radius, o.flags & kDyobjBurning, Listed(r) ? 1 : 0});
    }
    return rows;
  }

  TempFolder folder;
};

TEST_F(EffectChunks, GrenadesAndDebrisComeBackAsTheyWere) {
  StartSome();
  const auto tearGas = Snapshot(kPoolTearGas);
  const auto debris = Snapshot(kPoolDebris);
  ASSERT_EQ(tearGas.size(), 2u);
  ASSERT_EQ(debris.size(), 3u);
  Save();
  EffectsReset();
  ASSERT_EQ(Load(), 1);
  EXPECT_EQ(Snapshot(kPoolTearGas), tearGas);
  EXPECT_EQ(Snapshot(kPoolDebris), debris);
  EXPECT_EQ(Pool(kPoolTearGas).live, 2);
  EXPECT_EQ(Pool(kPoolDebris).live, 3);
  // No owner is kept: a loaded piece may strike whatever threw it.
  EXPECT_EQ(Pool(kPoolDebris).records[1].owner, nullptr);
  // They go on as they would have: the lying piece smokes out its minute.
  const Fixedpoint left = Pool(kPoolDebris).records[0].life;
  // With life L and step S, the piece is still in use after L/S - 1 ticks and gone two ticks
  // later, so it keeps the remaining life it was saved with.
  Tick(left / FrameStep - 1);
  EXPECT_TRUE(Pool(kPoolDebris).records[0].typeWord & kEffectInUse);
  Tick(2);
  EXPECT_FALSE(Pool(kPoolDebris).records[0].typeWord & kEffectInUse);
  EXPECT_TRUE(assertions.empty()) << assertions.front();
}

TEST_F(EffectChunks, ALoadReplacesWhatTheWorldHeld) {
  // Saved before anything starts, so the file holds empty pools and loading it must clear what
  // StartSome adds.
  Save();  // empty pools
  StartSome();
  ASSERT_EQ(Load(), 1);
  EXPECT_TRUE(Snapshot(kPoolTearGas).empty());
  EXPECT_TRUE(Snapshot(kPoolDebris).empty());
  // Only the smoke the grenades left stands in the cell; puffs are not saved.
  for (const DrawObject* object = TestCell().firstObjects; object; object = object->nextFirst)
    EXPECT_TRUE(object->flags & kDyobjPuff);
  EXPECT_TRUE(assertions.empty()) << assertions.front();
}

// Field offsets (bytes) inside the chunk: a 4-byte count, then 68 bytes per record.
constexpr std::size_t Field(std::size_t record, std::size_t word) { return 4 + record * 68 + word * 4; }

// Each case names the chunk it alters and the change. Word numbers follow Snapshot's row order, 17
// four-byte words per record, so Field(1, 6) is byte 4 + 68 + 24 = 96, the direction's y.
struct DamageCase {
  const char* name;
  uint32_t tag;
  std::function<void(std::vector<uint8_t>&)> change;
};

// Writes the low 32 bits of value little-endian at byte offset at; the buffer must hold at least
// at + 4 bytes.
void Put(std::vector<uint8_t>& bytes, std::size_t at, int64_t value) {
  platform::WriteLE32(bytes.data() + at, static_cast<uint32_t>(value));
}

TEST_F(EffectChunks, ADamagedChunkChangesNothing) {
  const uint32_t tgas = FourCC("TGAS"), dbrs = FourCC("DBRS");
  // Each change must make the whole load return 0 and leave both pools as they were, even the pool
  // whose chunk was untouched. Cut short drops the last byte, and no count empties the chunk.
  const DamageCase cases[] = {
      {"count above the pool", dbrs, [](auto& b) { Put(b, 0, 31); }},
      {"count above the records", dbrs, [](auto& b) { Put(b, 0, 4); }},
      {"count below the records", tgas, [](auto& b) { Put(b, 0, 1); }},
      {"cut short", dbrs, [](auto& b) { b.resize(b.size() - 1); }},
      {"no count", tgas, [](auto& b) { b.clear(); }},
      {"a free record", tgas, [](auto& b) { Put(b, Field(0, 0), kEffectTearGasBit); }},
      {"another pool's kind", dbrs, [](auto& b) { Put(b, Field(1, 0), kEffectMissileBit | 1); }},
      {"two kinds", dbrs, [](auto& b) { Put(b, Field(1, 0), kEffectDebrisBit | kEffectThrownBit | 1); }},
      {"no life", dbrs, [](auto& b) { Put(b, Field(0, 1), 0); }},
      {"a life too long", tgas, [](auto& b) { Put(b, Field(0, 1), 61 * kFixedOne); }},
      {"a puff timer too long", tgas, [](auto& b) { Put(b, Field(0, 2), 2 * kFixedOne); }},
      {"a trail phase of 8", dbrs, [](auto& b) { Put(b, Field(0, 3), 8); }},
      {"a speed below 0", dbrs, [](auto& b) { Put(b, Field(1, 4), -1); }},
      {"a direction beyond 1.0", dbrs, [](auto& b) { Put(b, Field(1, 6), kFixedOne + 1); }},
      {"a position outside its cell", dbrs, [](auto& b) { Put(b, Field(1, 8), 0); }},
      {"cell 256", tgas, [](auto& b) { Put(b, Field(1, 11), 256); }},
      {"a cell below 0", tgas, [](auto& b) { Put(b, Field(1, 12), -1); }},
      {"a landed flag of 2", dbrs, [](auto& b) { Put(b, Field(0, 13), 2); }},
      {"level 16", dbrs, [](auto& b) { Put(b, Field(2, 14), 16); }},
      {"no base radius", dbrs, [](auto& b) { Put(b, Field(2, 15), 0); }},
      {"a huge base radius", dbrs, [](auto& b) { Put(b, Field(2, 15), INT32_MAX); }},
      {"mission -2", tgas, [](auto& b) { Put(b, Field(0, 16), -2); }},
  };
  // Each round saves again before damaging, because Damage overwrote the previous round's file.
  StartSome();
  Save();
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.name);
    Save();
    Damage(c.tag, c.change);
    EffectsReset();
    // A piece started after the reset gives the pools content that a wrongly applied load would
    // change.
    ASSERT_NE(Start(kEffectDebris, Above(50), Unit(0, 1, 0), Units(5), 1, 9), nullptr);
    const auto tearGas = Snapshot(kPoolTearGas);
    const auto debris = Snapshot(kPoolDebris);
    EXPECT_EQ(Load(), 0);
    EXPECT_EQ(Snapshot(kPoolTearGas), tearGas);
    EXPECT_EQ(Snapshot(kPoolDebris), debris);
    // Resetting and starting the same effects again makes every round save the same world.
    EffectsReset();
    StartSome();
  }
  EXPECT_TRUE(assertions.empty()) << assertions.front();
}

TEST_F(EffectChunks, AMissingChunkFailsTheLoad) {
  StartSome();
  // The file gets only the tear gas chunk, so the debris chunk is missing.
  RecordFile file(folder.Game("world.sav").c_str());
  ASSERT_EQ(file.OpenForWrite(kCreator, kType, 1), 1);
  const std::vector<uint8_t> bytes = EncodeEffectChunk(kPoolTearGas);
  ASSERT_EQ(file.WriteChunk(FourCC("TGAS"), bytes.data(), bytes.size()), 1);
  ASSERT_EQ(file.Close(), 1);
  const auto debris = Snapshot(kPoolDebris);
  EXPECT_EQ(Load(), 0);
  EXPECT_EQ(Snapshot(kPoolDebris), debris);
}

}  // namespace
