#include "platform/display/SdlPresenter.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "platform/display/Display.h"
#include "platform/display/PresentProbe.h"

namespace platform {
namespace {

// The path every window of this run presents through, once the first has chosen it.
std::optional<PresentPath> gChosenPath;

std::optional<PresentPath> ForcedPath() {
  const char* value = std::getenv("HALVORINE_PRESENT");
  const std::optional<PresentPath> forced = ParsePresentPath(value);
  if (value && value[0] && !forced)
    std::fprintf(stderr, "HALVORINE_PRESENT=%s is none of gl, software, surface: choosing the way to present.\n", value);
  return forced;
}

int OpenGlDriverIndex() {
  for (int index = 0; index < SDL_GetNumRenderDrivers(); ++index) {
    SDL_RendererInfo info{};
    if (SDL_GetRenderDriverInfo(index, &info) == 0 && std::strcmp(info.name, "opengl") == 0) return index;
  }
  return -1;
}

std::unique_ptr<SdlPresenter> CreateSoftwarePresenter(SDL_Window* window) {
  // SDL's software renderer draws into the window's surface, which must not itself be a
  // texture of the OpenGL renderer.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return CreateRendererPresenter(window, SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
}

std::unique_ptr<SdlPresenter> CreatePresenterOf(SDL_Window* window, PresentPath path) {
  switch (path) {
    case PresentPath::kOpenGl: return CreateRendererPresenter(window, CreateOpenGlRenderer(window));
    case PresentPath::kSoftware: return CreateSoftwarePresenter(window);
    case PresentPath::kWindowSurface: return CreateSurfacePresenter(window);
  }
  return nullptr;
}

// The first window's choice: a forced path as it is; else the probe's, asked of a child
// process so that this one loads no OpenGL driver it does not present through. A display
// that shows nothing has no OpenGL to ask.
std::unique_ptr<SdlPresenter> ChooseAndCreate(SDL_Window* window) {
  const std::optional<PresentPath> forced = ForcedPath();
  gChosenPath = forced                   ? *forced
                : WindowlessVideoDriver() ? PresentPath::kWindowSurface
                                          : ProbePresentPath();
  return CreatePresenterOf(window, *gChosenPath);
}

}  // namespace

SDL_Renderer* CreateOpenGlRenderer(SDL_Window* window) {
  const int index = OpenGlDriverIndex();
  if (index < 0) return nullptr;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, index, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  return renderer ? renderer : SDL_CreateRenderer(window, index, SDL_RENDERER_ACCELERATED);
}

void SdlPresenter::WaitForRefresh() {
  if (!mPacer) return;
  const PresentPacer::Clock::duration wait = mPacer->WaitBefore(PresentPacer::Clock::now());
  if (wait > PresentPacer::Clock::duration::zero()) std::this_thread::sleep_for(wait);
}

std::optional<PresentPacer> PacerFor(SDL_Window* window, bool verticalSync) {
  if (verticalSync || WindowlessVideoDriver()) return std::nullopt;
  SDL_DisplayMode mode{};
  const int hertz = SDL_GetWindowDisplayMode(window, &mode) == 0 ? mode.refresh_rate : 0;
  return PresentPacer(PresentPacer::PeriodOf(hertz));
}

std::optional<PresentPath> ChosenPresentPath() { return gChosenPath; }

std::unique_ptr<SdlPresenter> CreateSdlPresenter(SDL_Window* window) {
  std::unique_ptr<SdlPresenter> presenter = gChosenPath ? CreatePresenterOf(window, *gChosenPath) : ChooseAndCreate(window);
  return presenter ? std::move(presenter) : CreateSurfacePresenter(window);
}

}  // namespace platform
