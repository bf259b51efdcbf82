/*
 * Tests the text entry field and the message box that wraps one: the field shows its text with a
 * caret appended, takes printable single-byte characters, removes the last one on Backspace or
 * Delete, blinks the caret on the fixture's clock and copies its text into bounded buffers. The
 * box puts its field first for input, limits it to 127 characters and answers its owner with a
 * button bit, and the owner can read the text as the answer arrives, before the box closes.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Drovane/graphics/BackBuffer.h"
#include "Drovane/toolkit/ContainerWindow.h"
#include "platform/input/VirtualKeys.h"
#include "screens/ScreensFixture.h"
#include "screens/dialogs/MessageBoxButtons.h"
#include "screens/dialogs/TextEntryField.h"
#include "screens/dialogs/TextEntryMessageBox.h"

using platform::Rect;

namespace {

class TextEntryFieldTest : public ScreensFixture {
protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    WritePlainBitmap("panel.bmp", 300, 120, 21);
    WritePlainBitmap("field.bmp", 270, 100, 30);
    // The panel is a plain parent window with its own image, so the field's drawing shows up in
    // the panel's pixels.
    panel = std::make_unique<GraphicWindow>("panel.bmp", Rect{0, 0, 1, 1}, 1, nullptr, nullptr, 0, -1);
  }
  void TearDown() override {
    panel.reset();
    ScreensFixture::TearDown();
  }

  TextEntryField* MakeField(const std::string& text = "") {
    // The field covers 10, 10 to 280, 110 inside the panel, which the background test's corner
    // pixels check.
    auto* field = new TextEntryField({10, 10, 280, 110}, 0, text, panel.get(), nullptr, 1, "field.bmp");
    field->Initialize();
    return field;
  }
  // The cheat box's shape, OK and Cancel, answering owner.
  TextEntryMessageBox* MakeBox(RecordingReceiver& owner) {
    WritePlainBitmap("MBox.bmp", 420, 320, 21);
    auto* box = new TextEntryMessageBox({0, 0, 0, 0}, kBoxOk | kBoxCancel, 3, "", 2015, panel.get(), &owner, 1, 1,
                                        "field.bmp", "MBox.bmp", "button.bmp", "");
    box->Initialize();
    return box;
  }
  static std::string Text(const TextEntryField& field) {
    std::string text;
    field.GetText(text);
    return text;
  }

  std::unique_ptr<GraphicWindow> panel;
};

TEST_F(TextEntryFieldTest, TypingGoesBeforeTheCaretAndControlCharactersAreIgnored) {
  TextEntryField* field = MakeField("ab");
  // The caption is the text plus the caret character, while GetText returns the text alone.
  EXPECT_EQ(field->mCaption, "ab_");
  EXPECT_EQ(GraphicWindow::listInputWindows.front(), field);
  EXPECT_EQ(field->OnChar('c'), 1);
  // 0xE9 fits in one byte and is taken; tab, newline, carriage return, Escape and backspace as
  // characters are refused, and so is 0x20AC.
  EXPECT_EQ(field->OnChar(0xE9), 1);
  for (uint32_t control : {9u, 10u, 13u, 27u, 8u}) EXPECT_EQ(field->OnChar(control), 0) << control;
  EXPECT_EQ(field->OnChar(0x20AC), 0) << "no single character";
  // Enter is taken by a bare field with no owner and answers nobody.
  EXPECT_EQ(field->OnKeyDown(platform::VK_RETURN, 0), 1);
  EXPECT_EQ(field->OnKeyDown(platform::VK_ESCAPE, 0), 1) << "Escape is the field's too";
  EXPECT_EQ(Text(*field), "abc\xE9");
  EXPECT_EQ(field->mCaption, "abc\xE9_");
}

TEST_F(TextEntryFieldTest, BackspaceAndDeleteTakeTheLastCharacterAndNothingOfAnEmptyField) {
  TextEntryField* field = MakeField("xyz");
  // Backspace and Delete each drop the last character, so xyz becomes x.
  field->OnKeyDown(platform::VK_BACK, 0);
  field->OnKeyDown(platform::VK_DELETE, 0);
  EXPECT_EQ(field->mCaption, "x_");
  EXPECT_EQ(field->DeleteLastChar(), 1);
  // DeleteLastChar returns 1 when it removed a character and 0 on an empty text, which leaves the
  // caption as the caret alone.
  EXPECT_EQ(field->DeleteLastChar(), 0);
  field->OnKeyDown(platform::VK_BACK, 0);
  EXPECT_EQ(field->mCaption, "_");
  EXPECT_EQ(Text(*field), "");
}

TEST_F(TextEntryFieldTest, TheBoxsFieldTakes127CharactersAndRefusesThe128th) {
  RecordingReceiver owner;
  TextEntryMessageBox* box = MakeBox(owner);
  EXPECT_EQ(GraphicWindow::listInputWindows.front(), box->mpField);
  EXPECT_EQ(box->mpField->mRect, (Rect{100, 100, 370, 200}));
  // 'a' + i % 26 cycles through the lowercase letters; each of the 127 characters goes through the
  // manager to the field as the first input window.
  for (int32_t i = 0; i < 127; ++i) ASSERT_EQ(manager.OnChar('a' + i % 26), 1) << i;
  // The 128th character is refused and reported as not handled.
  EXPECT_EQ(manager.OnChar('z'), 0);
  std::string text;
  box->GetText(text);
  EXPECT_EQ(text.size(), 127u);
  // Escape goes to the field, which takes it, so nothing reaches the owner.
  EXPECT_EQ(manager.OnKeyDown(platform::VK_ESCAPE, 0), 1);
  EXPECT_TRUE(owner.commands.empty()) << "the box is answered by its buttons";

  // The owner's action runs as each command arrives, so reading the text there proves the text
  // still exists before the box closes.
  owner.action = [&text](GraphicWindow* sender) { static_cast<TextEntryMessageBox*>(sender)->GetText(text); };
  text.clear();
  // A DoCommand with the OK button as sender and kControlChanged is what a click on OK delivers.
  box->DoCommand(box->FindChild(kBoxOk), kBoxOk, kControlChanged, 0);
  ASSERT_EQ(owner.commands.size(), 1u);
  EXPECT_EQ(owner.commands[0].code, static_cast<int32_t>(kBoxOk));
  EXPECT_EQ(text.size(), 127u) << "the owner reads the text as the answer arrives";
  EXPECT_FALSE(GraphicWindow::IsValidWindow(box));
}

TEST_F(TextEntryFieldTest, EnterInTheBoxsFieldAnswersOkWithTheTextTyped) {
  RecordingReceiver owner;
  TextEntryMessageBox* box = MakeBox(owner);
  std::string text;
  owner.action = [&text](GraphicWindow* sender) { static_cast<TextEntryMessageBox*>(sender)->GetText(text); };
  for (char c : std::string("atlas")) manager.OnChar(static_cast<uint8_t>(c));
  // Unlike Enter in a bare field, Enter in the box's field answers the owner with OK.
  EXPECT_EQ(manager.OnKeyDown(platform::VK_RETURN, 0), 1);
  ASSERT_EQ(owner.commands.size(), 1u);
  EXPECT_EQ(owner.commands[0].code, static_cast<int32_t>(kBoxOk));
  EXPECT_EQ(text, "atlas");
  EXPECT_FALSE(GraphicWindow::IsValidWindow(box));
}

TEST_F(TextEntryFieldTest, TheCaretBlinksEverySevenTenthsOfASecond) {
  TextEntryField* field = MakeField("go");
  panel->Draw();
  EXPECT_FALSE(field->NeedsRedraw());
  // The period is 700000 microseconds: at exactly that nothing is due, and one more makes the next
  // draw turn the caret into a space.
  clock.counter += 700000;
  EXPECT_FALSE(field->NeedsRedraw());
  clock.counter += 1;
  panel->Draw();
  EXPECT_EQ(field->mCaption, "go ");
  // Another full period brings the underscore back, and the text never includes the caret.
  clock.counter += 700001;
  panel->Draw();
  EXPECT_EQ(field->mCaption, "go_");
  EXPECT_EQ(Text(*field), "go");
}

TEST_F(TextEntryFieldTest, DrawsItsBackgroundAtItsPlace) {
  MakeField();
  panel->Draw();
  // 9, 9 is just outside the field, 279, 109 is its last pixel and 280, 110 is outside again,
  // because the rect's right and bottom edges are exclusive.
  EXPECT_EQ(PixelAt(*panel->mpImage, 9, 9), 21);
  EXPECT_EQ(PixelAt(*panel->mpImage, 279, 109), 30);
  EXPECT_EQ(PixelAt(*panel->mpImage, 280, 110), 21);
}

TEST_F(TextEntryFieldTest, GetTextCharsCopiesTheCaretOnlyWhenThereIsRoomAndNeverPastTheBuffer) {
  TextEntryField* field = MakeField("abc");
  char buffer[8];
  std::memset(buffer, '#', sizeof buffer);
  // With size 7, abc_ and its terminator fit and 4 is returned; with size 3 only two characters
  // fit before the terminator, so the caret is left out; size 0 writes nothing at all.
  EXPECT_EQ(field->GetTextChars(buffer, 7), 4);
  EXPECT_STREQ(buffer, "abc_");
  std::memset(buffer, '#', sizeof buffer);
  EXPECT_EQ(field->GetTextChars(buffer, 3), 2);
  EXPECT_STREQ(buffer, "ab");
  EXPECT_EQ(buffer[3], '#') << "nothing past the size given";
  EXPECT_EQ(field->GetTextChars(buffer, 0), 0);
  EXPECT_EQ(buffer[0], 'a');
}

}  // namespace
