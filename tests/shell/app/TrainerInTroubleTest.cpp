#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "PreparedGameFixture.h"
#include "X/Objects/pool/YAvatar.h"
#include "game/GameCommandId.h"
#include "game/camera/Camera.h"
#include "game/camera/CameraClearance.h"
#include "game/camera/CameraParms.h"
#include "game/city/CellMap.h"
#include "game/city/GroundHeight.h"
#include "game/effects/ParticleRecords.h"
#include "game/heli/fleet/HeliModel.h"
#include "game/heli/fleet/HeliRec.h"
#include "game/heli/fleet/HeliTweaks.h"
#include "game/world/WorldGlobals.h"
#include "game/world/WorldStepClock.h"
#include "imagefiles/GamePalette.h"
#include "pel3d/bodies/Body.h"
#include "pel3d/bodies/BodyAccessors.h"
#include "pel3d/math/VectorMath.h"
#include "screens/cockpit/MessageLines.h"
#include "shell/app/GameAppFlight.h"
#include "shell/app/GameAppSettings.h"
#include "support/ImageCheck.h"

namespace {

constexpr int32_t kStepsPerSecond = 1000 / kWorldStepMs;

// The Trainer 300 of a new user game in trouble, drawn as the game draws its frame at full
// size: damaged and smoking in a hover, wrecked against a building, just boarded.
class TrainerInTrouble : public PreparedGame<> {
protected:
  void SetUp() override {
    PreparedGame::SetUp();
    Prepare();
    app->Settings().mOptionWords[3] = 2;  // full size
    app->EnterMode(kModeMainMenu);
    app->LeaveMode(kModeMainMenu);
    ASSERT_EQ(app->EnterMode(kModeFlight), 1);
    Frame();
    ASSERT_NE(gCurrentHeli, nullptr);
    ASSERT_NE(HeliBody(*gCurrentHeli), nullptr);
  }

  void Frame(uint32_t milliseconds = kWorldStepMs) {
    clock.systemMs += milliseconds;
    app->RunFrame();
  }
  void Frames(int32_t count) {
    for (int32_t i = 0; i < count; ++i) Frame();
  }
  HeliRec& Heli() { return *gCurrentHeli; }
  dyobj& Body() { return *HeliBody(*gCurrentHeli); }
  CommandMap& Commands() { return app->Flight().mCockpitScreen.mCommandMap; }

  // The player's person put beside the helicopter on the start pad, which it boards as the
  // game boards (it rides it where it stands) in the next frame.
  void Board() {
    ASSERT_NE(TheAvatar(), nullptr);
    const Vec3 pad = Body().position;
    TheAvatar()->Appear({pad.x + kFixedOne, pad.y, pad.z}, 0);
    Frame();
    ASSERT_EQ(TheAvatar()->Attr(kAttrVisible), 0) << "it boarded";
    ASSERT_EQ(gCameraMode, kCameraChase);
  }
  void Climb(int32_t steps) {
    Commands().Hold(kCommandIncreaseAltitude);  // "Increase altitude"
    Frames(steps);
    Commands().Release(kCommandIncreaseAltitude);
  }
  // Puts the flying helicopter over the tile, the height above the ground there, facing the
  // heading (tenths of a degree); its own steps turn and relink it.
  void PutOver(int tileX, int tileY, int height, int32_t heading) {
    const Fixedpoint x = TileCentreX(tileX), z = TileCentreZ(tileY);
    Body().position = {x, GroundHeight(x, z) + height * kFixedOne, z};
    Heli().headingAngle = heading * kFixedOne;
    Heli().forwardRate = Heli().slideRate = 0;
  }

  // The frame drawn with the world paused; the picture stands still while the test changes
  // what is shown. Every eighth paused frame draws.
  std::vector<uint8_t> PausedFrame() {
    for (int i = 0; i < 8; ++i) Frame();
    return Screen();
  }
  void Pause() { app->Flight().mPauseCount = 1; }
  void Resume() { app->Flight().mPauseCount = 0; }

  static void ShowPuffs(bool shown) {
    for (ParticleRecord& puff : gPuffs) {
      if (puff.inUse) SetBodyFlagMode(puff.object->body, shown ? kBodyShow : kBodyHide);
    }
  }
  // Hides the helicopter's parts, giving back which were shown; ShowParts shows those again.
  std::array<bool, kHeliPartCount> HideParts() {
    std::array<bool, kHeliPartCount> shown{};
    for (std::size_t i = 0; i < kHeliPartCount; ++i) {
      dyobj* part = Heli().parts[i];
      if (!part || !part->body) continue;
      shown[i] = !(part->body->flags & kBodySwitchedOff);
      SetBodyFlagMode(part->body, kBodyHide);
    }
    return shown;
  }
  void ShowParts(const std::array<bool, kHeliPartCount>& shown) {
    for (std::size_t i = 0; i < kHeliPartCount; ++i) {
      if (shown[i]) SetBodyFlagMode(Heli().parts[i]->body, kBodyShow);
    }
  }

  // The share of the helicopter's pixels that its smoke and dust leave in sight: the
  // helicopter's pixels are those that change when it is hidden, with the puffs hidden too;
  // of those, the ones the puffs leave as they were are in sight.
  double ShareOfHelicopterInSight() {
    Pause();
    gMessageLines.AllocateLines();  // no notice comes or goes between the pictures
    const std::vector<uint8_t> whole = PausedFrame();
    ShowPuffs(false);
    const std::vector<uint8_t> clear = PausedFrame();
    const std::array<bool, kHeliPartCount> shown = HideParts();
    const std::vector<uint8_t> without = PausedFrame();
    ShowParts(shown);
    ShowPuffs(true);
    Resume();
    double helicopter = 0, inSight = 0;
    for (std::size_t i = 0; i < whole.size(); ++i) {
      if (clear[i] == without[i]) continue;
      ++helicopter;
      if (whole[i] == clear[i]) ++inSight;
    }
    EXPECT_GT(helicopter, 100) << "the helicopter is in the picture";
    return helicopter > 0 ? inSight / helicopter : 0;
  }
};

// After a knock (a roof strike or a hard touchdown costs the Trainer half its hit points)
// the Trainer hovers trailing smoke above and behind it; in each view behind it, a picture
// each second for ten seconds shows at least half of it.
TEST_F(TrainerInTrouble, ADamagedTrainerStaysInSightThroughItsSmoke) {
  ASSERT_NO_FATAL_FAILURE(Board());
  Climb(2 * kStepsPerSecond);
  Frames(kStepsPerSecond);
  Heli().hitPoints = FindHeliModel(Heli().model)->maxHitPoints - gHeliDamage.buildingDamage;
  for (int32_t mode : {kCameraChase, kCameraHighRear}) {
    gCameraMode = mode;
    Frames(2 * kStepsPerSecond);  // the camera closes on the view's place
    for (int second = 0; second < 10; ++second) {
      Frames(kStepsPerSecond);
      const double share = ShareOfHelicopterInSight();
      EXPECT_GE(share, 0.5) << "view " << mode << ", second " << second;
    }
  }
  const auto smoking = std::count_if(gPuffs.begin(), gPuffs.end(), [](const ParticleRecord& p) { return p.inUse; });
  EXPECT_GT(smoking, 0) << "it smokes";
}

// The damaged Trainer 300 hovering over the sea east of the city, in the chase view: its
// smoke leaves it behind the mast, grows and thins as it climbs.
TEST_F(TrainerInTrouble, ADamagedTrainerHoversInItsSmoke) {
  ASSERT_NO_FATAL_FAILURE(Board());
  Climb(2 * kStepsPerSecond);
  PutOver(122, 64, 40, 900);
  Heli().hitPoints = FindHeliModel(Heli().model)->maxHitPoints - gHeliDamage.buildingDamage;
  Frames(4 * kStepsPerSecond);
  Pause();
  gMessageLines.AllocateLines();
  PausedFrame();
  // The radar map shows the city near the coast, which is not what the picture is about.
  const platform::Rect radarMap{498, 292, 634, 412};
  EXPECT_TRUE(
      MatchesGoldenImage(*app->Display().mpScreenBuffer, GamePalette(), "trainer-damaged-hovering-chase", {radarMap}));
}

// The tallest building of the city: the record whose bodies reach highest over its cells.
const cell_info* TallestBuilding() {
  const cell_info* tallest = nullptr;
  for (int y = 0; y < kMapSize; ++y) {
    for (int x = 0; x < kMapSize; ++x) {
      const cell_info* cell = CellOfTile(x, y);
      if (cell && cell->size >= 1 && cell->size <= 4 && (!tallest || cell->topY > tallest->topY)) tallest = cell;
    }
  }
  return tallest;
}

// The share of the 3D view above the panels taken by its most frequent colour.
double FlattestShare(const std::vector<uint8_t>& screen) {
  constexpr int32_t kWidth = 640, kViewRows = 340;
  std::array<int32_t, 256> counts{};
  for (int32_t y = 0; y < kViewRows; ++y) {
    for (int32_t x = 0; x < kWidth; ++x) ++counts[screen[static_cast<std::size_t>(y * kWidth + x)]];
  }
  return *std::max_element(counts.begin(), counts.end()) / double(kWidth * kViewRows);
}

// Flown into the tallest tower downtown, the Trainer strikes it until it is wrecked. From the
// first strike to the player's walk away from the wreck, the chase camera stands in no
// building or tree, and the view is never one flat colour.
TEST_F(TrainerInTrouble, TheCameraStaysOutOfTheTowerAWreckStruck) {
  ASSERT_NO_FATAL_FAILURE(Board());
  Climb(2 * kStepsPerSecond);
  const cell_info* tower = TallestBuilding();
  ASSERT_NE(tower, nullptr);
  ASSERT_GT(tower->topY, 60);
  const int tileX = CellXOfPoint(tower->originX * kFixedOne), tileY = CellYOfPoint(tower->originZ * kFixedOne);
  const int south = tower->size / 2 + 1;
  PutOver(tileX, tileY + south, 20, 0);  // facing north, at the tower
  Frames(kStepsPerSecond);
  Commands().Hold(kCommandMoveForward);  // "Move forward"
  bool wrecked = false;
  for (int32_t frame = 0; frame < 60 * kStepsPerSecond && gCameraMode != CMODE_PERSON; ++frame) {
    Frame();
    wrecked = wrecked || Heli().state == kHeliWrecked;
    if (gCameraMode == CMODE_PERSON) break;
    if (Heli().hitPoints == FindHeliModel(Heli().model)->maxHitPoints && Heli().state < kHeliCrashing) continue;
    ASSERT_TRUE(CameraEyeClear(CameraEyePose().eye)) << "frame " << frame << ", state " << Heli().state;
    ASSERT_LT(FlattestShare(Screen()), 0.8) << "frame " << frame << ", state " << Heli().state;
  }
  Commands().Release(kCommandMoveForward);
  EXPECT_TRUE(wrecked);
  EXPECT_EQ(gCameraMode, CMODE_PERSON) << "the player walked away from the wreck";
}

// Boarding turns the camera from the person's view to the chase view. The eye closes on the
// chase view's place behind the Trainer, its distance behind and its height over it, and
// never stands in a building on its way: beside the start pad the hangar's roof reaches
// under that way, and the eye comes on over it only as it rises clear of it. So within a
// second it stands behind the Trainer on the line of its heading, no farther than the chase
// distance; within two it stands at the chase view's place.
TEST_F(TrainerInTrouble, BoardingBringsTheCameraBehindTheTrainerWithinASecond) {
  ASSERT_NO_FATAL_FAILURE(Board());
  const CameraViewSettings& chase = CameraSettings(kCameraChase);
  const Vec3& at = Body().position;
  const auto behind = [&] {
    const Vec3 eye = CameraEyePose().eye;
    return std::hypot(WrappedWay(eye.x, at.x) / 65536.0, WrappedWay(eye.z, at.z) / 65536.0);
  };
  // The way from the eye to the Trainer, along the Trainer's heading.
  const auto along = [&] {
    const Vec3 eye = CameraEyePose().eye;
    return WrappedWay(eye.x, at.x) / 65536.0 * Heli().heading.x / 65536.0 +
           WrappedWay(eye.z, at.z) / 65536.0 * Heli().heading.z / 65536.0;
  };
  for (int32_t step = 0; step < kStepsPerSecond; ++step) {
    Frame();
    ASSERT_TRUE(CameraEyeClear(CameraEyePose().eye)) << "step " << step;
  }
  EXPECT_NEAR(along(), behind(), 2.0) << "behind it";
  EXPECT_LE(behind(), chase.distance / 65536.0 + 2.0);
  EXPECT_GT(behind(), chase.distance / 65536.0 / 2) << "out of the person's view, behind the Trainer";
  for (int32_t step = 0; step < kStepsPerSecond; ++step) {
    Frame();
    ASSERT_TRUE(CameraEyeClear(CameraEyePose().eye)) << "step " << step;
  }
  EXPECT_NEAR(behind(), chase.distance / 65536.0, 2.0);
  EXPECT_NEAR((CameraEyePose().eye.y - at.y) / 65536.0, chase.height / 65536.0, 2.0);
  EXPECT_NEAR(along(), behind(), 2.0);
}

}  // namespace
