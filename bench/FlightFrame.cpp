// One whole flight frame of the game as a player runs it: the world step, the 3D view, the
// panels, the compose and the present through SDL (its dummy driver when there is no
// display), over the default city at the deepest view, the helicopter hovering in the chase
// camera, in a 640 x 480 window, full screen (the dummy driver's desktop is 1024 x 768) and
// on a 1920 x 1080 screen; in CPU time per frame, run back to back and paced at the display's
// frame time as the game runs.
//
// Beside it the same frame against its floor, in one run, the two measured in turn: what the
// frame could not cost less than. The floor is the reference span loop texturing every view
// pixel once, a plain table-lookup loop turning as many 8-bit pixels into 32-bit ones as the
// window shows, and the bare present (the window's pixels handed to the display as they
// stand); the world step and the panels are reported beside it, not in it.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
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
#include "platform/display/PictureMapping.h"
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

// The screen the game shows on.
enum class Screen {
  kWindow,      // a 640 x 480 window
  kFullScreen,  // full screen on the display's desktop
  k1920x1080,   // the picture letterboxed into 1920 x 1080, as full screen on such a desktop
};

// The game's window on SDL's display: the one shown (the debug console's stays hidden), the
// latest made, since SDL never gives an id twice.
SDL_Window* GameWindow() {
  SDL_Window* found = nullptr;
  for (uint32_t id = 1; id < 4096; ++id) {
    SDL_Window* window = SDL_GetWindowFromID(id);
    if (window && (SDL_GetWindowFlags(window) & SDL_WINDOW_SHOWN)) found = window;
  }
  return found;
}

// The game prepared and flying.
class Flight {
public:
  explicit Flight(Screen screen)
      : mGame([] { return std::make_unique<TimedGameApp>(); }, screen == Screen::kFullScreen ? "-f" : "-w") {
    if (!mGame.Prepared()) return;
    mWindow = GameWindow();
    if (!mWindow) return;
    if (screen == Screen::k1920x1080 && !ShowAt1920x1080()) return;
    CGameApp& app = mGame.App();
    app.Modes().mModeStack = {kModeStartup};
    app.EnterMode(kModeMainMenu);
    app.LeaveMode(kModeMainMenu);
    mFlying = app.EnterMode(kModeFlight) == 1 && app.Flight().mCockpitScreen.mFlightState == kFlightRunning &&
              SetViewDepth(kDefaultViewDepth) && BoardAndClimb();
  }

  bool Flying() const { return mFlying; }
  void Frame() { mGame.Frame(kFrameMs); }
  SDL_Window* Window() const { return mWindow; }
  TimedGameApp& App() { return static_cast<TimedGameApp&>(mGame.App()); }

private:
  // SDL's dummy driver has one desktop, 1024 x 768: a window of 1920 x 1080 shows the
  // picture as full screen on such a desktop shows it. The game's window keeps to its
  // picture's size, so the limit goes first.
  bool ShowAt1920x1080() {
    SDL_SetWindowMaximumSize(mWindow, 1920, 1080);
    SDL_SetWindowSize(mWindow, 1920, 1080);
    const SDL_Surface* surface = SDL_GetWindowSurface(mWindow);
    return surface && surface->w == 1920 && surface->h == 1080;
  }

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
  SDL_Window* mWindow = nullptr;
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
  Flight flight(state.range(0) != 0 ? Screen::kFullScreen : Screen::kWindow);
  if (!Settled(flight, state)) return;
  for (auto _ : state) flight.Frame();
}
BENCHMARK(BM_FlightFrame)->ArgName("fullScreen")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The same frame full screen on a 1920 x 1080 desktop: 1440 x 1080 of picture between bars.
void BM_FlightFrame1920x1080(benchmark::State& state) {
  Flight flight(Screen::k1920x1080);
  if (!Settled(flight, state)) return;
  for (auto _ : state) flight.Frame();
}
BENCHMARK(BM_FlightFrame1920x1080)->Unit(benchmark::kMicrosecond);

// The same frame paced as the game paces it where nothing waits for the display's refresh:
// each frame waits out the rest of its display frame time, so the caches meet the frame as
// they meet the game's, cooled by the wait and by whatever else ran meanwhile. Its time is the
// thread's CPU per frame, the wait's own share included, as the game's main thread spends it.
void BM_FlightFramePaced(benchmark::State& state) {
  Flight flight(state.range(0) != 0 ? Screen::kFullScreen : Screen::kWindow);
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
  double lookup = 0;  // the window's pixels turned into 32-bit ones by a plain table lookup
  double barePresent = 0;  // the window's pixels handed to the display, nothing converted
  double conversion = 0;  // the game's own conversion of the frame's picture, at its size
  double listing = 0;  // the visible cells found and sorted
};

// One 8-bit pixel a step through the table: what turning a picture into the screen's pixels
// costs with nothing clever about it.
void LookUpPixels(const uint8_t* from, std::size_t count, const uint32_t* table, uint32_t* to) {
  for (std::size_t i = 0; i < count; ++i) to[i] = table[from[i]];
}

// The floor's parts measured once each.
void MeasureFloor(TimedGameApp& app, SDL_Window* window, FloorParts& floor) {
  const platform::Rect& view = app.Flight().mCockpitScreen.FullView();
  static std::vector<uint8_t> target, texture(64 * 64);
  target.resize(static_cast<std::size_t>(view.Width()) * view.Height());
  for (std::size_t i = 0; i < texture.size(); ++i) texture[i] = static_cast<uint8_t>(i * 7);
  Timed(floor.referenceSpans, [&] {
    FillReferenceSpans(target.data(), view.Width(), view.Width(), view.Height(),
                       int64_t{view.Width()} * view.Height(), texture.data());
  });
  benchmark::DoNotOptimize(target.data());

  static platform::WindowPicture picture;
  platform::GetWindowPicture(app.Display().mpMainWindow->mWindow, picture);
  const platform::ArgbColours colours = platform::ToArgb(picture.colours);
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  const platform::PictureFit fit = platform::FitPicture({surface->w, surface->h}, picture.size);
  static std::vector<uint8_t> shown;
  static std::vector<uint32_t> converted;
  shown.resize(static_cast<std::size_t>(fit.width) * fit.height);
  for (std::size_t i = 0; i < shown.size(); ++i) shown[i] = picture.pixels[i % picture.pixels.size()];
  converted.resize(shown.size());
  Timed(floor.lookup, [&] { LookUpPixels(shown.data(), shown.size(), colours.data(), converted.data()); });
  benchmark::DoNotOptimize(converted.data());

  Timed(floor.barePresent, [&] { SDL_UpdateWindowSurface(window); });

  Timed(floor.conversion, [&] {
    const uint8_t* pixels = picture.pixels.data();
    const platform::Point size = picture.size;
    if (fit.width == size.x && fit.height == size.y)
      platform::ConvertPicture(pixels, size.x, size.x, size.y, colours, converted.data(), size.x * 4);
    else
      platform::ConvertPictureScaled(pixels, size.x, size.x, size.y, colours, converted.data(), fit.width * 4,
                                     fit.width, fit.height);
  });
  benchmark::DoNotOptimize(converted.data());

  static std::vector<VisibleCell> cells;
  Timed(floor.listing, [&] { FindVisibleCells(cells); });
  benchmark::DoNotOptimize(cells.data());
}

// The pixels the 3D view writes per view pixel: the sky picture and the fill below it cover
// the view once, then the cells draw over them.
double WritesPerViewPixel(TimedGameApp& app) {
  const platform::Rect& view = app.Flight().mCockpitScreen.FullView();
  const int64_t drawn = CountPixelsDrawn([] { DrawVisibleCells(WorldBitmapGroup); },
                                         static_cast<std::size_t>(GetFrameBufferSize()));
  const double viewPixels = static_cast<double>(view.Width()) * view.Height();
  return 1.0 + static_cast<double>(drawn) / viewPixels;
}

// The frame and its floor in turn, each first every other time, so that neither always meets
// the caches as the other left them.
void BM_FlightFrameAndFloor(benchmark::State& state) {
  Flight flight(state.range(0) != 0 ? Screen::kFullScreen : Screen::kWindow);
  if (!Settled(flight, state)) return;
  TimedGameApp& app = flight.App();
  const double writesPerViewPixel = WritesPerViewPixel(app);
  app.parts = {};
  app.timing = true;
  FloorParts floor;
  bool floorFirst = false;
  for (auto _ : state) {
    if (floorFirst) MeasureFloor(app, flight.Window(), floor);
    const double before = app.parts.frame;
    flight.Frame();
    state.SetIterationTime(app.parts.frame - before);
    if (!floorFirst) MeasureFloor(app, flight.Window(), floor);
    floorFirst = !floorFirst;
  }
  app.timing = false;
  const FrameParts& parts = app.parts;
  const double frames = static_cast<double>(state.iterations());
  const auto us = [frames](double seconds) { return seconds / frames * 1e6; };
  const double floorSum = floor.referenceSpans + floor.lookup + floor.barePresent;
  state.counters["floor_us"] = us(floorSum);
  state.counters["ratio"] = parts.frame / floorSum;
  state.counters["world_us"] = us(parts.game - parts.draw);
  state.counters["panels_us"] = us(parts.frame - parts.game - parts.present);
  state.counters["draw_us"] = us(parts.draw);
  state.counters["present_us"] = us(parts.present);
  state.counters["refSpans_us"] = us(floor.referenceSpans);
  state.counters["lookup_us"] = us(floor.lookup);
  state.counters["barePresent_us"] = us(floor.barePresent);
  state.counters["convert_us"] = us(floor.conversion);
  state.counters["listing_us"] = us(floor.listing);
  state.counters["writesPerViewPx"] = writesPerViewPixel;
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
