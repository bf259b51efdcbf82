#include <cmath>
#include <functional>
#include <string>

#include "X/Objects/pool/YAvatar.h"
#include "game/GameCommandId.h"
#include "game/world/WorldChunks.h"
#include "game/camera/CameraClearance.h"
#include "game/camera/Camera.h"
#include "pel3d/draw/DrawSettings.h"
#include "pel3d/draw/TerrainGrid.h"
#include "shell/app/GameAppFlight.h"
#include "shell/app/GameAppWindows.h"
#include "shell/files/LoadSavedGame.h"
#include "shell/files/SaveGameFile.h"
#include "game/career/CareerTable.h"
#include "game/city/CellMap.h"
#include "game/city/CitySites.h"
#include "game/heli/fleet/HeliModel.h"
#include "game/heli/fleet/HeliRec.h"
#include "game/heli/flight/HeliTick.h"
#include "game/heli/fleet/ParkedHelis.h"
#include "game/world/WorldFrameTime.h"
#include "screens/cockpit/DashboardLayout.h"
#include "screens/cockpit/DashboardWindow.h"
#include "screens/menus/MenuWindow.h"
#include "PreparedGameFixture.h"

namespace {

class NewcomerTest : public PreparedGameFixture {
protected:
  void FlyAgain() {
    app->LeaveMode(kModeFlight);
    ASSERT_EQ(app->EnterMode(kModeFlight), 1);
  }
  // The player's person set down beside the helicopter, which it boards at the next frame.
  void Board() {
    Frame();
    ASSERT_NE(TheAvatar(), nullptr);
    ASSERT_NE(gCurrentHeli, nullptr);
    const Vec3 pad = HeliBody(*gCurrentHeli)->position;
    TheAvatar()->Appear({pad.x + 3 * kFixedOne, pad.y, pad.z}, 0);
    Frame();
    ASSERT_EQ(gCameraMode, kCameraChase);
  }
  // The chase camera keeps its place behind the helicopter, at its view's distance on the
  // ground, so the helicopter stays as large in view however fast it goes. Where a tree or a
  // building stood at that place it came nearer, and it closes back at its follow rate: it
  // may stand nearer, and then clear of them.
  static void ExpectCameraBehind(const dyobj& body) {
    const Vec3& eye = CameraEyePose().eye;
    const double behind =
        std::hypot(WrappedWay(eye.x, body.position.x) / 65536.0, WrappedWay(eye.z, body.position.z) / 65536.0);
    const double distance = CameraSettings(kCameraChase).distance / 65536.0;
    ASSERT_LE(behind, distance + 10.0);
    if (behind < distance - 10.0) {
      ASSERT_TRUE(CameraEyeClear(eye)) << "nearer by " << distance - behind;
    }
  }
  void Hold(int32_t command, bool on) {
    if (on) {
      app->Flight().mCockpitScreen.mCommandMap.Hold(command);
    } else {
      app->Flight().mCockpitScreen.mCommandMap.Release(command);
    }
  }
};

// A user game over Pengland, a restart and a new career city each stand the player on foot
// beside the Trainer 300, which the game owns, landed and full on the start site; the air
// base's helicopter, where a city has one, stays parked on its pad.
TEST_F(NewcomerTest, EveryNewGameStandsThePlayerBesideAFullTrainerOnTheStartSite) {
  Prepare();
  struct Case {
    std::string what;
    std::function<void()> start;
  };
  const Case cases[] = {
      {"user game", [&] {
         app->EnterMode(kModeMainMenu);
         app->DoMainMenuChoice(kMenuCancelled);
       }},
      {"restart", [&] { FlyAgain(); }},
      {"career city 3", [&] {
         InitCareerTable();
         StartCareer(3);
         SetWorldCity(GetCityPath());
         FlyAgain();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.start();
    ASSERT_EQ(app->CurrentMode(), kModeFlight);
    ASSERT_EQ(app->Flight().mCockpitScreen.mFlightState, kFlightRunning);
    ASSERT_NE(gCurrentHeli, nullptr);
    const HeliRec& heli = *gCurrentHeli;
    EXPECT_EQ(heli.model, kStartingHeliModel);
    EXPECT_EQ(FindHeliModel(heli.model)->seats, 2) << "the Trainer 300's row";
    EXPECT_TRUE(OwnsHeli(heli.model));
    EXPECT_EQ(heli.state, kHeliLanded);
    EXPECT_EQ(heli.fuel, HeliVodFuel(heli));
    EXPECT_EQ(heli.hitPoints, HeliVodHitPoints(heli));
    EXPECT_EQ(heli.cellX, gCitySites.start.x);
    EXPECT_EQ(heli.cellY, gCitySites.start.y);
    EXPECT_TRUE(IsHeliParked(heli)) << "it waits for the player on foot";
    EXPECT_EQ(gCameraMode, CMODE_PERSON);
    if (gCitySites.airBasePad.x >= 0) {
      EXPECT_TRUE(IsHeliParked(gHeliRecs[2]));
      EXPECT_EQ(gHeliRecs[2].cellX, gCitySites.airBasePad.x);
    }
  }
}

// The newcomer walks into the helicopter beside them, takes off and flies on: ten minutes
// later it still has fuel, and the dashboard's fuel needle has followed the tank down.
TEST_F(NewcomerTest, TheHelicopterBesideThePlayerIsBoardedAndFliesTenMinutes) {
  Prepare();
  app->EnterMode(kModeMainMenu);
  app->DoMainMenuChoice(kMenuCancelled);
  ASSERT_EQ(app->Flight().mCockpitScreen.mFlightState, kFlightRunning);
  Frame();
  ASSERT_NE(TheAvatar(), nullptr);
  YAvatar& avatar = *TheAvatar();
  HeliRec& heli = *gCurrentHeli;
  // The person turns toward the helicopter and walks.
  const Vec3 at = HeliBody(heli)->position;
  const Vec3 from = avatar.object.position;
  avatar.Motion().heading = static_cast<Fixedpoint>(
      std::lround(std::atan2(double(at.x) - from.x, double(at.z) - from.z) * 1800.0 / 3.14159265358979 * 65536.0));
  if (avatar.Motion().heading < 0) avatar.Motion().heading += 3600 * kFixedOne;
  Hold(kCommandMoveForward, true);
  for (int32_t i = 0; i < 100 && gCameraMode == CMODE_PERSON; ++i) Frame();
  Hold(kCommandMoveForward, false);
  ASSERT_EQ(gCameraMode, kCameraChase) << "it boarded";
  ASSERT_EQ(gCurrentHeli, &heli);
  Hold(kCommandIncreaseAltitude, true);
  for (int32_t i = 0; i < 40; ++i) Frame();
  Hold(kCommandIncreaseAltitude, false);
  ASSERT_NE(heli.state, kHeliLanded) << "it took off";
  // The rest of the ten minutes in half-second world steps of the helicopter alone.
  const Fixedpoint step = FrameStep;
  FrameStep = kFixedOne / 2;
  for (int32_t i = 0; i < 1200; ++i) HeliTick(heli);
  FrameStep = step;
  EXPECT_EQ(heli.state, kHeliFlying);
  EXPECT_GT(heli.fuel, HeliVodFuel(heli) / 2) << "a full tank lasts well past ten minutes";
  for (int32_t i = 0; i < 16; ++i) Frame();
  DashboardWindow* dashboard = nullptr;
  for (GraphicWindow* window : app->Windows().mpRootWindow->mChildren)
    if (auto* found = dynamic_cast<DashboardWindow*>(window)) dashboard = found;
  ASSERT_NE(dashboard, nullptr);
  const int32_t percent = static_cast<int32_t>(int64_t{heli.fuel} * 100 / HeliVodFuel(heli));
  EXPECT_NEAR(dashboard->mGauges[dashboard::kFuelGauge].value, percent, 1);
  EXPECT_LT(dashboard->mGauges[dashboard::kFuelGauge].value, 100);
}

// From the start, straight on north, east, south and west for 20,000 units: over the edge
// of the world the flight carries on over the opposite one, the view draws ground and cells
// every frame of the way, and the game saved at the end opens again with its world.
TEST_F(NewcomerTest, TwentyThousandUnitsEachWayDrawTheWorldThroughoutAndSaveAGameThatOpens) {
  Prepare();
  app->EnterMode(kModeMainMenu);
  app->DoMainMenuChoice(kMenuCancelled);
  ASSERT_EQ(app->Flight().mCockpitScreen.mFlightState, kFlightRunning);
  for (int32_t direction = 0; direction < 4; ++direction) {
    SCOPED_TRACE(testing::Message() << "heading " << direction * 90);
    if (direction > 0) FlyAgain();
    Board();
    HeliRec& heli = *gCurrentHeli;
    const dyobj& body = *HeliBody(heli);
    heli.headingAngle = direction * 900 * kFixedOne;
    Hold(kCommandIncreaseAltitude, true);
    for (int32_t i = 0; i < 60; ++i) {
      Frame();
      if (i > 20) {
        ASSERT_NO_FATAL_FAILURE(ExpectCameraBehind(body)) << "climbing, frame " << i;
      }
    }
    Hold(kCommandMoveForward, true);
    int64_t travelled = 0;
    for (int32_t frame = 0; frame < 400 && travelled < 20000 * int64_t{kFixedOne}; ++frame) {
      const Vec3 before = body.position;
      Frame(250);
      travelled += std::abs(direction % 2 ? WrappedWay(before.x, body.position.x) : WrappedWay(before.z, body.position.z));
      ASSERT_GT(gGrid.cellCount, 0) << "frame " << frame << " at " << body.position.x / 65536.0 << ", "
                                    << body.position.z / 65536.0;
      ASSERT_GT(gDrawSettings.counters.groundPolygons, 0) << "frame " << frame;
      ASSERT_NO_FATAL_FAILURE(ExpectCameraBehind(body)) << "frame " << frame;
      ASSERT_GE(body.position.x, -kWorldHalf);
      ASSERT_LT(body.position.x, kWorldHalf);
      ASSERT_GE(body.position.z, -kWorldHalf);
      ASSERT_LT(body.position.z, kWorldHalf);
    }
    Hold(kCommandMoveForward, false);
    Hold(kCommandIncreaseAltitude, false);
    EXPECT_GE(travelled, 20000 * int64_t{kFixedOne});
    EXPECT_NE(heli.state, kHeliWrecked);
    const std::string saved = files.folder.Game("far" + std::to_string(direction) + ".hvu");
    ASSERT_EQ(SaveGameFile(saved, files.folder.Game("far" + std::to_string(direction) + ".mv2")), 0);
    SavedWorldPending pending;
    ASSERT_EQ(LoadSavedGame(saved, pending), 0);
    ASSERT_TRUE(pending.IsPending()) << "the world was saved with its city";
    EXPECT_EQ(WorldLoad(pending.file.get()), 1) << "every chunk of the world passed its checks";
    pending.Clear();
  }
}

}  // namespace
