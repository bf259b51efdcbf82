/*
 * Checks how the application drives sound effects. Leaving flight stops the playing effects, and
 * other modes leave them alone. The effect-volume record in the preferences sets the master volume
 * on load and is rewritten when the volume is set. Each of two games in a row gets its own sound
 * device. The fixture loads one in-memory wave, 22050 samples of value 4000, as effect 3, and
 * TearDown puts the shared master volume back to 10000.
 */
#include <gtest/gtest.h>

#include "Drovane/files/PrefsFile.h"
#include "PreparedGameFixture.h"
#include "SilentGameSound.h"
#include "platform/files/ByteOrder.h"
#include "shell/app/GameApp.h"
#include "shell/app/GameAppModes.h"
#include "shell/app/GameAppSettings.h"
#include "sound/DigitalSound.h"
#include "sound/SoundEffectVolumeListener.h"
#include "sound/SoundEffects.h"
#include "sound/SoundFixture.h"
#include "sound/SoundListener.h"
#include "sound/SoundSystem.h"

namespace {

class GameAppSoundTest : public SoundFixture {
protected:
  void SetUp() override {
    SoundFixture::SetUp();
    app = std::make_unique<CGameApp>();
    ASSERT_NE(InitSoundEffects(kTestWindow), 0);
    WaveWriter writer(1, 16, 22050);
    writer.SetSamples16(std::vector<int16_t>(22050, 4000));
    gSoundBank.LoadFileSound(Save("effect.wav", writer), kEffect, kLoadInMemory);
  }
  void TearDown() override {
    app.reset();
    // The master effect volume is global, so it is restored before the next test.
    SetMasterEffectVolume(10000);
    SoundFixture::TearDown();
  }

  void StoreRecord(const std::vector<uint8_t>& bytes) {
    app->Settings().mPrefs.SetData(kEffectVolumeRecordId, bytes.data(), static_cast<uint32_t>(bytes.size()));
  }

  // Reads the record as little-endian signed 32-bit values, 4 bytes each; a null record gives an
  // empty list and a partial trailing value is skipped.
  std::vector<int32_t> Record() {
    std::vector<int32_t> values;
    const auto* bytes = static_cast<const uint8_t*>(app->Settings().mPrefs.GetData(kEffectVolumeRecordId));
    for (uint32_t i = 0; bytes && i + 4 <= app->Settings().mPrefs.GetSize(kEffectVolumeRecordId); i += 4)
      values.push_back(platform::ReadLE32Signed(bytes + i));
    return values;
  }

  static constexpr int kEffect = 3;
  std::unique_ptr<CGameApp> app;
};

TEST_F(GameAppSoundTest, LeavingFlightStopsTheEffectsAndOtherModesDoNot) {
  // At the listener, wherever an earlier flight left the camera.
  ASSERT_EQ(PlaySoundEffectAt(kEffect, FrameCameraPosition(), kEffectLoop), 1);
  app->Modes().mModeStack.push_back(kModeQuit);
  EXPECT_EQ(app->LeaveMode(kModeQuit), 1);
  EXPECT_EQ(IsSoundEffectPlaying(kEffect), 1);
  app->Modes().mModeStack.push_back(kModeFlight);
  EXPECT_EQ(app->LeaveMode(kModeFlight), 1);
  EXPECT_EQ(IsSoundEffectPlaying(kEffect), 0);
}

// The master is set to 1234 before each load, so every case must overwrite it. Bytes B8 0B decode
// to 184 + 11*256 = 3000. An absent or 4-byte record gives 10000, 50000 gives 10000 and -1 gives
// 0.
TEST_F(GameAppSoundTest, TheVolumeRecordIsTakenOnlyWhole) {
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    int32_t master;
  } cases[] = {
      {"none", {}, 10000},
      {"whole", {0xB8, 0x0B, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0}, 3000},
      {"short", {0xB8, 0x0B, 0, 0}, 10000},
      {"past full", {0x50, 0xC3, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0}, 10000},
      {"negative", {0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0}, 0},
  };
  for (const Case& c : cases) {
    app->Settings().mPrefs.Clear();
    if (!c.bytes.empty()) StoreRecord(c.bytes);
    SetMasterEffectVolume(1234);
    app->LoadEffectVolume();
    EXPECT_EQ(MasterEffectVolume(), c.master) << c.name;
  }
}

TEST_F(GameAppSoundTest, SettingTheVolumeStoresTheRecordAndTellsTheEffects) {
  ASSERT_EQ(gSoundEffectVolumeListener.Register(), 1);
  app->SetEffectVolume(2500);
  // The record holds four volumes; the master comes first and the other three default to 10000.
  EXPECT_EQ(Record(), (std::vector<int32_t>{2500, 10000, 10000, 10000}));
  EXPECT_EQ(MasterEffectVolume(), 2500);
  StoreRecord({0, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0});
  // 20000 is stored and applied as 10000, while the other three values from the stored record stay
  // as they were.
  app->SetEffectVolume(20000);
  EXPECT_EQ(Record(), (std::vector<int32_t>{10000, 1, 2, 3})) << "the other volumes as they were";
  EXPECT_EQ(MasterEffectVolume(), 10000);
}

// Two games one after the other in the process, on the silent output: each makes its own
// sound device, as the one before gave its device back at its end.
class GameAfterGameSoundTest : public PreparedGameFixture {
protected:
  SilentGameSound sound;
};

TEST_F(GameAfterGameSoundTest, EachGameMakesItsOwnSoundDevice) {
  for (int32_t game = 0; game < 2; ++game) {
    if (game > 0) {
      // The fixture is torn down and set up again inside the test, so the second game runs after
      // the first has given back its device.
      TearDown();
      SetUp();
    }
    Prepare(false);
    EXPECT_EQ(gSoundSystem.IsReady(), 1) << "game " << game;
    // The global lpDS must be set again for each game, not left empty after the first teardown.
    EXPECT_NE(lpDS, nullptr) << "game " << game;
  }
}

}  // namespace
