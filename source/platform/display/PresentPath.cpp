/*
 * Reads a forced present path from text, decides from the OpenGL renderer's facts whether to
 * present through it, and turns paths back into text. Names compare without regard to case through
 * Lower, so "GL" parses as "gl".
 */
#include "platform/display/PresentPath.h"

#include <algorithm>
#include <cctype>

namespace platform {
namespace {

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

}  // namespace

std::optional<PresentPath> ParsePresentPath(const char* value) {
  if (!value) return std::nullopt;
  const std::string name = Lower(value);
  if (name == "gl") return PresentPath::kOpenGl;
  if (name == "software") return PresentPath::kSoftware;
  if (name == "surface") return PresentPath::kWindowSurface;
  return std::nullopt;
}

bool IsSoftwareGl(const RendererFacts& facts) {
  if (facts.softwareFlag) return true;
  const std::string name = Lower(facts.glRenderer);
  // Substring match on the lowered string: any renderer name containing one of these counts as
  // software.
  for (const char* software : {"llvmpipe", "softpipe", "software rasterizer"}) {
    if (name.find(software) != std::string::npos) return true;
  }
  return false;
}

PresentPath ChoosePresentPath(const RendererFacts& facts, std::optional<PresentPath> forced) {
  if (forced) return *forced;
  // No renderer, or a software one, falls back to the window's surface; kSoftware comes only from
  // a forced value.
  if (!facts.created || IsSoftwareGl(facts)) return PresentPath::kWindowSurface;
  return PresentPath::kOpenGl;
}

const char* PresentPathName(PresentPath path) {
  switch (path) {
    case PresentPath::kOpenGl: return "gl";
    case PresentPath::kSoftware: return "software";
    case PresentPath::kWindowSurface: return "surface";
  }
  // Reached only for a value outside the enum's three names.
  return "?";
}

}  // namespace platform
