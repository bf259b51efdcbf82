#pragma once
#include <optional>
#include <string>

namespace platform {

// How a window's picture reaches the screen.
enum class PresentPath {
  kOpenGl,         // SDL's OpenGL renderer: a streaming texture, drawn scaled.
  kSoftware,       // SDL's software renderer over the window's surface.
  kWindowSurface,  // The window's own surface, written directly and updated.
};

// What the OpenGL renderer turned out to be on this display.
struct RendererFacts {
  bool created = false;      // false: there is no OpenGL renderer here.
  bool softwareFlag = false; // SDL says the renderer it made draws in software.
  std::string glRenderer;    // The driver's GL_RENDERER string; empty when unknown.
};

// The path named by the value of HALVORINE_PRESENT ("gl", "software", "surface", in any
// case); none for an empty, missing or unknown value.
std::optional<PresentPath> ParsePresentPath(const char* value);

// True when the GL driver rasterises on the processor (Mesa's llvmpipe, softpipe or its
// plain software rasteriser): uploading the picture through it costs more than writing
// it to the window directly.
bool IsSoftwareGl(const RendererFacts& facts);

// The path a window presents through: the forced one when given, else the OpenGL renderer
// where a hardware driver serves it, else the window's surface.
PresentPath ChoosePresentPath(const RendererFacts& facts, std::optional<PresentPath> forced);

const char* PresentPathName(PresentPath path);

// The path this run's windows present through, once the first window on a display chose
// it; none before, and none in a run without one.
std::optional<PresentPath> ChosenPresentPath();

}  // namespace platform
