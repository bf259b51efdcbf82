#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "Drovane/graphics/DirectDrawObject.h"
#include "Drovane/app/MainWindow.h"
#include "Drovane/graphics/ScreenBuffer.h"
#include "platform/display/PictureConversion.h"
#include "platform/window/Window.h"

using namespace platform;

namespace {

constexpr int32_t kWidth = 640;
constexpr int32_t kHeight = 480;

std::array<Rgb, 256> Ramp() {
  std::array<Rgb, 256> colours{};
  for (int i = 0; i < 256; ++i) colours[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), static_cast<uint8_t>(i / 2)};
  return colours;
}

// One 640 x 480 frame through its 256 colours into 32-bit pixels.
void BM_ConvertFrame(benchmark::State& state) {
  std::vector<uint8_t> frame(kWidth * kHeight);
  for (size_t i = 0; i < frame.size(); ++i) frame[i] = static_cast<uint8_t>(i * 31);
  std::vector<uint32_t> out(frame.size());
  const ArgbColours argb = ToArgb(Ramp());
  for (auto _ : state) {
    ConvertPicture(frame.data(), kWidth, kWidth, kHeight, argb, out.data(), kWidth * 4);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(frame.size()));
}
BENCHMARK(BM_ConvertFrame);

// The same frame scaled as it converts, to the size full screen shows it at: the dummy
// driver's 1024 x 768 desktop and the 1440 x 1080 between the bars of a 1920 x 1080 one.
void BM_ConvertFrameScaled(benchmark::State& state) {
  const auto outWidth = static_cast<int32_t>(state.range(0));
  const auto outHeight = static_cast<int32_t>(state.range(1));
  std::vector<uint8_t> frame(kWidth * kHeight);
  for (size_t i = 0; i < frame.size(); ++i) frame[i] = static_cast<uint8_t>(i * 31);
  std::vector<uint32_t> out(static_cast<size_t>(outWidth) * outHeight);
  const ArgbColours argb = ToArgb(Ramp());
  for (auto _ : state) {
    ConvertPictureScaled(frame.data(), kWidth, kWidth, kHeight, argb, out.data(), outWidth * 4, outWidth, outHeight);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(out.size() * sizeof(uint32_t)));
}
BENCHMARK(BM_ConvertFrameScaled)->Args({1024, 768})->Args({1440, 1080});

// The screen buffer of a 640 x 480 window on SDL (its dummy driver when there is no display),
// filled with one colour.
class PresentingScreen {
public:
  PresentingScreen() {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 0);
    DDEnable();
    mWindow = new MainWindow(kWidth, kHeight, 0x1B, "bench");
    lpDD->SetCooperativeLevel(mWindow->mWindow, kCooperativeNormal);
    std::vector<uint32_t> colours(256);
    for (uint32_t i = 0; i < 256; ++i) colours[i] = i << 16 | (255 - i) << 8 | i / 2;
    mScreen = new ScreenBuffer(mWindow, kWidth, kHeight, colours.data(), 1, 1, 0);
    mWindow->SetBackBuffer(mScreen);
    mWindow->UpdateScreenRects();
    mScreen->FillRect(77, nullptr);
  }
  ~PresentingScreen() {
    mWindow->SetBackBuffer(nullptr);
    delete mScreen;
    delete mWindow;
    DDDisable();
  }

  ScreenBuffer& Screen() { return *mScreen; }
  WindowHandle Window() const { return mWindow->mWindow; }

private:
  MainWindow* mWindow = nullptr;
  ScreenBuffer* mScreen = nullptr;
};

// ScreenBuffer::Swap into the window: the blit to the primary, the conversion and the
// renderer's present.
void BM_ScreenBufferSwap(benchmark::State& state) {
  PresentingScreen presenting;
  for (auto _ : state) benchmark::DoNotOptimize(presenting.Screen().Swap(nullptr, 0, 0));
}
BENCHMARK(BM_ScreenBufferSwap);

// The picture the window holds shown again, nothing blitted to it: on the window's surface
// (SDL's dummy driver) that converts the picture again, through a renderer it is the
// renderer's present alone. BM_FlightFrameAndFloor's bare present is SDL's update alone.
void BM_BarePresent(benchmark::State& state) {
  PresentingScreen presenting;
  presenting.Screen().Swap(nullptr, 0, 0);
  for (auto _ : state) ShowPictureAgain(presenting.Window());
}
BENCHMARK(BM_BarePresent);

// One 640 x 480 frame of bytes copied whole: the yardstick of every copy of a frame.
void BM_Memcpy640x480(benchmark::State& state) {
  std::vector<uint8_t> from(kWidth * kHeight, 7);
  std::vector<uint8_t> to(from.size());
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), from.size());
    benchmark::DoNotOptimize(to.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(from.size()));
}
BENCHMARK(BM_Memcpy640x480);

}  // namespace
