/*
 * Tests how the presentation path is picked. ParsePresentPath reads a variable's value naming one
 * path. ChoosePresentPath combines an optional forced path with facts about the OpenGL renderer.
 * PresentPathName must round-trip through the parser. In these cases a forced path always wins.
 * Otherwise OpenGL is chosen only when a renderer exists and neither SDL's flag nor the renderer's
 * name marks it as software.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/display/PresentPath.h"

using namespace platform;

namespace {

struct ParseCase {
  const char* value;
  std::optional<PresentPath> expected;
};

TEST(PresentPath, TheVariableNamesAPathInAnyCaseAndNothingElse) {
  // The value must equal a name, ignoring case. "GL" parses, but "opengl", a leading space or
  // "surfaces" do not. Null and empty both mean no choice.
  const ParseCase cases[] = {
      {"gl", PresentPath::kOpenGl},          {"GL", PresentPath::kOpenGl},
      {"software", PresentPath::kSoftware},  {"Surface", PresentPath::kWindowSurface},
      {nullptr, std::nullopt},               {"", std::nullopt},
      {"opengl", std::nullopt},              {" gl", std::nullopt},
      {"surfaces", std::nullopt},
  };
  for (const ParseCase& c : cases) {
    EXPECT_EQ(ParsePresentPath(c.value), c.expected) << (c.value ? c.value : "(unset)");
  }
}

struct ChoiceCase {
  const char* name;
  RendererFacts facts;
  std::optional<PresentPath> forced;
  PresentPath expected;
};

// Renderer names as the driver reports them. The cases show that the llvmpipe, softpipe and
// "Software Rasterizer" names each count as software.
const RendererFacts kHardware{true, false, "Mesa Intel(R) UHD Graphics 620 (KBL GT2)"};
const RendererFacts kLlvmpipe{true, false, "llvmpipe (LLVM 15.0.6, 256 bits)"};

TEST(PresentPath, ChoosesTheOpenGlRendererOnlyWhereHardwareServesIt) {
  // An empty name with SDL's software flag clear counts as hardware. A forced path is taken even
  // when no OpenGL renderer exists.
  const ChoiceCase cases[] = {
      {"hardware GL", kHardware, std::nullopt, PresentPath::kOpenGl},
      {"llvmpipe", kLlvmpipe, std::nullopt, PresentPath::kWindowSurface},
      {"softpipe", {true, false, "softpipe"}, std::nullopt, PresentPath::kWindowSurface},
      {"Mesa's plain rasteriser", {true, false, "Software Rasterizer"}, std::nullopt, PresentPath::kWindowSurface},
      {"SDL says software", {true, true, ""}, std::nullopt, PresentPath::kWindowSurface},
      {"name unknown", {true, false, ""}, std::nullopt, PresentPath::kOpenGl},
      {"no OpenGL renderer", {}, std::nullopt, PresentPath::kWindowSurface},
      {"forced GL on llvmpipe", kLlvmpipe, PresentPath::kOpenGl, PresentPath::kOpenGl},
      {"forced software on hardware", kHardware, PresentPath::kSoftware, PresentPath::kSoftware},
      {"forced surface on hardware", kHardware, PresentPath::kWindowSurface, PresentPath::kWindowSurface},
      {"forced GL without one", {}, PresentPath::kOpenGl, PresentPath::kOpenGl},
  };
  for (const ChoiceCase& c : cases) EXPECT_EQ(ChoosePresentPath(c.facts, c.forced), c.expected) << c.name;
}

// Each path's name must parse back to that same path.
TEST(PresentPath, EveryPathIsNamedAsTheVariableSpellsIt) {
  for (PresentPath path : {PresentPath::kOpenGl, PresentPath::kSoftware, PresentPath::kWindowSurface})
    EXPECT_EQ(ParsePresentPath(PresentPathName(path)), path);
}

}  // namespace
