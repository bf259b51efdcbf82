#pragma once
#include "platform/display/PresentPath.h"

namespace platform {

// Finding out whether a hardware OpenGL driver serves the display means making an OpenGL
// renderer, which loads the driver; a software one (llvmpipe) stays loaded with its threads
// and memory for the rest of the process, unused. So the program (the game does, first
// thing) lets a child process of its own, started with kPresentProbeSwitch, make the
// renderer and answer with the path; the game loads OpenGL only when it presents through it.
inline constexpr const char* kPresentProbeSwitch = "--present-probe-child";
void ProbePresentPathInChild();
// Whether the program was started as the probe; RunPresentProbeChild makes the renderer,
// prints the path's answer and returns the program's status.
bool IsPresentProbeChild(int argc, const char* const* argv);
int RunPresentProbeChild();

// The path the probe found for this display; the window's surface where the program has no
// probe, or the probe did not answer (no OpenGL, a driver that failed, a quit signal).
PresentPath ProbePresentPath();

}  // namespace platform
