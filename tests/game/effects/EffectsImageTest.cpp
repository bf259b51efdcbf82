#include <gtest/gtest.h>

#include "Drovane/base/GameRandom.h"
#include "game/world/ViewedCity.h"
#include "game/world/DrawVisibleCells.h"
#include "game/effects/EffectPools.h"
#include "game/city/GroundHeight.h"
#include "game/effects/Puffs.h"
#include "imagefiles/GamePalette.h"
#include "pel3d/bodies/Body.h"
#include "pel3d/bodies/Lighting.h"
#include "pel3d/draw/DrawSettings.h"
#include "pel3d/math/VectorMath.h"
#include "pel3d/math/View.h"
#include "support/ImageCheck.h"

namespace {

constexpr int kCell = 40;

// One cell of open ground seen from a helicopter south of it: two missiles flying east, one
// low and one high, each with its launch puff ahead, a bullet streak, a jet of cannon water,
// a puff of dark smoke and an explosion's flash.
class EffectsImage : public ViewedCity {
protected:
  void SetUp() override {
    ViewedCity::SetUp();
    SetGameRandomSource(&random);
    random.Seed(11);
    // The look is the game's by day, whatever earlier tests chose.
    SetTerrainTextures(1);
    SetObjectTextures(1);
    Light(false);
  }
  void TearDown() override {
    SetGameRandomSource(nullptr);
    ViewedCity::TearDown();
  }
  // A point of the cell, its offsets from the centre and its height above the ground in
  // whole units.
  static Vec3 At(int east, int up, int north) {
    const Fixedpoint x = Units(CentreX(kCell) + east), z = Units(CentreZ(kCell) + north);
    return {x, GroundHeight(x, z) + Units(up), z};
  }
  static Vec3 Unit(int x, int y, int z) {
    Vec3 v{Units(x), Units(y), Units(z)};
    VecNormalize(v);
    return v;
  }
  EffectRecord* Launch(int32_t kind, const Vec3& at, const Vec3& direction) {
    gLaunchLock = 0;
    return StartEffect(kind, kCell, kCell, at, direction, 1, nullptr, Units(100), -1);
  }

  GameRandomSource random;
};

TEST_F(EffectsImage, ShowsEachEffectWhereItIs) {
  ASSERT_TRUE(StartAndView(7, kCell, kCell + 2));
  const Vec3 east{kFixedOne, 0, 0};
  EffectRecord* low = Launch(kEffectMissile, At(-30, 22, -10), east);
  EffectRecord* high = Launch(kEffectMissile, At(0, 42, 0), east);
  EffectRecord* bullet = Launch(kEffectGunBullet, At(-20, 14, -30), east);
  EffectRecord* water = Launch(kEffectWaterCannon, At(24, 10, -34), Unit(-1, 0, 2));
  ASSERT_TRUE(low && high && bullet && water);
  // The streak's colour cycles with every bullet the program fired; held here so the image
  // does not hang on the tests run before it.
  Face* face = bullet->object->body->faces;
  for (int32_t i = 0; i < bullet->object->body->faceCount; ++i, face = face->next) SetFaceColour(face, 31);
  AddPuff(kCell, kCell, At(-42, 30, 20), 2);
  AddFlash(kCell, kCell, {Units(36), Units(24), Units(12)}, 3, -1);

  PlaceCamera(CentreX(kCell), 75, CentreZ(kCell) - 110, 10);
  std::fill(frame.begin(), frame.end(), static_cast<uint8_t>(GetClearColour()));
  DrawVisibleCells(Bitmaps());
  EXPECT_TRUE(assertions.empty());
  EXPECT_NE(low->object->body, high->object->body);
  EXPECT_TRUE(MatchesGoldenImage(FrameView{frame.data(), 560, 400, 640}, GamePalette(), "world-effects"));
}

}  // namespace
