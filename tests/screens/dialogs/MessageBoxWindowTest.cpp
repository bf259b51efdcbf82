/*
 * Tests the message box against a recording owner: which buttons a button mask shows and where,
 * how Escape and clicks answer the owner with the box id and a button bit, whether the box then
 * closes, and how colours, the animated strip and a display switch reach its drawing. Open builds
 * a box centred in the fixture's root, Buttons collects its push-button children in child order,
 * and Click routes a press and release through the window manager in root coordinates.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Drovane/graphics/BackBuffer.h"
#include "Drovane/toolkit/ContainerWindow.h"
#include "platform/input/VirtualKeys.h"
#include "screens/ScreensFixture.h"
#include "screens/dialogs/AnimStripWindow.h"
#include "screens/dialogs/MessageBoxButtons.h"
#include "screens/dialogs/MessageBoxWindow.h"
#include "screens/dialogs/SoundPushButton.h"

using platform::Rect;

namespace {

constexpr int32_t kBoxId = 2014;

class MessageBoxWindowTest : public ScreensFixture {
protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    // The box picture fixes the box's size; the strip is 149 x 93 with three frames whose pixels
    // read 130 plus the frame index, which the drawing test reads back.
    WritePlainBitmap("MBox.bmp", 420, 320, 21);
    WriteNumberedStrip("MBoxl.bmp", 149, 93, 3, 130);
    root = std::make_unique<ContainerWindow>(Rect{0, 0, 640, 480}, 0, &screen, nullptr, 1);
    manager.SetRootWindow(root.get());
  }
  void TearDown() override {
    manager.SetRootWindow(nullptr);
    root.reset();
    ScreensFixture::TearDown();
  }

  // The strip name defaults to the fixture's strip; an empty name opens a box without one, as the
  // display-switch test does.
  MessageBoxWindow* Open(uint32_t buttons, const char* strip = "MBoxl.bmp") {
    auto* box = new MessageBoxWindow({0, 0, 0, 0}, buttons, std::string("Sure?"), kBoxId, root.get(), &owner, 1, 1,
                                     nullptr, nullptr, strip);
    box->Initialize();
    box->CenterInRect(*root);
    return box;
  }
  // dynamic_cast skips children that are not push buttons, such as the strip, so only the buttons
  // remain, in child order.
  static std::vector<SoundPushButton*> Buttons(MessageBoxWindow& box) {
    std::vector<SoundPushButton*> buttons;
    for (GraphicWindow* child : box.mChildren) {
      if (auto* button = dynamic_cast<SoundPushButton*>(child)) buttons.push_back(button);
    }
    return buttons;
  }
  // A press and release of the mouse in the middle of a window, through the manager.
  void Click(GraphicWindow& window) {
    int32_t x = window.Width() / 2, y = window.Height() / 2;
    // The centre is in the window's own coordinates; GetRootWindow turns it in place into root
    // coordinates, which the manager's mouse handlers take.
    window.GetRootWindow(&x, &y);
    manager.OnMouseDown(x, y, 1);
    manager.OnMouseUp(x, y, 1);
  }

  CBackBuffer screen{640, 480};
  std::unique_ptr<ContainerWindow> root;
  RecordingReceiver owner;
};

// One row of the button-set table: the mask passed in, the ids and captions expected in child
// order, and the bit Escape must answer with.
struct ButtonSetCase {
  const char* name;
  uint32_t buttons;
  std::vector<uint32_t> shown;
  std::vector<const char*> captions;
  uint32_t escape;
};

// Lets gtest print a failing case by its name.
void PrintTo(const ButtonSetCase& c, std::ostream* os) { *os << c.name; }

class ButtonSetTest : public MessageBoxWindowTest, public testing::WithParamInterface<ButtonSetCase> {};

TEST_P(ButtonSetTest, ShowsItsButtonsInPlaceAndEscapeAnswersAShownOne) {
  const ButtonSetCase& c = GetParam();
  MessageBoxWindow* box = Open(c.buttons);
  std::vector<SoundPushButton*> buttons = Buttons(*box);
  ASSERT_EQ(buttons.size(), c.shown.size());
  for (size_t i = 0; i < buttons.size(); ++i) {
    EXPECT_EQ(static_cast<uint32_t>(buttons[i]->mId), c.shown[i]);
    EXPECT_EQ(buttons[i]->mCaption, c.captions[i]);
    // A lone button sits at left 244; two sit 100 apart at 194 and 294. Every rect is 10 wide and
    // 8 high at row 256.
    const int32_t left = buttons.size() == 1 ? 244 : (i == 0 ? 194 : 294);
    EXPECT_EQ(buttons[i]->mRect, (Rect{left, 256, left + 10, 264}));
  }
  // The modal box takes Escape, so OnKeyDown reports it handled, and the owner receives exactly
  // one command naming the box as sender.
  EXPECT_EQ(manager.OnKeyDown(platform::VK_ESCAPE, 0), 1);
  ASSERT_EQ(owner.commands.size(), 1u);
  EXPECT_EQ(owner.commands[0].sender, box);
  EXPECT_EQ(owner.commands[0].id, kBoxId);
  EXPECT_EQ(static_cast<uint32_t>(owner.commands[0].code), c.escape);
  // Having answered, the box has closed itself, so its pointer no longer names a valid window.
  EXPECT_FALSE(GraphicWindow::IsValidWindow(box));
}

// Escape answers a shown button: Cancel, No or Abort when one is shown, else the first.
INSTANTIATE_TEST_SUITE_P(
    Sets, ButtonSetTest,
    testing::Values(ButtonSetCase{"None", 0, {kBoxOk}, {"OK"}, kBoxOk},
                    ButtonSetCase{"Ok", kBoxOk, {kBoxOk}, {"OK"}, kBoxOk},
                    ButtonSetCase{"OkCancel", kBoxOk | kBoxCancel, {kBoxOk, kBoxCancel}, {"OK", "Cancel"}, kBoxCancel},
                    ButtonSetCase{"YesNo", kBoxYes | kBoxNo, {kBoxYes, kBoxNo}, {"Yes", "No"}, kBoxNo},
                    ButtonSetCase{"YesNoAbort", kBoxYes | kBoxNo | kBoxAbort, {kBoxYes, kBoxNo}, {"Yes", "No"}, kBoxNo},
                    ButtonSetCase{"OkYes", kBoxOk | kBoxYes, {kBoxOk, kBoxYes}, {"OK", "Yes"}, kBoxOk},
                    ButtonSetCase{"RetryAbort", kBoxRetry | kBoxAbort, {kBoxRetry, kBoxAbort}, {"Retry", "Abort"}, kBoxAbort},
                    ButtonSetCase{"AbortAlone", kBoxAbort, {kBoxAbort}, {"Abort"}, kBoxAbort},
                    ButtonSetCase{"NoButtonBits", 0x80008, {kBoxOk}, {"OK"}, kBoxOk}),
    [](const testing::TestParamInfo<ButtonSetCase>& info) { return std::string(info.param.name); });

// Each pass opens a fresh box because the previous one closed on answering; the empty child list
// of the root shows it also left its parent.
TEST_F(MessageBoxWindowTest, EachButtonAnswersWithItsBitAndTheBoxGoes) {
  for (uint32_t pressed : {kBoxYes, kBoxNo}) {
    owner.commands.clear();
    MessageBoxWindow* box = Open(kBoxYes | kBoxNo);
    GraphicWindow* button = box->FindChild(static_cast<int32_t>(pressed));
    ASSERT_NE(button, nullptr);
    Click(*button);
    ASSERT_EQ(owner.commands.size(), 1u);
    EXPECT_EQ(owner.commands[0].id, kBoxId);
    EXPECT_EQ(static_cast<uint32_t>(owner.commands[0].code), pressed);
    EXPECT_FALSE(GraphicWindow::IsValidWindow(box));
    EXPECT_TRUE(root->mChildren.empty());
  }
}

TEST_F(MessageBoxWindowTest, IsModalTakesEveryKeyAndStaysWhenItDoesNotCloseOnItsAnswer) {
  // The number 3 gives the box its text by string id, the empty picture name falls back to
  // MBox.bmp, and the second flag being 0 rather than 1 keeps the box open after it answers.
  auto* box = new MessageBoxWindow({0, 0, 0, 0}, kBoxOk, 3, kBoxId, root.get(), &owner, 1, 0, "", nullptr, "");
  box->Initialize();
  EXPECT_EQ(box->mText, "Are you sure you want to quit?");
  EXPECT_EQ(box->mImageFileName, "MBox.bmp");
  EXPECT_EQ(box->Width(), 420);
  // Being first in both the modal and the input lists is why the box takes 'A' and reports it
  // handled even though no button answers to it.
  EXPECT_EQ(GraphicWindow::listModalWindows.front(), box);
  EXPECT_EQ(GraphicWindow::listInputWindows.front(), box);
  EXPECT_EQ(manager.OnKeyDown('A', 0), 1);
  EXPECT_TRUE(owner.commands.empty());
  EXPECT_EQ(manager.OnKeyDown(platform::VK_ESCAPE, 0), 1);
  ASSERT_EQ(owner.commands.size(), 1u);
  // The answer went out, yet the box stays valid and must be closed by hand.
  EXPECT_TRUE(GraphicWindow::IsValidWindow(box));
  EXPECT_EQ(Buttons(*box).size(), 1u);
  EXPECT_EQ(box->mChildren.size(), 1u) << "no strip without its name";
  box->Close();
}

TEST_F(MessageBoxWindowTest, ItsColoursReachTheTextAndTheButtons) {
  auto* box = new MessageBoxWindow({0, 0, 0, 0}, kBoxOk, std::string("Hello"), kBoxId, root.get(), &owner, 1, 1,
                                   nullptr, nullptr, "MBoxl.bmp");
  const uint32_t text = 0x10151F, caption = 0x0A85DA, pressed = 0xD3DAFF;
  box->SetTextColor(&text);
  // Each SetButtonColors call passes null for the colour it leaves alone; together the two calls
  // set both, as the button's colours show.
  box->SetButtonColors(&caption, nullptr);
  box->SetButtonColors(nullptr, &pressed);
  box->Initialize();
  EXPECT_EQ(box->mTextColor, text);
  SoundPushButton* ok = Buttons(*box).at(0);
  EXPECT_EQ(ok->mCaptionColor, caption);
  EXPECT_EQ(ok->mPressedCaptionColor, pressed);
  auto* strip = dynamic_cast<AnimStripWindow*>(box->mChildren.front());
  ASSERT_NE(strip, nullptr) << "the strip lies under the buttons";
  // The strip is the first child, so it is drawn before the buttons; its rect is the 149 x 93
  // picture placed at 52, 211 in the box.
  EXPECT_EQ(strip->mRect, (Rect{52, 211, 201, 304}));
  EXPECT_EQ(strip->mMode, kStripPingPong);
  EXPECT_EQ(strip->mFrameDelayMs, 55u);
  EXPECT_EQ(strip->mRunning, 1);
  box->Close();
}

TEST_F(MessageBoxWindowTest, TheFirstOfTwoButtonsIsDrawnOverEachStripFrame) {
  MessageBoxWindow* box = Open(kBoxOk | kBoxCancel);
  GraphicWindow* ok = box->FindChild(kBoxOk);
  for (int32_t frame = 0; frame < 3; ++frame) {
    manager.DrawWindows();
    // Pixel 195, 257 lies inside the OK button's rect, so the button must cover the strip there on
    // every frame, while 190 lies left of the button on the strip.
    EXPECT_EQ(PixelAt(*box->mpImage, 195, 257), 101) << "the button's up frame, frame " << frame;
    EXPECT_EQ(PixelAt(*box->mpImage, 190, 257), 130 + frame) << "the strip beside it";
    // 56 ms passes the 55 ms frame delay, so each loop's draw shows the next strip frame.
    clock.systemMs += 56;
  }
  // The button draws straight into the box's own image.
  EXPECT_EQ(ok->mpTarget, box->mpImage);
  box->Close();
}

// Destroying and recreating every image below the root must leave the box's pixels unchanged, so
// the text is drawn again rather than lost.
TEST_F(MessageBoxWindowTest, ADisplaySwitchKeepsTheText) {
  MessageBoxWindow* box = Open(kBoxOk, "");
  const std::vector<std::vector<uint8_t>> before = PixelRows(*box->mpImage);
  root->DestroyImages();
  root->CreateImages();
  EXPECT_EQ(PixelRows(*box->mpImage), before);
  box->Close();
}

// Caption ids run 20 to 25 in button order; a bit that names no button gives 0.
TEST(MessageBoxButtonsTest, CaptionIdsOfTheSixButtons) {
  EXPECT_EQ(ButtonCaptionId(kBoxOk), 20);
  EXPECT_EQ(ButtonCaptionId(kBoxCancel), 21);
  EXPECT_EQ(ButtonCaptionId(kBoxYes), 22);
  EXPECT_EQ(ButtonCaptionId(kBoxNo), 23);
  EXPECT_EQ(ButtonCaptionId(kBoxRetry), 24);
  EXPECT_EQ(ButtonCaptionId(kBoxAbort), 25);
  EXPECT_EQ(ButtonCaptionId(0x8), 0);
}

}  // namespace
