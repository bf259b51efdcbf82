/*
 * Draws the keyboard listing centred on a 640 by 480 root, fills it with keyboard bindings and one
 * joystick binding, and compares its title, headings, columns and OK button against a stored
 * picture. The size asserts guard the layout.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Drovane/toolkit/ContainerWindow.h"
#include "game/GameCommandId.h"
#include "screens/DataSetScreenFixture.h"
#include "screens/options/KeyboardListWindow.h"

using platform::Rect;

namespace {

class KeyboardListGoldenTest : public DataSetScreenFixture {};

TEST_F(KeyboardListGoldenTest, TheListingCentredWithItsFirstRowSelected) {
  auto root = std::make_unique<ContainerWindow>(Rect{0, 0, 640, 480}, 0, screen, nullptr, 1);
  manager.SetRootWindow(root.get());
  auto* window = new KeyboardListWindow(root.get(), nullptr);
  window->Initialize();
  window->CenterInRect(*root);
  ASSERT_EQ(window->Width(), 510);
  ASSERT_EQ(window->Height(), 410);
  // Fields are device (0 keyboard, 1 joystick), command, key and modifiers. Three commands get two
  // keys each, and key 0x70 carries modifier 2.
  window->AddBindings({{0, kCommandRotateLeft, 0x25, 0, 0, 0},
                       {0, kCommandRotateLeft, 0x41, 0, 0, 0},
                       {0, kCommandRotateRight, 0x27, 0, 0, 0},
                       {0, kCommandMoveForward, 0x26, 0, 0, 0},
                       {0, kCommandMoveForward, 0x57, 0, 0, 0},
                       {0, kCommandMoveBackward, 0x28, 0, 0, 0},
                       {0, kCommandMoveBackward, 0x53, 0, 0, 0},
                       {0, kCommandIncreaseAltitude, 0x70, 2, 0, 0},
                       {1, kCommandRotateRight, 0, 0, 0, 0}});
  manager.DrawWindows();

  EXPECT_TRUE(MatchesWindowGolden(*window, "keyboard_list", {
      {"title", {112, 40, 398, 69}},
      {"headings", {64, 98, 446, 116}},
      {"columns", {64, 116, 446, 326}},
      {"button_ok", {354, 364, 434, 396}},
  }));
  manager.SetRootWindow(nullptr);
}

}  // namespace
