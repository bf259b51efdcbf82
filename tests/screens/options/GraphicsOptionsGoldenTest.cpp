/*
 * Draws the graphics options window centred on a 640 by 480 root with fixed settings and compares
 * four regions of it against a stored picture. The size asserts stop the comparison when the
 * window's layout no longer matches the picture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Drovane/toolkit/ContainerWindow.h"
#include "screens/DataSetScreenFixture.h"
#include "screens/options/GraphicsOptionsWindow.h"

using platform::Rect;

namespace {

class GraphicsOptionsGoldenTest : public DataSetScreenFixture {};

TEST_F(GraphicsOptionsGoldenTest, ThePreviewFollowsTheSettings) {
  auto root = std::make_unique<ContainerWindow>(Rect{0, 0, 640, 480}, 0, screen, nullptr, 1);
  manager.SetRootWindow(root.get());
  auto* window = new GraphicsOptionsWindow({0, 0, 1, 1}, GraphicsOptionsWindow::kWindowId, root.get(), nullptr, 1);
  window->Initialize();
  window->CenterInRect(*root);
  window->SetSettings({1, 0, 1, 1, 60});
  ASSERT_EQ(window->Width(), 540);
  ASSERT_EQ(window->Height(), 390);
  manager.DrawWindows();

  EXPECT_TRUE(MatchesWindowGolden(*window, "graphics_options", {
      {"boxes", {138, 70, 276, 176}},
      {"policies", {74, 293, 252, 372}},
      {"fog", {76, 245, 288, 261}},
      {"buttons", {328, 318, 512, 350}},
  }));
  // Cleared while root still exists at the end of the test, so the manager keeps no pointer to the
  // destroyed window.
  manager.SetRootWindow(nullptr);
}

}  // namespace
