/*
 * Draws the city settings window, centred on a full-screen root, with its eight sliders set to
 * chosen values. The result is compared with a golden image whose three text bands (the labels
 * above the sliders, the labels below them and the button captions) are compared loosely.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Drovane/toolkit/ContainerWindow.h"
#include "screens/DataSetScreenFixture.h"
#include "screens/options/CitySettingsWindow.h"

using platform::Rect;

namespace {

class CitySettingsGoldenTest : public DataSetScreenFixture {};

TEST_F(CitySettingsGoldenTest, TheSlidersAtTheirValuesUnderAndOverTheirLabels) {
  auto root = std::make_unique<ContainerWindow>(Rect{0, 0, 640, 480}, 0, screen, nullptr, 1);
  manager.SetRootWindow(root.get());
  auto* window = new CitySettingsWindow({0, 0, 1, 1}, CitySettingsWindow::kWindowId, root.get(), nullptr, 1);
  window->Initialize();
  window->CenterInRect(*root);
  // Values go to the sliders in order. The first must fit the first slider's range of 0 to 3, and
  // the others fit 0 to 100.
  const CitySettingsWindow::Values values{2, 100, 75, 50, 25, 0, 60, 10};
  window->SetValues(values.data());
  ASSERT_EQ(window->Width(), 590);
  ASSERT_EQ(window->Height(), 420);
  manager.DrawWindows();

  // The labels above the sliders, those below, and the buttons' captions.
  EXPECT_TRUE(MatchesWindowGolden(*window, "city_settings", {
      {"labels_above", {42, 47, 544, 70}},
      {"labels_below", {52, 327, 536, 350}},
      {"buttons", {130, 376, 444, 408}},
  }));
  // The root is detached before the local unique_ptr destroys it.
  manager.SetRootWindow(nullptr);
}

}  // namespace
