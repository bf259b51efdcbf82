#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <set>
#include <vector>

#include "PreparedGameFixture.h"
#include "X/Objects/pool/YAvatar.h"
#include "game/GameCommandId.h"
#include "game/camera/Camera.h"
#include "game/city/CellMap.h"
#include "game/heli/fleet/HeliRec.h"
#include "game/heli/fleet/ParkedHelis.h"
#include "game/traffic/autos/AutoTable.h"
#include "game/world/VisibleCells.h"
#include "pel3d/bodies/Body.h"
#include "pel3d/math/View.h"
#include "shell/app/GameAppDisplay.h"
#include "shell/app/GameAppFlight.h"
#include "shell/app/GameAppModes.h"
#include "shell/app/GameAppSettings.h"

namespace {

constexpr int32_t kFullSize = 2;
constexpr int32_t kCellsSouthOfTheCar = 6;
// Where a body's drawn origin may stray from the line between two steps: the rounding of
// the blend and of the view's turn, a few hundredths of a unit.
constexpr double kRounding = 0.05;

// A world point in units, seen from a point near it across the wrapping map.
struct Point {
  double x = 0;
  double y = 0;
  double z = 0;
};

Point Units(const Vec3& v) { return {v.x / 65536.0, v.y / 65536.0, v.z / 65536.0}; }
Point Way(const Vec3& from, const Vec3& to) {
  return Units({WrappedWay(from.x, to.x), wrap32::Sub(to.y, from.y), WrappedWay(from.z, to.z)});
}
double Dot(const Point& a, const Point& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Where the frame's view puts a world point, as the frame draw places a body there: the
// point brought beside the camera across the world's wrap, then turned and moved by the
// camera matrix (in 16.16 units).
Point InView(const Vec3& point) {
  const Vec3& eye = gView.cameraPosition;
  const Vec3 near{wrap32::Add(eye.x, WrappedWay(eye.x, point.x)), point.y, wrap32::Add(eye.z, WrappedWay(eye.z, point.z))};
  const Matrix& view = gView.cameraMatrix;
  double moved[3];
  for (int row = 0; row < 3; ++row) {
    moved[row] = view[static_cast<std::size_t>(4 * row + 3)];
    for (int column = 0; column < 3; ++column) {
      moved[row] += view[static_cast<std::size_t>(4 * row + column)] / 65536.0 * near[column];
    }
  }
  return {moved[0] / 65536.0, moved[1] / 65536.0, moved[2] / 65536.0};
}

// Where the frame drew a body: the origin of its matrix, in the frame's view.
Point DrawnOrigin(const Body& body) { return Units({body.matrix[3], body.matrix[7], body.matrix[11]}); }

// One moving thing followed through the drawn frames: where the world's last two steps put
// it, and where each frame drew it.
class DrawnPath {
public:
  explicit DrawnPath(const char* name) : mName(name) {}

  // A frame after the world state `now` (a new step's when `stepped`) that drew the thing at
  // `drawn` (or did not draw it), `seen` giving where that frame would show a world point.
  void Frame(bool stepped, const Vec3& now, const std::optional<Point>& drawn, const std::function<Point(const Vec3&)>& seen) {
    if (stepped) {
      mStart = mEnd;
      mShare = -1;
    }
    mEnd = now;
    if (mStart && drawn) Check(seen(*mStart), seen(*mEnd), *drawn);
  }
  void Lose() {
    mStart.reset();
    mEnd.reset();
  }
  int32_t MovingFramesChecked() const { return mMovingFrames; }

private:
  void Check(const Point& start, const Point& end, const Point& drawn) {
    const Point step{end.x - start.x, end.y - start.y, end.z - start.z};
    const Point from{drawn.x - start.x, drawn.y - start.y, drawn.z - start.z};
    const double length2 = Dot(step, step);
    if (length2 < kRounding * kRounding) {
      EXPECT_LT(std::sqrt(Dot(from, from)), kRounding) << mName << ": drawn where it stands";
      return;
    }
    const double share = Dot(from, step) / length2;
    const Point aside{from.x - share * step.x, from.y - share * step.y, from.z - share * step.z};
    const double slack = kRounding / std::sqrt(length2);
    EXPECT_LT(std::sqrt(Dot(aside, aside)), kRounding) << mName << ": on the way between the steps";
    EXPECT_GE(share, -slack) << mName << ": never behind the earlier step";
    EXPECT_LE(share, 1 + slack) << mName << ": never ahead of the last step";
    // A fast display's frame is at least 7 ms on: more than a fifteenth of a step further.
    if (mShare >= 0) {
      EXPECT_GT(share, mShare + 1.0 / 15) << mName << ": drawn again, or back, while it moves";
    }
    mShare = share;
    ++mMovingFrames;
  }

  const char* mName;
  std::optional<Vec3> mStart;
  std::optional<Vec3> mEnd;
  double mShare = -1;
  int32_t mMovingFrames = 0;
};

// The objects a frame draws: those standing in the cells in view (the frame draw places
// every object listed with a cell in view).
std::set<const DrawObject*> ObjectsOfVisibleCells() {
  std::vector<VisibleCell> cells;
  FindVisibleCells(cells);
  std::set<const DrawObject*> objects;
  for (const VisibleCell& cell : cells) {
    if (!cell.record) continue;
    for (const DrawObject* object = cell.record->firstObjects; object; object = object->nextFirst) objects.insert(object);
  }
  return objects;
}

// A game that hands every drawn frame's view to the test while the view is still set up.
class DrawnFrameApp : public ScriptedGameApp {
public:
  void PresentFrame() override {
    if (onDrawn) onDrawn();
    CGameApp::PresentFrame();
  }
  std::function<void()> onDrawn;
};

class SmoothPictureTest : public PreparedGame<DrawnFrameApp>, public testing::WithParamInterface<uint32_t> {
protected:
  void PrepareFlight() {
    ASSERT_NO_FATAL_FAILURE(Prepare());
    app->Settings().mOptionWords[3] = kFullSize;
    app->EnterMode(kModeMainMenu);
    app->LeaveMode(kModeMainMenu);
    ASSERT_EQ(app->EnterMode(kModeFlight), 1);
  }
  // The helicopter the game gave the player stands a few cells south of a car on the road;
  // the player walks up to it, boards it and climbs, facing north.
  void BoardSouthOfACarAndClimb() {
    Frame(80);
    HeliRec* heli = gCurrentHeli;
    ASSERT_NE(heli, nullptr);
    ASSERT_NE(TheAvatar(), nullptr);
    int32_t slot = 0;
    while (slot < kAutoSlots && !P3AutoGetDyObj(slot)) ++slot;
    ASSERT_LT(slot, kAutoSlots) << "a car on the road";
    const Vec3& car = P3AutoGetDyObj(slot)->position;
    ASSERT_TRUE(HeliPlace(*heli, CellXOfPoint(car.x), CellYOfPoint(car.z) + kCellsSouthOfTheCar));
    const Vec3 pad = HeliBody(*heli)->position;
    TheAvatar()->Appear({pad.x + kFixedOne, pad.y, pad.z}, 0);
    Frame(80);
    ASSERT_EQ(gCameraMode, kCameraChase) << "boarded";
    app->Flight().mCockpitScreen.mCommandMap.Hold(kCommandIncreaseAltitude);
    for (int i = 0; i < 30; ++i) Frame(80);
    app->Flight().mCockpitScreen.mCommandMap.Release(kCommandIncreaseAltitude);
  }
  std::vector<uint8_t> View() {
    const platform::Rect& rect = app->Flight().mCockpitScreen.FullView();
    std::vector<uint8_t> pixels;
    ScreenBuffer* screen = app->Display().mpScreenBuffer;
    if (screen->Lock() == 0) return pixels;
    for (int32_t y = rect.top; y < rect.bottom; ++y) {
      const uint8_t* row = screen->mpBits + y * screen->mStride;
      pixels.insert(pixels.end(), row + rect.left, row + rect.right);
    }
    screen->Unlock();
    return pixels;
  }

};

// Flying forward over the city at a fast display's frame times, each frame draws the
// helicopter, the cars and the camera a little further along the way the world's last step
// took them, and never draws the same picture twice.
TEST_P(SmoothPictureTest, EachFrameDrawsTheWorldFurtherBetweenItsLastTwoSteps) {
  ASSERT_NO_FATAL_FAILURE(PrepareFlight());
  ASSERT_NO_FATAL_FAILURE(BoardSouthOfACarAndClimb());
  CommandMap& commands = app->Flight().mCockpitScreen.mCommandMap;
  commands.Hold(kCommandMoveForward);
  for (int i = 0; i < 10; ++i) Frame(80);  // on the way

  DrawnPath heliPath("the helicopter");
  DrawnPath cameraPath("the camera");
  std::vector<DrawnPath> carPaths(kAutoSlots, DrawnPath("a car"));
  Fixedpoint lastBlend = std::numeric_limits<Fixedpoint>::max();
  app->onDrawn = [&] {
    const Fixedpoint blend = app->Flight().mWorldStepClock.Blend();
    const bool stepped = blend <= lastBlend;
    lastBlend = blend;
    const dyobj& heli = *HeliBody(*gCurrentHeli);
    heliPath.Frame(stepped, heli.position, DrawnOrigin(*heli.body), InView);
    const Vec3 eye = gView.cameraPosition;
    cameraPath.Frame(stepped, CameraEyePose().eye, Point{}, [eye](const Vec3& point) { return Way(eye, point); });
    const std::set<const DrawObject*> placed = ObjectsOfVisibleCells();
    for (int32_t slot = 0; slot < kAutoSlots; ++slot) {
      DrawnPath& path = carPaths[static_cast<std::size_t>(slot)];
      const dyobj* car = P3AutoGetDyObj(slot);
      if (!car || !car->body) {
        path.Lose();
        continue;
      }
      const bool drawn = placed.count(car) != 0;
      path.Frame(stepped, car->position, drawn ? std::optional(DrawnOrigin(*car->body)) : std::nullopt, InView);
    }
  };
  std::vector<uint8_t> lastView;
  int32_t viewsCompared = 0;
  const uint32_t frameMs = GetParam();
  for (uint32_t elapsed = 0; elapsed < 2000; elapsed += frameMs) {
    Frame(frameMs);
    const std::vector<uint8_t> view = View();
    if (!lastView.empty()) {
      EXPECT_NE(view, lastView) << "the frame after " << elapsed << " ms repeats the one before";
      ++viewsCompared;
    }
    lastView = view;
  }
  commands.Release(kCommandMoveForward);
  app->onDrawn = nullptr;
  const int32_t frames = static_cast<int32_t>(2000 / frameMs);
  EXPECT_GE(heliPath.MovingFramesChecked(), frames - 20);
  EXPECT_GE(cameraPath.MovingFramesChecked(), frames - 20);
  int32_t carFrames = 0;
  for (const DrawnPath& path : carPaths) carFrames += path.MovingFramesChecked();
  EXPECT_GE(carFrames, frames / 2) << "moving cars were drawn";
  EXPECT_GE(viewsCompared, frames - 2);
}

INSTANTIATE_TEST_SUITE_P(DisplayFrames, SmoothPictureTest, testing::Values(7u, 16u),
                         [](const testing::TestParamInfo<uint32_t>& info) {
                           return std::to_string(info.param) + "ms";
                         });

}  // namespace
