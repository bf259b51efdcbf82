/*
 * Gives each test a 640 × 480 MainWindow on the memory display, with a screen buffer that
 * MakeScreen builds on demand. TearDown deletes the screen before the window, then checks that the
 * palette, surface memory and locks were all given back.
 */
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "Drovane/graphics/DirectDrawObject.h"
#include "Drovane/graphics/FlatImage.h"
#include "Drovane/app/MainWindow.h"
#include "Drovane/graphics/BackBuffer.h"
#include "Drovane/graphics/ScreenBuffer.h"
#include "platform/window/MessageQueue.h"
#include "platform/display/SystemPalette.h"
#include "platform/window/Window.h"

// A 640 x 480 main window with the screen buffer presenting into it, on the memory
// display; the window keeps what was presented.
class ScreenFixture : public testing::Test {
protected:
  void SetUp() override {
    // Resets the palette so one test's colours cannot change the next test's colour matching.
    platform::ResetSystemPalette();
    ASSERT_EQ(DDEnable(), 0u);
    window = new MainWindow(640, 480, 0x1B, "Screen");
    ASSERT_NE(window->mWindow, platform::kNoWindow);
    // The cooperative level needs the window's handle, so it is set after the window is made.
    ASSERT_EQ(lpDD->SetCooperativeLevel(window->mWindow, platform::kCooperativeNormal), 0u);
  }
  void TearDown() override {
    // Deleting a null pointer is harmless when a test never called MakeScreen.
    delete screen;
    delete window;
    // Drops anything the window posted so it cannot reach the next test.
    platform::ClearMessageQueue();
    EXPECT_EQ(lpPalette, nullptr);
    EXPECT_EQ(gSurfaceMemory, 0);
    EXPECT_EQ(gLockCount, 0);
    DDDisable();
  }

  void MakeScreen(int32_t windowed, const uint32_t* colours) {
    screen = new ScreenBuffer(window, 640, 480, colours, 1, windowed, 0);
    ASSERT_EQ(screen->mValid, 1);
    // The window takes the screen as its back buffer first, and only then are its screen
    // rectangles updated.
    window->SetBackBuffer(screen);
    window->UpdateScreenRects();
  }

  platform::WindowPicture Shown() const {
    platform::WindowPicture picture;
    EXPECT_TRUE(platform::GetWindowPicture(window->mWindow, picture));
    return picture;
  }

  // A palette whose colour i is (i, 255 - i, i / 2).
  static std::array<uint32_t, 256> Ramp() {
    std::array<uint32_t, 256> colours{};
    // For example, i = 100 gives 100 << 16 | 155 << 8 | 50.
    for (uint32_t i = 0; i < 256; ++i) colours[i] = i << 16 | (255 - i) << 8 | i / 2;
    return colours;
  }

  MainWindow* window = nullptr;
  ScreenBuffer* screen = nullptr;
};
