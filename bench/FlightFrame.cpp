// One whole flight frame of the game as a player runs it: the world step, the 3D view, the
// panels, the compose and the present through SDL (its dummy driver when there is no
// display), over the default city at the deepest view, the helicopter hovering in the chase
// camera, in a 640 x 480 window and full screen; in CPU time per frame, run back to back and
// paced at the display's frame time as the game runs.
//
// Beside it the same frame against its floor, in one run: what the frame could not cost
// less than. The floor is the reference span loop texturing every view pixel once, one
// 640 x 480 copy of 32-bit pixels (what turning the 8-bit picture into the screen's pixels
// cannot beat), the bare present (the window's picture shown again) and the world step and
// the panels as this frame measured them.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "Drovane/app/MainWindow.h"
#include "HeadlessGame.h"
#include "X/Objects/pool/YAvatar.h"
#include "game/GameCommandId.h"
#include "game/heli/fleet/HeliRec.h"
#include "game/world/DrawVisibleCells.h"
#include "game/world/ViewDepth.h"
#include "game/world/VisibleCells.h"
#include "game/world/WorldGlobals.h"
#include "game/world/WorldResources.h"
#include "pel3d/math/View.h"
#include "platform/display/PictureConversion.h"
#include "platform/display/PresentPacer.h"
#include "platform/window/Window.h"
#include "shell/app/GameApp.h"
#include "shell/app/GameAppDisplay.h"
#include "shell/app/GameAppFlight.h"
#include "shell/app/GameAppModes.h"
#include "yardsticks/PixelCount.h"
#include "yardsticks/ReferenceSpans.h"

namespace {

// The display's frame time at 60 Hz, as the real game runs.
constexpr uint32_t kFrameMs = 16;

// The CPU time of this thread in seconds: a loaded machine's other work is not counted.
double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The seconds a call takes, added to a sum.
template <typename Call>
void Timed(double& sum, Call&& call) {
  const double start = ThreadSeconds();
  call();
  sum += ThreadSeconds() - start;
}

// The parts of a frame, summed over the frames run.
struct FrameParts {
  double frame = 0;  // the whole frame: RunFrame and the present
  double game = 0;  // the world steps and the view's draw
  double draw = 0;  // the view's draw alone: sky, cells, message lines
  double present = 0;  // the compose and the present: the blit, the conversion, SDL
};

// The game's application, its frame timed in parts. The present, the last thing a frame
// does, is taken out of RunFrame and run right after it, so it is timed on its own.
class TimedGameApp : public CGameApp {
public:
  FrameParts parts;
  bool timing = false;

  uint32_t RunFrame() override {
    if (!timing) return CGameApp::RunFrame();
    const double start = ThreadSeconds();
    const int32_t redraw = Modes().mRedraw;
    Modes().mRedraw = 0;
    CGameApp::RunFrame();
    Modes().mRedraw = redraw;
    if (Modes().mActive && Modes().mRedraw && Display().mpMainWindow)
      Timed(parts.present, [this] { Display().mpMainWindow->Redraw(); });
    parts.frame += ThreadSeconds() - start;
    return 0;
  }
  void RunGameFrame() override {
    if (!timing) return CGameApp::RunGameFrame();
    Timed(parts.game, [this] { CGameApp::RunGameFrame(); });
  }
  void DrawGameFrame() override {
    if (!timing) return CGameApp::DrawGameFrame();
    Timed(parts.draw, [this] { CGameApp::DrawGameFrame(); });
  }
};

// The game prepared and flying.
class Flight {
public:
  explicit Flight(bool fullScreen)
      : mGame([] { return std::make_unique<TimedGameApp>(); }, fullScreen ? "-f" : "-w") {
    if (!mGame.Prepared()) return;
    CGameApp& app = mGame.App();
    app.Modes().mModeStack = {kModeStartup};
    app.EnterMode(kModeMainMenu);
    app.LeaveMode(kModeMainMenu);
    mFlying = app.EnterMode(kModeFlight) == 1 && app.Flight().mCockpitScreen.mFlightState == kFlightRunning &&
              SetViewDepth(kDefaultViewDepth) && BoardAndClimb();
  }

  bool Flying() const { return mFlying; }
  void Frame() { mGame.Frame(kFrameMs); }
  TimedGameApp& App() { return static_cast<TimedGameApp&>(mGame.App()); }

private:
  // The player starts on foot beside the helicopter the game gave it (the current one):
  // it steps up to it, boards it (which turns the camera to the chase view), lets a second
  // pass and holds the climb for two seconds, the keys a player at the window presses
  // (tools/measure-flight-frame.sh flies the game so), then it hovers clear of the ground.
  // The boarding is waited for on the game's state, bounded in game time, and the climb is
  // timed in game time, so the flight flies alike at every frame time.
  bool BoardAndClimb() {
    Frame();
    YAvatar* avatar = TheAvatar();
    HeliRec* owned = gCurrentHeli;
    const dyobj* heli = owned ? HeliBody(*owned) : nullptr;
    if (!avatar || !heli) return false;
    avatar->Appear({heli->position.x + kFixedOne, heli->position.y, heli->position.z}, 0);
    if (!FramesUntil([] { return gCameraMode == kCameraChase; }, kBoardingLimitMs)) return false;
    if (gCurrentHeli != owned) return false;
    const Fixedpoint ground = heli->position.y;
    FramesFor(kAfterBoardingMs);
    CommandMap& commands = mGame.App().Flight().mCockpitScreen.mCommandMap;
    commands.Hold(kCommandIncreaseAltitude);
    FramesFor(kClimbMs);
    commands.Release(kCommandIncreaseAltitude);
    return heli->position.y - ground >= kClearHeight;
  }

  // Runs the frames of that much game time.
  void FramesFor(uint32_t ms) {
    for (uint32_t run = 0; run < ms; run += kFrameMs) Frame();
  }

  // Runs frames until `reached` holds; false when it still does not after `limitMs` of
  // game time.
  template <typename Condition>
  bool FramesUntil(Condition&& reached, uint32_t limitMs) {
    for (uint32_t ms = 0; !reached(); ms += kFrameMs) {
      if (ms >= limitMs) return false;
      Frame();
    }
    return true;
  }

  // The world steps every 80 ms: the boarding is seen on a step.
  static constexpr uint32_t kBoardingLimitMs = 1000;
  static constexpr uint32_t kAfterBoardingMs = 1000;
  static constexpr uint32_t kClimbMs = 2000;
  // Well clear of the ground: what the climb must at least reach.
  static constexpr Fixedpoint kClearHeight = 4 * kFixedOne;
  HeadlessGame mGame;
  bool mFlying = false;
};

// Whether the flight flies; then a second of frames, which load what the view meets first,
// is run, so that the frame measured is a settled one.
bool Settled(Flight& flight, benchmark::State& state) {
  if (!flight.Flying()) {
    state.SkipWithError("the game did not fly on the default data set");
    return false;
  }
  for (uint32_t ms = 0; ms < 1000; ms += kFrameMs) flight.Frame();
  return true;
}

void BM_FlightFrame(benchmark::State& state) {
  Flight flight(state.range(0) != 0);
  if (!Settled(flight, state)) return;
  for (auto _ : state) flight.Frame();
}
BENCHMARK(BM_FlightFrame)->ArgName("fullScreen")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The same frame paced as the game paces it where nothing waits for the display's refresh:
// each frame waits out the rest of its display frame time, so the caches meet the frame as
// they meet the game's, cooled by the wait and by whatever else ran meanwhile. Its time is the
// thread's CPU per frame, the wait's own share included, as the game's main thread spends it.
void BM_FlightFramePaced(benchmark::State& state) {
  Flight flight(state.range(0) != 0);
  if (!Settled(flight, state)) return;
  platform::PresentPacer pacer{std::chrono::milliseconds(kFrameMs)};
  for (auto _ : state) {
    const double start = ThreadSeconds();
    flight.Frame();
    const platform::PresentPacer::Clock::duration wait = pacer.WaitBefore(platform::PresentPacer::Clock::now());
    if (wait > platform::PresentPacer::Clock::duration::zero()) std::this_thread::sleep_for(wait);
    state.SetIterationTime(ThreadSeconds() - start);
  }
}
// The pace sets the run's length: 1200 frames are 20 seconds.
BENCHMARK(BM_FlightFramePaced)
    ->ArgName("fullScreen")
    ->Arg(0)
    ->UseManualTime()
    ->Iterations(1200)
    ->Unit(benchmark::kMicrosecond);

// The floor's own parts and what the frame's parts are measured against, summed.
struct FloorParts {
  double referenceSpans = 0;  // every view pixel textured once by the reference loop
  double copy32 = 0;  // one 640 x 480 copy of 32-bit pixels
  double barePresent = 0;  // the window's picture shown again
  double conversion = 0;  // the frame's picture through its colours into 32-bit pixels
  double listing = 0;  // the visible cells found and sorted
};

// The floor's parts measured once each, beside the frame just run.
void MeasureFloor(TimedGameApp& app, FloorParts& floor) {
  const platform::Rect& view = app.Flight().mCockpitScreen.FullView();
  static std::vector<uint8_t> target, texture(64 * 64);
  target.resize(static_cast<std::size_t>(view.Width()) * view.Height());
  for (std::size_t i = 0; i < texture.size(); ++i) texture[i] = static_cast<uint8_t>(i * 7);
  Timed(floor.referenceSpans, [&] {
    FillReferenceSpans(target.data(), view.Width(), view.Width(), view.Height(),
                       int64_t{view.Width()} * view.Height(), texture.data());
  });
  benchmark::DoNotOptimize(target.data());

  static std::vector<uint32_t> from(640 * 480, 7), to(640 * 480);
  Timed(floor.copy32, [&] { std::memcpy(to.data(), from.data(), from.size() * sizeof(uint32_t)); });
  benchmark::DoNotOptimize(to.data());

  const platform::WindowHandle window = app.Display().mpMainWindow->mWindow;
  Timed(floor.barePresent, [&] { platform::ShowPictureAgain(window); });

  static platform::WindowPicture picture;
  platform::GetWindowPicture(window, picture);
  const platform::ArgbColours colours = platform::ToArgb(picture.colours);
  static std::vector<uint32_t> converted;
  converted.resize(picture.pixels.size());
  Timed(floor.conversion, [&] {
    platform::ConvertPicture(picture.pixels.data(), picture.size.x, picture.size.x, picture.size.y, colours,
                             converted.data(), picture.size.x * 4);
  });
  benchmark::DoNotOptimize(converted.data());

  static std::vector<VisibleCell> cells;
  Timed(floor.listing, [&] { FindVisibleCells(cells); });
  benchmark::DoNotOptimize(cells.data());
}

// The pixels the 3D view writes over the view once its sky is down, per view pixel.
double DrawnPerViewPixel(TimedGameApp& app) {
  const platform::Rect& view = app.Flight().mCockpitScreen.FullView();
  const int64_t drawn = CountPixelsDrawn([] { DrawVisibleCells(WorldBitmapGroup); },
                                         static_cast<std::size_t>(GetFrameBufferSize()));
  return static_cast<double>(drawn) / (static_cast<double>(view.Width()) * view.Height());
}

void BM_FlightFrameAndFloor(benchmark::State& state) {
  Flight flight(state.range(0) != 0);
  if (!Settled(flight, state)) return;
  TimedGameApp& app = flight.App();
  const double drawnPerViewPixel = DrawnPerViewPixel(app);
  app.parts = {};
  app.timing = true;
  FloorParts floor;
  for (auto _ : state) {
    const double before = app.parts.frame;
    flight.Frame();
    state.SetIterationTime(app.parts.frame - before);
    MeasureFloor(app, floor);
  }
  app.timing = false;
  const FrameParts& parts = app.parts;
  const double frames = static_cast<double>(state.iterations());
  const auto us = [frames](double seconds) { return seconds / frames * 1e6; };
  const double world = parts.game - parts.draw;
  const double panels = parts.frame - parts.game - parts.present;
  const double floorSum = floor.referenceSpans + floor.copy32 + floor.barePresent + world + panels;
  state.counters["floor_us"] = us(floorSum);
  state.counters["ratio"] = parts.frame / floorSum;
  state.counters["world_us"] = us(world);
  state.counters["panels_us"] = us(panels);
  state.counters["draw_us"] = us(parts.draw);
  state.counters["present_us"] = us(parts.present);
  state.counters["refSpans_us"] = us(floor.referenceSpans);
  state.counters["copy32_us"] = us(floor.copy32);
  state.counters["barePresent_us"] = us(floor.barePresent);
  state.counters["convert_us"] = us(floor.conversion);
  state.counters["listing_us"] = us(floor.listing);
  state.counters["drawnPerViewPx"] = drawnPerViewPixel;
}
BENCHMARK(BM_FlightFrameAndFloor)
    ->ArgName("fullScreen")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

}  // namespace
