/*
 * Tests the city settings dialog on plain pictures: how its eight vertical sliders hold values,
 * and what it reports to its owner. SetUp builds a root and the window through the manager and
 * centres the window. The Values helper reads every slider back through GetValues, so each test
 * can compare the whole set at once. The tests show that the OK, Cancel and Escape reports leave
 * the window open and that dragging a slider reports nothing.
 */
#include "screens/options/CitySettingsWindow.h"

#include <gtest/gtest.h>

#include <memory>

#include "Drovane/toolkit/ContainerWindow.h"
#include "Drovane/toolkit/SliderWindow.h"
#include "platform/input/VirtualKeys.h"
#include "screens/ScreensFixture.h"

using platform::Rect;

namespace {

class CitySettingsWindowTest : public ScreensFixture {
protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    WritePlainBitmap("cityset.bmp", 590, 420, 21);
    WritePlainBitmap("slidcity.bmp", 26, 12, 30);
    root = std::make_unique<ContainerWindow>(Rect{0, 0, 640, 480}, 0, &screen, nullptr, 1);
    manager.SetRootWindow(root.get());
    window = new CitySettingsWindow({0, 0, 1, 1}, CitySettingsWindow::kWindowId, root.get(), &owner, 1);
    window->Initialize();
    window->CenterInRect(*root);
  }
  void TearDown() override {
    manager.SetRootWindow(nullptr);
    root.reset();
    ScreensFixture::TearDown();
  }
  // GetValues writes one value per slider into the array, in the order SetValues takes them.
  CitySettingsWindow::Values Values() const {
    CitySettingsWindow::Values values{};
    window->GetValues(values.data());
    return values;
  }
  void Click(int32_t childId) { ClickMiddleOf(window->FindChild(childId)); }

  // Members are destroyed in reverse order, so this buffer outlives the root that draws into it.
  CBackBuffer screen{640, 480};
  std::unique_ptr<ContainerWindow> root;
  RecordingReceiver owner;
  CitySettingsWindow* window = nullptr;
};

TEST_F(CitySettingsWindowTest, SlidersHoldTheValuesToTheirRanges) {
  const CitySettingsWindow::Values in{7, 0, 100, 250, -5, 50, 0, 1};
  window->SetValues(in.data());
  // Out-of-range values are clamped. The first slider's 7 becomes 3 and -5 becomes 0, and the
  // other sliders clamp 250 to 100. Values already in range pass through unchanged.
  EXPECT_EQ(Values(), (CitySettingsWindow::Values{3, 0, 100, 100, 0, 50, 0, 1}));
  // Child ids 3 to 10 are the eight sliders. All are vertical; the first tops out at 3 and the
  // rest at 100.
  for (int32_t id = 3; id <= 10; ++id) {
    auto* slider = dynamic_cast<SliderWindow*>(window->FindChild(id));
    ASSERT_NE(slider, nullptr);
    EXPECT_TRUE(slider->mVertical);
    EXPECT_EQ(slider->GetMaximum(), id == 3 ? 3 : 100);
  }
}

TEST_F(CitySettingsWindowTest, OkCancelAndEscapeReportWithoutClosing) {
  struct Case {
    const char* name;
    int32_t button;  // 0: Escape
    int32_t report;
  } cases[] = {{"OK", 1, 1001}, {"Cancel", 2, 1002}, {"Escape", 0, 1002}};
  for (const Case& c : cases) {
    owner.commands.clear();
    if (c.button)
      Click(c.button);
    else
      EXPECT_EQ(manager.OnKeyDown(platform::VK_ESCAPE, 0), 1);
    ASSERT_EQ(owner.commands.size(), 1u) << c.name;
    EXPECT_EQ(owner.commands[0].sender, window) << c.name;
    EXPECT_EQ(owner.commands[0].id, CitySettingsWindow::kWindowId) << c.name;
    EXPECT_EQ(owner.commands[0].code, c.report) << c.name;
    // Reporting does not close the window; closing is left to the owner.
    EXPECT_TRUE(GraphicWindow::IsValidWindow(window)) << c.name;
  }
  // Every key is taken, but a letter reports nothing: the count stays at the Escape case's one
  // report.
  EXPECT_EQ(manager.OnKeyDown('A', 0), 1);  // every key is the window's
  EXPECT_EQ(owner.commands.size(), 1u);
}

TEST_F(CitySettingsWindowTest, DraggingASliderChangesOnlyItsValue) {
  auto* fire = dynamic_cast<SliderWindow*>(window->FindChild(4));
  ASSERT_NE(fire, nullptr);
  // The slider's middle column and its top and bottom rows are turned into root coordinates. The
  // bottom row is shifted by the same offset as the top.
  int32_t x = fire->Width() / 2, top = 0, bottom = fire->Height() - 1;
  fire->GetRootWindow(&x, &top);
  bottom += top;
  manager.OnMouseDown(x, bottom, 1);
  manager.OnMouseMove(x, top);
  manager.OnMouseUp(x, top, 1);
  // Pressing at the bottom and dragging to the top takes the second slider to 100. Every other
  // slider keeps the 0 it opened with.
  EXPECT_EQ(Values(), (CitySettingsWindow::Values{0, 100, 0, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(owner.commands.empty());
}

}  // namespace
