#include "platform/display/PresentProbe.h"

#include <SDL.h>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/display/Display.h"
#include "platform/display/SdlPresenter.h"
#include "platform/window/BoxProcess.h"

namespace platform {
namespace {

constexpr unsigned kGlRendererName = 0x1F01;  // GL_RENDERER

std::string& ProbeProgram() {
  static std::string program;
  return program;
}

// What the renderer is; its context is current right after it was made.
RendererFacts FactsOf(SDL_Renderer* renderer) {
  RendererFacts facts;
  if (!renderer) return facts;
  facts.created = true;
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  facts.softwareFlag = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  using GetString = const unsigned char* (*)(unsigned);
  if (auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"))) {
    if (const unsigned char* name = getString(kGlRendererName)) facts.glRenderer = reinterpret_cast<const char*>(name);
  }
  return facts;
}

// The probe's answer on its output: 1 + the path's number; 0 (or nothing) is no answer.
int AnswerOf(PresentPath path) { return 1 + static_cast<int>(path); }

PresentPath PathOfAnswer(int answer) {
  for (PresentPath path : {PresentPath::kOpenGl, PresentPath::kSoftware, PresentPath::kWindowSurface}) {
    if (answer == AnswerOf(path)) return path;
  }
  return PresentPath::kWindowSurface;
}

}  // namespace

void ProbePresentPathInChild() {
  char path[4096];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length > 0) ProbeProgram().assign(path, static_cast<size_t>(length));
}

bool IsPresentProbeChild(int argc, const char* const* argv) {
  return argc == 2 && std::strcmp(argv[1], kPresentProbeSwitch) == 0;
}

int RunPresentProbeChild() {
  SDL_Window* window = InitializeVideo() ? SDL_CreateWindow("", 0, 0, 64, 64, SDL_WINDOW_HIDDEN) : nullptr;
  SDL_Renderer* renderer = window ? CreateOpenGlRenderer(window) : nullptr;
  std::printf("%d\n", AnswerOf(ChoosePresentPath(FactsOf(renderer), std::nullopt)));
  // The answer is complete when the output closes, whatever the driver's teardown then takes.
  std::fclose(stdout);
  if (renderer) SDL_DestroyRenderer(renderer);
  if (window) SDL_DestroyWindow(window);
  ShutdownVideo();
  return 0;
}

PresentPath ProbePresentPath() {
  if (ProbeProgram().empty()) return PresentPath::kWindowSurface;
  return PathOfAnswer(RunBoxProcess({ProbeProgram(), kPresentProbeSwitch}));
}

}  // namespace platform
