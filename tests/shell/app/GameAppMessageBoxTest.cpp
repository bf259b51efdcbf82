/*
 * Checks the game's message boxes. The tests cover the look taken from the mode on top of the
 * stack, the count of open boxes, the cheat text-entry box, the chain of quit, save and notice
 * boxes after a close request, the system box used when a picture cannot be loaded, drawing, click
 * sounds and a failed save. The fixture writes its bitmaps into the isolated data folder before
 * Prepare. Tests then push modes onto the mode stack directly and answer boxes through the
 * fixture's Press and Box helpers.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Drovane/files/DataPaths.h"
#include "Drovane/graphics/ScreenBuffer.h"
#include "Drovane/debug/SystemReport.h"
#include "StringIds.h"
#include "imagefiles/BmpWriter.h"
#include "imagefiles/ControlImages.h"
#include "imagefiles/GamePalette.h"
#include "platform/window/MessageQueue.h"
#include "platform/input/VirtualKeys.h"
#include "screens/dialogs/ControlClickSound.h"
#include "screens/dialogs/MessageBoxButtons.h"
#include "screens/dialogs/MessageBoxWindow.h"
#include "screens/dialogs/TextEntryField.h"
#include "screens/dialogs/TextEntryMessageBox.h"
#include "shell/commands/CommandTable.h"
#include "game/career/CareerTable.h"
#include "game/career/GameState.h"
#include "game/city/CityStart.h"
#include "shell/app/GameAppCommands.h"
#include "shell/app/GameAppDisplay.h"
#include "shell/app/GameAppModes.h"
#include "shell/app/GameAppWindows.h"
#include "shell/modes/MessageBoxIds.h"
#include "PreparedGameFixture.h"

using namespace platform;

namespace {

// A prepared game in a window over a data set with the boxes and push buttons of the main
// menu and of the flight: a box whose pictures are missing is asked in the system's box.
class GameAppMessageBoxTest : public PreparedGame<CGameApp> {
protected:
  void SetUp() override {
    PreparedGame::SetUp();
    // Boxes are 420 by 320 and filled with palette index 21, which
    // TheMainMenuAndFlightDrawTheirBoxes later reads back from the middle of the screen.
    for (const char* box : {"MBox.bmp", "MBox6.bmp"}) WriteBitmap(box, {420, 320, std::vector<uint8_t>(420 * 320, 21)});
    for (const char* button : {"button.bmp", "button6.bmp"}) WriteBitmap(button, ButtonImage());
    // The bitmaps are written first, so the data folder already holds them when the game is
    // prepared.
    ASSERT_NO_FATAL_FAILURE(Prepare(false));
  }

  // Encodes the image as a BMP with the game palette and stores it under data/bmp; a second call
  // with the same name overwrites the file.
  void WriteBitmap(const std::string& name, const ControlImage& image) {
    const GamePaletteColours& palette = GamePalette();
    const std::vector<uint8_t> bytes =
        WriteBmp(image.width, image.height, image.pixels, std::vector<Rgb>(palette.begin(), palette.end()));
    files.folder.Write("data/bmp/" + name, std::string(bytes.begin(), bytes.end()));
  }

  // The exit codes of the quit messages queued.
  std::vector<uintptr_t> QuitCodes() {
    std::vector<uintptr_t> codes;
    Message message;
    // The loop runs until the queue reports no message, so each call drains the queue and drops
    // every message that is not WM_QUIT.
    while (PeekMessage(message)) {
      if (message.message == WM_QUIT) codes.push_back(message.wParam);
    }
    return codes;
  }
};

// One row per mode: the box, button and strip bitmaps expected, and the text colour.
struct LookCase {
  const char* name;
  int32_t mode;
  // -1: no hangar window.
  int32_t hangarDay;
  const char* box;
  const char* button;
  const char* strip;
  uint32_t textColor;
};

// Makes gtest print the case's name in failure output instead of the struct's bytes.
void PrintTo(const LookCase& c, std::ostream* os) { *os << c.name; }

class MessageBoxLookTest : public GameAppMessageBoxTest, public testing::WithParamInterface<LookCase> {};

TEST_P(MessageBoxLookTest, TheBoxTakesTheLookOfTheScreenOnTop) {
  const LookCase& c = GetParam();
  int32_t day = c.hangarDay;
  // The flag points at the local day, so it is cleared again at the end of the test, before day
  // goes out of scope.
  if (c.hangarDay != -1) app->Modes().mpHangarDayFlag = &day;
  app->Modes().mModeStack.push_back(c.mode);
  // Each mode's own pictures are written so the box can load them; without them the message goes
  // to the system box instead.
  WriteBitmap(c.box, {420, 320, std::vector<uint8_t>(420 * 320, 21)});
  WriteBitmap(c.button, ButtonImage());
  MessageBoxWindow* box = app->ShowMessageBox(kNoticeBox, "Saved.", kBoxOk);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->mImageFileName, c.box);
  EXPECT_EQ(box->mButtonBitmap, c.button);
  EXPECT_EQ(box->mStripBitmap, c.strip);
  EXPECT_EQ(box->mTextColor, c.textColor);
  app->Modes().mpHangarDayFlag = nullptr;
}

// HangarWithoutItsWindow expects the night look, so a null hangar-day flag is treated like night.
INSTANTIATE_TEST_SUITE_P(
    Modes, MessageBoxLookTest,
    testing::Values(LookCase{"Catalog", kModeCatalog, -1, "MBox3.bmp", "button3.bmp", "MBoxl3.bmp", 0x15184A},
                    LookCase{"Flight", kModeFlight, -1, "MBox.bmp", "button.bmp", "MBoxl.bmp", 0x10151F},
                    LookCase{"HangarByDay", kModeHangar, 1, "MBox2d.bmp", "button2d.bmp", "MBoxl2d.bmp", 0x182139},
                    LookCase{"HangarByNight", kModeHangar, 0, "MBox2.bmp", "button2.bmp", "MBoxl2.bmp", 0x191F41},
                    LookCase{"HangarWithoutItsWindow", kModeHangar, -1, "MBox2.bmp", "button2.bmp", "MBoxl2.bmp",
                             0x191F41},
                    LookCase{"MainMenu", kModeMainMenu, -1, "MBox6.bmp", "button6.bmp", "MBoxl6.bmp", 0x10151F},
                    LookCase{"Career", kModeCareer, -1, "MBox1.bmp", "button1.bmp", "MBoxl1.bmp", 0x5A5048},
                    LookCase{"Inventory", kModeInventory, -1, "MBox5.bmp", "button5.bmp", "MBoxl5.bmp", 0x15184A}),
    [](const testing::TestParamInfo<LookCase>& info) { return std::string(info.param.name); });

TEST_F(GameAppMessageBoxTest, BoxesAreCountedOpenAndClosedNeverBelowZero) {
  MessageBoxWindow* first = app->ShowMessageBox(kNoticeBox, "One", kBoxOk);
  // The second box takes a different id so both boxes stay open at once.
  app->ShowStringMessage(kNoticeBox + 1, kStringQuitQuestion, kBoxYes | kBoxNo);
  EXPECT_EQ(app->Windows().mOpenBoxCount, 2);
  EXPECT_EQ(first->mpParent, app->Windows().mpRootWindow);
  EXPECT_EQ(first->mpNotify, static_cast<CommandReceiver*>(app.get()));
  EXPECT_EQ(first->mCloseOnAnswer, 1);
  // The box is closed three times for two open boxes, so the count must stop at zero rather than
  // go negative.
  for (int32_t i = 0; i < 3; ++i) app->OnMessageBoxClosed();
  EXPECT_EQ(app->Windows().mOpenBoxCount, 0);
}

TEST_F(GameAppMessageBoxTest, TheCheatBoxAsksWithOkAndCancelInTheDefaultLook) {
  // The catalog is on top, yet the cheat box below expects MBox.bmp, not the catalog's MBox3.bmp:
  // the cheat box ignores the mode's look.
  app->Modes().mModeStack.push_back(kModeCatalog);
  EXPECT_EQ(app->ShowTextEntryBox(), 1);
  auto* box = dynamic_cast<TextEntryMessageBox*>(app->Windows().mpRootWindow->FindChild(2015));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->mButtons, kBoxOk | kBoxCancel);
  EXPECT_EQ(box->mTextStringId, static_cast<int32_t>(kStringCheatPrompt));
  EXPECT_EQ(box->mImageFileName, "MBox.bmp");
  EXPECT_EQ(box->mpField->mBackgroundBitmap, "MBoxCht.bmp");
  EXPECT_EQ(box->mTextColor, 0x10151Fu);
  EXPECT_EQ(app->Windows().mOpenBoxCount, 1);
  // Answering Cancel both closes the box and lowers the open count.
  Press(*box, kBoxCancel);
  EXPECT_EQ(app->Windows().mOpenBoxCount, 0);
  EXPECT_EQ(app->Windows().mpRootWindow->FindChild(2015), nullptr);
}

TEST_F(GameAppMessageBoxTest, InFlightTheCloseRequestAsksAndEscapeAnswersNo) {
  app->Modes().mModeStack.push_back(kModeFlight);
  commander.OnCloseRequest();
  MessageBoxWindow* prompt = Box(kQuitPromptBox);
  ASSERT_NE(prompt, nullptr);
  EXPECT_EQ(prompt->mButtons, kBoxYes | kBoxNo);
  // A 420 by 320 box in a 640 by 480 root: left (640-420)/2 = 110 and top (480-320)/2 = 80, so
  // right 530 and bottom 400.
  EXPECT_EQ(prompt->mRect, (Rect{110, 80, 530, 400})) << "centred in the root";
  EXPECT_EQ(app->Windows().mQuitPromptOpen, 1);
  commander.OnCloseRequest();
  EXPECT_EQ(app->Windows().mOpenBoxCount, 1) << "one question at a time";

  // Both key-down and key-up are sent before the prompt is checked.
  commander.OnKeyDown(VK_ESCAPE);
  commander.OnKeyUp(VK_ESCAPE);
  EXPECT_EQ(Box(kQuitPromptBox), nullptr);
  EXPECT_EQ(app->Windows().mQuitPromptOpen, 0);
  EXPECT_EQ(app->Windows().mQuitConfirmed, 0);
  EXPECT_EQ(app->Windows().mOpenBoxCount, 0);
  EXPECT_EQ(app->CurrentMode(), kModeFlight);
}

TEST_F(GameAppMessageBoxTest, YesInFlightAsksAboutSavingAndANoticeThenEndsTheGame) {
  app->Modes().mModeStack.push_back(kModeFlight);
  commander.OnCloseRequest();
  // Yes sets the confirmed flag and replaces the quit prompt with the save prompt, keeping the
  // open count at 1.
  Press(kQuitPromptBox, kBoxYes);
  EXPECT_EQ(Box(kQuitPromptBox), nullptr);
  EXPECT_EQ(app->Windows().mQuitConfirmed, 1);
  MessageBoxWindow* save = Box(kSavePromptBox);
  ASSERT_NE(save, nullptr);
  EXPECT_EQ(save->mButtons, kBoxYes | kBoxNo);
  EXPECT_EQ(app->Windows().mOpenBoxCount, 1);

  MessageBoxWindow* notice = app->ShowMessageBox(kNoticeBox, "Game saved!", kBoxOk);
  // With the quit confirmed, answering a notice with OK ends the game: the mode becomes quit and
  // the root loses all its children.
  Press(*notice, kBoxOk);
  EXPECT_EQ(app->CurrentMode(), kModeQuit);
  EXPECT_TRUE(app->Windows().mpRootWindow->mChildren.empty()) << "every screen is gone";
  // The quit message is only queued by the next frame, not by the answer itself.
  app->RunFrame();
  EXPECT_EQ(QuitCodes(), std::vector<uintptr_t>{0});
}

TEST_F(GameAppMessageBoxTest, ANoticeWithoutAConfirmedQuitLeavesTheModeAlone) {
  app->Modes().mModeStack.push_back(kModeFlight);
  // With no confirmed quit, the same OK only closes the notice.
  Press(*app->ShowMessageBox(kNoticeBox, "Game saved!", kBoxOk), kBoxOk);
  EXPECT_EQ(app->CurrentMode(), kModeFlight);
  EXPECT_EQ(app->Windows().mOpenBoxCount, 0);
}

TEST_F(GameAppMessageBoxTest, BeforeFlightTheCloseRequestEndsTheProgramWithStatusZero) {
  // With no flight on the mode stack, the close request skips the prompt and goes straight to the
  // quit mode.
  commander.OnCloseRequest();
  EXPECT_EQ(app->Windows().mpRootWindow->FindChild(kQuitPromptBox), nullptr);
  EXPECT_EQ(app->CurrentMode(), kModeQuit);
  app->RunFrame();
  EXPECT_EQ(QuitCodes(), std::vector<uintptr_t>{0});
}

TEST_F(GameAppMessageBoxTest, CommandTwoHundredFourShowsTheSystemReport) {
  EXPECT_TRUE(app->Commands().mCommandTable.HasRow(kCommandToggleRadio));
  ASSERT_TRUE(app->Commands().mCommandTable.HasRow(kCommandSystemReport));
  app->ExecuteCommand(kCommandSystemReport);
  MessageBoxWindow* report = Box(kNoticeBox);
  ASSERT_NE(report, nullptr);
  // The text must equal a report built at the same moment.
  EXPECT_EQ(report->mText, BuildSystemReport());
  EXPECT_EQ(report->mButtons, kBoxOk);
  EXPECT_EQ(app->Windows().mOpenBoxCount, 1);
}

// A box whose own picture is missing or damaged would be an empty place no click answers:
// its message comes in the system's box, and no game box stays open.
TEST_F(GameAppMessageBoxTest, ABoxWithoutItsPicturesIsAskedInTheSystemsBox) {
  struct Case {
    const char* name;
    const char* picture;
    const char* bytes;  // empty: the picture is left out
  } const cases[] = {{"missing box", "MBox1.bmp", ""}, {"missing button", "button1.bmp", ""},
                     {"damaged box", "MBox1.bmp", "BM not a picture"}, {"damaged button", "button1.bmp", "BM"}};
  for (const Case& c : cases) {
    // Both pictures are restored on every pass, so each case breaks only its own picture.
    WriteBitmap("MBox1.bmp", {420, 320, std::vector<uint8_t>(420 * 320, 21)});
    WriteBitmap("button1.bmp", ButtonImage());
    // Non-empty bytes overwrite the picture with damaged content; empty bytes delete the file.
    if (*c.bytes) {
      files.folder.Write(std::string("data/bmp/") + c.picture, c.bytes);
    } else {
      std::filesystem::remove(files.folder.System(std::string("data/bmp/") + c.picture));
    }
    std::vector<std::string> asked;
    // The handler records each text sent to the system box and answers OK.
    platform::SetMessageBoxHandler([&](const std::string& text, const std::string&, uint32_t) {
      asked.push_back(text);
      return int{platform::IDOK};
    });
    // Career on top selects MBox1.bmp and button1.bmp, the pictures each case breaks.
    app->Modes().mModeStack = {kModeStartup, kModeCareer};
    EXPECT_EQ(app->ShowMessageBox(kNoticeBox, "Saved.", kBoxOk), nullptr) << c.name;
    EXPECT_EQ(asked, std::vector<std::string>{"Saved."}) << c.name;
    EXPECT_EQ(app->Windows().mpRootWindow->FindChild(kNoticeBox), nullptr) << c.name;
    // The handler captured asked by reference, and asked ends with this pass, so a handler that
    // records nothing is set in its place.
    platform::SetMessageBoxHandler([](const std::string&, const std::string&, uint32_t) { return int{platform::IDIGNORE}; });
  }
}

TEST_F(GameAppMessageBoxTest, TheMainMenuAndFlightDrawTheirBoxes) {
  for (int32_t mode : {kModeMainMenu, kModeFlight}) {
    app->Modes().mModeStack = {kModeStartup, mode};
    // The surfaces are cleared to 0, so a 21 in the middle can only come from the box.
    app->Display().mpScreenBuffer->ClearSurfaces(0);
    MessageBoxWindow* box = app->ShowMessageBox(kNoticeBox, "", kBoxOk);
    app->RunFrame();
    ASSERT_GT(app->Display().mpScreenBuffer->Lock(), 0);
    // Row 240, column 320 is the screen's middle, which lies inside a centred box spanning 110 to
    // 530 across and 80 to 400 down.
    const uint8_t middle = app->Display().mpScreenBuffer->mpBits[240 * app->Display().mpScreenBuffer->mStride + 320];
    app->Display().mpScreenBuffer->Unlock();
    EXPECT_EQ(middle, 21) << "mode " << mode;
    // The box is closed so it does not cover the next mode's box.
    box->Close();
  }
}

TEST_F(GameAppMessageBoxTest, TheClicksPlayTheDataSetsButtonSound) {
  std::string path;
  ASSERT_TRUE(gDataPaths.GetPathString(kDataSound, 0, "button.wav", path));
  const DigitalSound expected(path, 0);
  // All three control click sounds must equal the data set's button.wav.
  for (ControlClickSound* click : {&gPushButtonClick, &gRadioButtonClick, &gCheckBoxClick})
    EXPECT_TRUE(click->mSound == expected);
}

// Leaving the city, a game saved before is saved again at once; when that fails the failure
// is shown, "Game saved!" is not, and the player stays in the city.
TEST_F(GameAppMessageBoxTest, AFailedSaveAtTheSavePromptIsReportedAndTheCityKept) {
  app->Modes().mModeStack.push_back(kModeFlight);
  InitCareerTable();
  ResetGameState();
  StartUserGame();
  SetGameFinished(1);
  SetSavedGamePath(files.folder.Game("saved.hvu"));
  SetCityPath(files.folder.Game("saved.mv2"));
  // Marks that the player is leaving the city, which the failed save must clear.
  app->Windows().mLeaveCity = 1;
  CityArrays* const loaded = gCityArrays;
  gCityArrays = nullptr;  // no city: the write fails
  app->ShowStringMessage(kSavePromptBox, kStringSaveQuestion, kBoxYes | kBoxNo);
  Press(kSavePromptBox, kBoxYes);
  // The city is restored right after the answer, so the expectations below cannot leave the global
  // empty for later tests.
  gCityArrays = loaded;
  // Box 2009 is the failure message; the "Game saved!" notice must not appear.
  EXPECT_NE(Box(2009), nullptr);
  EXPECT_EQ(Box(kNoticeBox), nullptr);
  EXPECT_EQ(app->Windows().mLeaveCity, 0);
  EXPECT_FALSE(files.folder.Exists("saved.hvu"));
  Press(2009, kBoxOk);
  EXPECT_EQ(app->CurrentMode(), kModeFlight);
  // Clears the user game started here so later tests start from a fresh state.
  ResetGameState();
}

}  // namespace
