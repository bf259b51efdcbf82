/*
 * Renders the default message box with OK and Cancel over a full-screen root and compares the
 * box's window image with its stored golden, region by region.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Drovane/text/LanguageStrings.h"
#include "Drovane/toolkit/ContainerWindow.h"
#include "StringIds.h"
#include "imagefiles/GamePalette.h"
#include "screens/dialogs/MessageBoxButtons.h"
#include "screens/dialogs/MessageBoxWindow.h"
#include "screens/DataSetScreenFixture.h"
#include "support/ImageCheck.h"

using platform::Rect;

namespace {

// The default look's box from the generated data set, composed through the root into the
// screen buffer.
class MessageBoxGoldenTest : public DataSetScreenFixture {};

TEST_F(MessageBoxGoldenTest, TheDefaultBoxWithItsTextTwoButtonsAndFirstStripFrame) {
  auto root = std::make_unique<ContainerWindow>(Rect{0, 0, 640, 480}, 0, screen, nullptr, 1);
  manager.SetRootWindow(root.get());
  auto* box = new MessageBoxWindow({0, 0, 0, 0}, kBoxOk | kBoxCancel,
                                   LocalizedString(kStringJoysticksChanged), 2010,
                                   root.get(), nullptr, 1, 1, "MBox.bmp", "button.bmp", "MBoxl.bmp");
  // The colours are set before Initialize so that the text and the buttons the box creates there
  // are built with them.
  const uint32_t text = 0x10151F, caption = 0x0A85DA, pressed = 0xD3DAFF;
  box->SetTextColor(&text);
  box->SetButtonColors(&caption, &pressed);
  box->Initialize();
  // Centring comes after Initialize because the box is given an empty rect and only takes its 420
  // x 320 size from its picture then; the golden regions are in that size's coordinates.
  box->CenterInRect(*root);
  ASSERT_EQ(box->Width(), 420);
  ASSERT_EQ(box->Height(), 320);
  manager.DrawWindows();

  EXPECT_TRUE(MatchesWindowGolden(*box, "message_box_default", {
      {"text", {98, 78, 368, 200}},
      {"button_ok", {198, 261, 270, 286}},
      {"button_cancel", {298, 261, 370, 286}},
  }));
  // The root is detached from the manager before the unique_ptr frees it at the end of the test.
  manager.SetRootWindow(nullptr);
}

}  // namespace
