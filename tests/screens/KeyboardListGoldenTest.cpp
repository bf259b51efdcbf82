/*
 * Draws the keyboard controls listing, centred in a 640 by 480 root, with a fixed set of bindings
 * and their command and key names. The window is compared with a golden image that has loosely
 * compared text rows for the title, headings, columns and OK button.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "DataSetScreenFixture.h"
#include "Drovane/StringTableFixture.h"
#include "Drovane/toolkit/ContainerWindow.h"
#include "screens/KeyboardListWindow.h"

using platform::Rect;

namespace {

class KeyboardListGoldenTest : public DataSetScreenFixture {
protected:
  // Gives the title, headings, separators, modifier names, five command names and the key names
  // used in the listing.
  ScopedStringTable strings{{{220, "Keyboard Controls"}, {221, "OK"}, {223, "Command"}, {224, "Keys"}, {225, ", "},
                             {226, "-"}, {227, "Control"}, {228, "Alt"}, {229, "Shift"}, {156, "Rotate left"},
                             {157, "Rotate right"}, {158, "Move forward"}, {159, "Move backward"},
                             {162, "Increase altitude"}, {737, "Left"}, {738, "Up"}, {739, "Right"}, {740, "Down"},
                             {765, "A"}, {768, "D"}, {783, "S"}, {787, "W"}, {812, "F1"}}};
};

TEST_F(KeyboardListGoldenTest, TheListingCentredWithItsFirstRowSelected) {
  auto root = std::make_unique<ContainerWindow>(Rect{0, 0, 640, 480}, 0, screen, nullptr, 1);
  manager.SetRootWindow(root.get());
  auto* window = new KeyboardListWindow(root.get(), nullptr);
  window->Initialize();
  window->CenterInRect(*root);
  // Centring only places the window correctly if this is the size that Initialize set.
  ASSERT_EQ(window->Width(), 510);
  ASSERT_EQ(window->Height(), 410);
  // Nine bindings of six values each. The second value repeats (6, 8 and 9 appear twice each), so
  // some rows list more than one key.
  window->AddBindings({{0, 6, 0x25, 0, 0, 0}, {0, 6, 0x41, 0, 0, 0}, {0, 7, 0x27, 0, 0, 0}, {0, 8, 0x26, 0, 0, 0},
                       {0, 8, 0x57, 0, 0, 0}, {0, 9, 0x28, 0, 0, 0}, {0, 9, 0x53, 0, 0, 0}, {0, 12, 0x70, 2, 0, 0},
                       {1, 7, 0, 0, 0, 0}});
  // No row is selected by the test. The first row's selection is the window's own state after
  // Initialize.
  manager.DrawWindows();

  EXPECT_TRUE(MatchesWindowGolden(*window, "keyboard_list", {
      {"title", {112, 40, 398, 69}, 0xF7E363D2},
      {"headings", {64, 98, 446, 116}, 0x371B815A},
      {"columns", {64, 116, 446, 326}, 0x7231EA61},
      {"button_ok", {354, 364, 434, 396}, 0x4AFC4DB1},
  }));
  // The manager lets go of the root before the root's unique_ptr is destroyed at the end of the
  // scope.
  manager.SetRootWindow(nullptr);
}

}  // namespace
