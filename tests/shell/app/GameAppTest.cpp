/*
 * Tests the game application object through start-up, the frame loop, the mode stack, window and
 * screen preparation, preference handling and live tuning reload. Most tests use a fixture that
 * installs a hand-driven clock, clears the message queue and command line, and builds one
 * application on a 1024x768x8 desktop as the global application. Each test then calls Startup,
 * PrepareGame, RunFrame and FinishGame in that order, as far as it needs. Parameterised suites
 * cover display choice, install-directory cutting, close requests and unreadable preference files.
 * Whole runs through RunApplication check that globals are cleared and preferences are written at
 * exit.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>

#include "Drovane/base/Arena.h"
#include "Drovane/files/DataPaths.h"
#include "Drovane/debug/DebugConsole.h"
#include "Drovane/text/LanguageStrings.h"
#include "Drovane/text/Languages.h"
#include "Drovane/text/StringTable.h"
#include "Drovane/files/PrefsFile.h"
#include "Drovane/app/MainWindow.h"
#include "Drovane/app/ProgramEntry.h"
#include "Drovane/graphics/DirectDrawObject.h"
#include "Drovane/graphics/ScreenBuffer.h"
#include "StringIds.h"
#include "platform/display/MemoryDisplay.h"
#include "platform/system/Clock.h"
#include "platform/window/MessageQueue.h"
#include "platform/system/QuitSignals.h"
#include "platform/system/UserSignal.h"
#include "platform/input/VirtualKeys.h"
#include "platform/window/Window.h"
#include "game/P3Tweak.h"
#include "game/P3WorldLoading.h"
#include "pel3d/draw/DrawSettings.h"
#include "shell/app/GameApp.h"
#include "shell/app/GameAppDisplay.h"
#include "shell/app/GameAppModes.h"
#include "shell/app/GameAppSettings.h"
#include "PreparedGameFixture.h"
#include "support/IsolatedFiles.h"
#include "support/PrefsFileBytes.h"

using namespace platform;

namespace {

// Gives each test its own isolated files, a clock it advances by hand and a fresh application. The
// 1024x768x8 desktop leaves room for a 640x480 window, so '-w' yields a window unless a test
// changes the desktop.
class GameAppTest : public testing::Test {
protected:
  void SetUp() override {
    // Installed before the application is constructed, so anything the application times reads the
    // manual clock; TearDown removes it only after the application is gone.
    SetClockSource(&clock);
    ClearMessageQueue();
    // An empty command line means no switches; tests that need switches store their own before
    // calling Startup.
    StoreCommandLine("");
    app = std::make_unique<CGameApp>();
    app->Display().mDesktopMode = {1024, 768, 8};
    // Made the global application, so code that reaches the application through the global finds
    // this one.
    gpApplication = app.get();
  }
  void TearDown() override {
    // The application is destroyed before the queue is cleared, so anything posted during
    // destruction is cleared as well.
    app.reset();
    ClearMessageQueue();
    SetClockSource(nullptr);
  }

  // Drains the whole queue and counts the WM_QUIT messages among what it takes. Other messages are
  // discarded, so a second call straight after returns 0.
  uint32_t QueuedQuitMessages() {
    uint32_t count = 0;
    Message message;
    while (PeekMessage(message)) count += message.message == WM_QUIT;
    return count;
  }

  IsolatedFiles files;
  ManualClock clock;
  std::unique_ptr<CGameApp> app;
};

// Defaults before Startup: running, active and windowed, with no window yet. The rate starts at 10
// frames per second, all three modes are 640x480x8, the stack holds only the start-up mode and all
// four option words are set.
TEST_F(GameAppTest, ConstructionState) {
  EXPECT_EQ(app->mFlags, kAppRunning);  // the base's running bit survives
  EXPECT_EQ(app->Modes().mActive, 1);
  EXPECT_EQ(app->Display().mWindowed, 1);
  EXPECT_EQ(app->Display().mpMainWindow, nullptr);
  EXPECT_EQ(app->Display().mFrameRate, 10.0f);
  EXPECT_EQ(app->Display().mFullScreenMode, (DisplayRecord{640, 480, 8}));
  EXPECT_EQ(app->Display().mWindowedMode, (DisplayRecord{640, 480, 8}));
  EXPECT_EQ(app->Display().mCurrentMode, (DisplayRecord{640, 480, 8}));
  EXPECT_EQ(app->Modes().mModeStack, std::vector<int32_t>{kModeStartup});
  EXPECT_EQ(app->Modes().mRedraw, 0);
  EXPECT_EQ(app->Settings().mOptionWords, (std::array<int32_t, 4>{1, 1, 1, 1}));
  EXPECT_EQ(gpGameApp, app.get());
}

// Only option words 0 and 1 reach the draw settings. The global settings are saved and restored
// because other tests share them.
TEST_F(GameAppTest, StartupHandsTheFirstTwoOptionsToTheEngine) {
  const DrawSettings saved = gDrawSettings;
  app->Settings().mOptionWords = {0, 1, 0, 0};
  app->Startup();
  EXPECT_EQ(gDrawSettings.objectTextures, 0);
  EXPECT_EQ(gDrawSettings.terrainTextures, 1);
  gDrawSettings = saved;
}

TEST_F(GameAppTest, StartupWritesTheFirstConsoleLineAndShowsTheConsoleOnlyWhenAsked) {
  ASSERT_EQ(app->Startup(), 0u);
  ASSERT_NE(gpDebugConsole, nullptr);
  ASSERT_FALSE(gpDebugConsole->Log().empty());
  EXPECT_EQ(gpDebugConsole->Log().front(), "Halvorine Startup...\n\n");
  EXPECT_FALSE(gpDebugConsole->IsShown());
  ASSERT_FALSE(gInstallDirectory.empty());
  // The install directory ends in a backslash, so a file name can be appended to it directly.
  EXPECT_EQ(gInstallDirectory.back(), '\\');
  EXPECT_TRUE(app->Display().mFrameStopwatch.IsRunning());

  // Destroying the application also removes the debug console. A fresh application is then started
  // with /D, which shows the console.
  app.reset();
  EXPECT_EQ(gpDebugConsole, nullptr);
  app = std::make_unique<CGameApp>();
  // Stored after the new application is built, because Startup reads the command line and the
  // constructor does not.
  StoreCommandLine("/D");
  app->Startup();
  EXPECT_EQ(app->Settings().mDebugConsoleSwitch, 1);
  EXPECT_TRUE(gpDebugConsole->IsShown());
}

// '-x' is unknown: it is only logged, with its name in quotes. The '-w' after it still takes
// effect, so parsing goes on past an unknown switch.
TEST_F(GameAppTest, UnknownSwitchesAreLoggedAndIgnored) {
  StoreCommandLine("-x -w");
  app->Startup();
  EXPECT_EQ(app->Settings().mWindowedSwitch, 1);
  bool logged = false;
  for (const std::string& line : gpDebugConsole->Log()) logged |= line.find("\"x\"") != std::string::npos;
  EXPECT_TRUE(logged);
}

// Start-up with a data set whose table has language 1's texts and the names of languages
// 2 to 4, but no texts of theirs.
class LanguageStartupTest : public GameAppTest {
protected:
  // Writes the table to data/strings.tbl before Startup reads it. A language's ids are the base id
  // plus 1000 times (language − 1), so 1000 plus the name id is language 2's name and 2000 plus it
  // is language 3's.
  void SetUp() override {
    GameAppTest::SetUp();
    StringTable table;
    for (auto [id, text] : std::initializer_list<std::pair<uint32_t, const char*>>{
             {kStringLanguageName, "English"},
             {kStringLanguageAvailable, "English"},
             {kStringLanguageFolder, "english"},
             {kStringQuitQuestion, "Are you sure you want to quit?"},
             {1000 + kStringLanguageName, "UKEnglish"},
             {2000 + kStringLanguageName, "French"},
             {3000 + kStringLanguageName, "German"}})
      table.Add(id, text);
    files.folder.MakeFolder("data");
    ASSERT_TRUE(table.Save(files.folder.Game("data/strings.tbl")));
  }
  // Restores language 1 and empties the global table, because both outlive the application.
  void TearDown() override {
    GameAppTest::TearDown();
    SetCurrentLanguage(1);
    gStringTable.Clear();
  }

  // Reads the global console, so it is meaningful only between Startup and the application's
  // destruction.
  bool Logged(const std::string& part) const {
    for (const std::string& line : gpDebugConsole->Log())
      if (line.find(part) != std::string::npos) return true;
    return false;
  }

  // Removed while the fixture lives, so LANG, which each test sets, alone decides the locale
  // language.
  ScopedEnvironment all{"LC_ALL", nullptr};
  ScopedEnvironment messages{"LC_MESSAGES", nullptr};
};

// The British locale maps to language 2 and the German one to language 4. Neither has texts, so
// both fall back to language 1 and log why.
TEST_F(LanguageStartupTest, ALocaleWithoutTextsStartsInEnglish) {
  for (const char* locale : {"en_GB.UTF-8", "de_DE.UTF-8"}) {
    ScopedEnvironment lang("LANG", locale);
    // Each locale needs a fresh application because the language is chosen during Startup.
    app.reset();
    app = std::make_unique<CGameApp>();
    ASSERT_EQ(app->Startup(), 0u);
    EXPECT_EQ(app->Settings().mLanguage, 1) << locale;
    EXPECT_EQ(CurrentLanguage(), 1) << locale;
    EXPECT_EQ(LocalizedString(kStringQuitQuestion), "Are you sure you want to quit?") << locale;
    EXPECT_TRUE(Logged("which has no texts of its own")) << locale;
  }
}

// 'French' matches language 3's name exactly. Its missing quit text falls back to language 1's
// text with '(!)' appended. The lower-case 'french' matches no name and is logged as unknown, but
// it is still consumed as the switch's argument, so it is not reported as a switch.
TEST_F(LanguageStartupTest, TheLanguageSwitchTakesTheNameAsSpelt) {
  ScopedEnvironment lang("LANG", "C");
  StoreCommandLine("-w -L French");
  ASSERT_EQ(app->Startup(), 0u);
  EXPECT_EQ(app->Settings().mLanguage, 3);
  EXPECT_EQ(CurrentLanguage(), 3);
  EXPECT_EQ(app->Settings().mWindowedSwitch, 1);
  EXPECT_EQ(LocalizedString(kStringQuitQuestion), "Are you sure you want to quit?(!)");

  app.reset();
  app = std::make_unique<CGameApp>();
  StoreCommandLine("-l french");
  ASSERT_EQ(app->Startup(), 0u);
  EXPECT_EQ(app->Settings().mLanguage, 1);
  EXPECT_EQ(CurrentLanguage(), 1);
  EXPECT_TRUE(Logged("Unknown language \"french\""));
  EXPECT_FALSE(Logged("Unknown command-line switch"));
}

// An empty table file cannot be read. Every lookup then yields only the '(!)' marker, and each
// missing string is logged by its number.
TEST_F(LanguageStartupTest, WithoutATableTextsAreMarked) {
  files.folder.Write("data/strings.tbl", "");
  ASSERT_EQ(app->Startup(), 0u);
  EXPECT_TRUE(Logged("could not be read"));
  EXPECT_EQ(LocalizedString(kStringQuitQuestion), "(!)");
  EXPECT_TRUE(Logged("String 3 is missing in every language."));
}

struct DisplayCase {
  const char* commandLine;
  DisplayRecord desktop;
  int32_t windowed;
};

// Used by the parameterised test to print a case in failure messages.
void PrintTo(const DisplayCase& c, std::ostream* os) {
  *os << '"' << c.commandLine << "\" " << c.desktop.width << "x" << c.desktop.height << "x" << c.desktop.bitsPerPixel;
}

class DisplayChoiceTest : public GameAppTest, public testing::WithParamInterface<DisplayCase> {};

TEST_P(DisplayChoiceTest, WindowOnlyWhenAskedAndTheDesktopHasRoom) {
  const DisplayCase& c = GetParam();
  StoreCommandLine(c.commandLine);
  app->Display().mDesktopMode = c.desktop;
  app->Startup();
  EXPECT_EQ(app->Display().mWindowed, c.windowed);
  EXPECT_EQ(app->Display().mCurrentMode, c.windowed ? app->Display().mWindowedMode : app->Display().mFullScreenMode);
}

// A window needs '-w' and a desktop larger than 640x480 in both width and height: 641x481 is
// enough, while 640x480 and 1024x480 are not. The 1920x1080 desktop at 32 bits also gets full
// screen.
INSTANTIATE_TEST_SUITE_P(Desktops, DisplayChoiceTest,
                         testing::Values(DisplayCase{"-w", {1024, 768, 8}, 1}, DisplayCase{"-w", {641, 481, 8}, 1},
                                         DisplayCase{"", {1024, 768, 8}, 0}, DisplayCase{"-w", {640, 480, 8}, 0},
                                         DisplayCase{"-w", {1024, 480, 8}, 0},
                                         DisplayCase{"-w", {1920, 1080, 32}, 0}));

struct InstallCase {
  std::string modulePath;
  std::string expected;
};

// Prints only the length because some paths are hundreds of characters long.
void PrintTo(const InstallCase& c, std::ostream* os) { *os << c.modulePath.size() << " characters"; }

class InstallDirectoryTest : public testing::TestWithParam<InstallCase> {};

TEST_P(InstallDirectoryTest, CutAfterTheLastBackslash) {
  EXPECT_EQ(InstallDirectoryFromModulePath(GetParam().modulePath), GetParam().expected);
}

// The result keeps everything up to and including the last backslash, and is empty when there is
// none. '\a\' plus 258 characters is 261 long and yields empty; with 257 characters it is 260 long
// and is cut normally.
INSTANTIATE_TEST_SUITE_P(Paths, InstallDirectoryTest,
                         testing::Values(InstallCase{"\\usr\\games\\halvorine", "\\usr\\games\\"},
                                         InstallCase{"\\halvorine", "\\"}, InstallCase{"halvorine", ""},
                                         InstallCase{"", ""},
                                         // 261 characters do not fit the game's paths; 260 do.
                                         InstallCase{"\\a\\" + std::string(258, 'x'), ""},
                                         InstallCase{"\\a\\" + std::string(257, 'x'), "\\a\\"}));

// The rate is recomputed only after a full second on the frame stopwatch. Startup starts the
// stopwatch at 5000 ms, and the counter is zeroed after it. Twenty-nine frames 30 ms apart reach
// 870 ms and leave the starting value of 10.
TEST_F(GameAppTest, FrameRateOverEachSecond) {
  clock.systemMs = 5000;
  app->Startup();
  gFrameCounter = 0;
  for (int frame = 0; frame < 29; ++frame) {
    clock.systemMs += 30;
    app->RunFrame();
  }
  EXPECT_EQ(app->Display().mFrameRate, 10.0f);
  // The thirtieth frame comes 1250 ms after start, giving 30 × 1000 / 1250 = 24. The counter and
  // stopwatch then restart from zero.
  clock.systemMs = 6250;
  app->RunFrame();
  EXPECT_FLOAT_EQ(app->Display().mFrameRate, 24.0f);  // 30 frames in 1250 ms
  EXPECT_EQ(gFrameCounter, 0u);
  EXPECT_EQ(app->Display().mFrameStopwatch.Elapsed(), 0u);
}

// EnterMode pushes quit and asks for a redraw. RunFrame acts on quit only while the application is
// active, and then it sets the quit flag and posts exactly one WM_QUIT.
TEST_F(GameAppTest, QuitModeEndsTheLoopOnlyWhileActive) {
  EXPECT_EQ(app->EnterMode(kModeQuit), 1);
  EXPECT_EQ(app->Modes().mRedraw, 1);
  EXPECT_EQ(app->CurrentMode(), kModeQuit);
  app->Modes().mActive = 0;
  app->RunFrame();
  EXPECT_EQ(QueuedQuitMessages(), 0u);
  EXPECT_EQ(app->Modes().mQuitFlag, 0);
  app->Modes().mActive = 1;
  app->RunFrame();
  EXPECT_EQ(app->Modes().mQuitFlag, 1);
  EXPECT_EQ(QueuedQuitMessages(), 1u);
}

// The no-operation code, 12 and −1 have no mode. Each returns 0 and leaves the stack as it was,
// and the next frame posts no quit.
TEST_F(GameAppTest, CodesWithoutAModeAreRefused) {
  EXPECT_EQ(app->EnterMode(kModeNoOperation), 0);
  EXPECT_EQ(app->EnterMode(12), 0);
  EXPECT_EQ(app->EnterMode(-1), 0);
  EXPECT_EQ(app->Modes().mModeStack, std::vector<int32_t>{kModeStartup});
  app->RunFrame();
  EXPECT_EQ(QueuedQuitMessages(), 0u);
}

// The stack becomes start-up, quit, start-up, and leaving start-up removes the top entry, not the
// bottom one. Leaving a code that is absent returns 0. Once the stack is empty, CurrentMode still
// reports start-up.
TEST_F(GameAppTest, LeaveModeRemovesTheTopmostEntryOfTheCode) {
  app->EnterMode(kModeQuit);
  app->EnterMode(kModeStartup);
  EXPECT_EQ(app->LeaveMode(kModeStartup), 1);
  EXPECT_EQ(app->Modes().mModeStack, (std::vector<int32_t>{kModeStartup, kModeQuit}));
  EXPECT_EQ(app->LeaveMode(kModeCareer), 0);
  EXPECT_EQ(app->LeaveMode(kModeQuit), 1);
  EXPECT_EQ(app->LeaveMode(kModeStartup), 1);
  EXPECT_TRUE(app->Modes().mModeStack.empty());
  EXPECT_EQ(app->CurrentMode(), kModeStartup);
}

// With '-w' the window gets the title, a 640x480 client area and a caption. FinishGame destroys
// the window and clears the pointer.
TEST_F(GameAppTest, PreparesTheWindowAndFinishesIt) {
  StoreCommandLine("-w");
  app->Startup();
  ASSERT_EQ(app->PrepareGame(), 0u);
  ASSERT_NE(app->Display().mpMainWindow, nullptr);
  WindowHandle window = app->Display().mpMainWindow->mWindow;
  EXPECT_EQ(GetWindowText(window), "Halvorine");
  EXPECT_EQ(GetClientRect(window), (Rect{0, 0, 640, 480}));
  EXPECT_EQ(GetWindowStyle(window) & WS_CAPTION, static_cast<uint32_t>(WS_CAPTION));
  EXPECT_NE(app->Display().mpMainWindow->mpComander, nullptr);
  EXPECT_EQ(app->FinishGame(), 0u);
  EXPECT_EQ(app->Display().mpMainWindow, nullptr);
  EXPECT_FALSE(IsWindow(window));
}

// Without '-w' the 1024x768 desktop gets full screen. The device gets exclusive full-screen
// cooperation and a 640x480x8 mode, and FinishGame releases it.
TEST_F(GameAppTest, FullScreenWindowIsAPopUp) {
  app->Startup();
  ASSERT_EQ(app->Display().mWindowed, 0);
  ASSERT_EQ(app->PrepareGame(), 0u);
  EXPECT_EQ(GetWindowStyle(app->Display().mpMainWindow->mWindow) & WS_POPUP, static_cast<uint32_t>(WS_POPUP));
  EXPECT_EQ(GetClientRect(app->Display().mpMainWindow->mWindow), (Rect{0, 0, 640, 480}));
  // On this platform the display device is a memory display, so the settings it recorded can be
  // read back.
  auto* display = dynamic_cast<MemoryDisplayDevice*>(lpDD);
  ASSERT_NE(display, nullptr);
  EXPECT_EQ(display->cooperativeFlags, kCooperativeExclusive | kCooperativeFullScreen);
  EXPECT_EQ(display->modeWidth, 640);
  EXPECT_EQ(display->modeHeight, 480);
  EXPECT_EQ(display->modeBits, 8);
  app->FinishGame();
  EXPECT_EQ(lpDD, nullptr);
}

// A windowed game gets a 640x480 screen buffer with one back buffer, which the window uses, and
// normal cooperation. FinishGame frees all surface memory, the palette and the device.
TEST_F(GameAppTest, PreparesABlackScreenAndReleasesItAtTheEnd) {
  StoreCommandLine("-w");
  app->Startup();
  ASSERT_EQ(app->PrepareGame(), 0u);
  ASSERT_NE(app->Display().mpScreenBuffer, nullptr);
  EXPECT_EQ(app->Display().mpScreenBuffer->mWidth, 640);
  EXPECT_EQ(app->Display().mpScreenBuffer->mHeight, 480);
  EXPECT_EQ(app->Display().mpScreenBuffer->mBackBufferCount, 1);
  EXPECT_EQ(app->Display().mpMainWindow->mpBackBuffer, app->Display().mpScreenBuffer);
  EXPECT_EQ(dynamic_cast<MemoryDisplayDevice*>(lpDD)->cooperativeFlags, kCooperativeNormal);
  WindowPicture shown;
  ASSERT_TRUE(GetWindowPicture(app->Display().mpMainWindow->mWindow, shown));
  EXPECT_EQ(shown.size, (Point{640, 480}));
  // Each pixel is an index into the picture's colours, so black is checked through the palette and
  // not by the index value.
  for (uint8_t pixel : shown.pixels) ASSERT_EQ(shown.colours[pixel], (Rgb{0, 0, 0}));
  EXPECT_GT(gSurfaceMemory, 0);
  EXPECT_EQ(app->FinishGame(), 0u);
  EXPECT_EQ(app->Display().mpScreenBuffer, nullptr);
  EXPECT_EQ(gSurfaceMemory, 0);
  EXPECT_EQ(lpPalette, nullptr);
  EXPECT_EQ(lpDD, nullptr);
}

struct CloseCase {
  const char* name;
  uint32_t message;
  uintptr_t wParam;
};

void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }

class CloseRequestTest : public GameAppTest, public testing::WithParamInterface<CloseCase> {};

// The close box and Alt+F4 reach the quit request, which ends the message loop.
TEST_P(CloseRequestTest, EndsTheLoop) {
  app->Startup();
  app->mFlags |= kAppActive;
  ASSERT_EQ(app->PrepareGame(), 0u);
  WindowHandle window = app->Display().mpMainWindow->mWindow;
  // Both cases send the same lParam: the Alt-held bit with 1 in the low bits.
  PostMessage(window, GetParam().message, GetParam().wParam, kKeyAltHeld | 1);
  // Returns once the request clears the running flag; the window is then still open until
  // FinishGame.
  RunMessageLoop(*app);
  EXPECT_EQ(app->mFlags & kAppRunning, 0u);
  EXPECT_TRUE(IsWindow(window));  // the finishing step closes it, not the request
  app->FinishGame();
}

// Each test is named after its case.
INSTANTIATE_TEST_SUITE_P(Requests, CloseRequestTest,
                         testing::Values(CloseCase{"CloseBox", WM_CLOSE, 0}, CloseCase{"AltF4", WM_SYSKEYDOWN, VK_F4}),
                         [](const testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });

// The quit message is posted before the run, so the loop ends at once. Afterwards the application,
// game and console globals are all cleared.
TEST(GameAppRun, TheWholeRunEndsOnTheQuitMessage) {
  IsolatedFiles files;
  ClearMessageQueue();
  StoreCommandLine("-w");
  PostQuitMessage(0);
  EXPECT_EQ(RunApplication(new CGameApp), 0);
  EXPECT_EQ(gpApplication, nullptr);
  EXPECT_EQ(gpGameApp, nullptr);
  EXPECT_EQ(gpDebugConsole, nullptr);
}

// A whole run that ends on the quit message.
int RunToTheEnd() {
  ClearMessageQueue();
  StoreCommandLine("-w");
  PostQuitMessage(0);
  return RunApplication(new CGameApp);
}

// Both handlers are installed first. SIGUSR1 raised before the game is prepared, or after the
// application is destroyed, is dropped, and TakeDroppedUserSignal reports that. SIGHUP raised
// before the run does not end it early. The run still returns 0, and the preferences file, absent
// before, then starts with 'VIFF'.
TEST(GameAppRun, SignalsOutsideTheLoopLeaveTheRunAliveAndHangUpSavesThePreferences) {
  IsolatedFiles files;
  ClearMessageQueue();
  StoreCommandLine("-w");
  InstallQuitSignalHandlers();
  InstallUserSignalHandler();
  std::raise(SIGUSR1);  // before PrepareGame: dropped
  std::raise(SIGHUP);
  EXPECT_EQ(RunApplication(new CGameApp), 0);
  std::raise(SIGUSR1);  // after the destructor: dropped too
  EXPECT_TRUE(TakeDroppedUserSignal());
  // The missing preferences file was written at the end.
  EXPECT_EQ(files.folder.Read("xdg/halvorine/tarvid.cfg").substr(0, 4), "VIFF");
}

struct UnreadablePrefs {
  const char* name;
  std::string bytes;  // for a regular file
};

void PrintTo(const UnreadablePrefs& prefs, std::ostream* out) {
  *out << prefs.name;
}

// Makes 300 bytes from a fixed linear congruential sequence that starts at 7, taking bits 16 to 23
// of each state. The bytes are the same on every run, so a failure can be repeated.
std::string RandomBytes() {
  std::string bytes;
  for (uint32_t i = 0, x = 7; i < 300; ++i, x = x * 1103515245u + 12345u) bytes += static_cast<char>(x >> 16);
  return bytes;
}

class UnreadablePrefsTest : public testing::TestWithParam<UnreadablePrefs> {
protected:
  // The case's file, or a folder or a FIFO for the cases without bytes.
  void MakePrefs(const std::string& relative) {
    const std::string name = GetParam().name;
    files.folder.MakeFolder("xdg/halvorine");
    // Creates the path's own parent too, for cases outside the preferences folder.
    files.folder.MakeFolder(std::filesystem::path(relative).parent_path());
    // A folder with something inside stands where the file should be.
    if (name == "folder") return files.folder.MakeFolder(relative + "/inside");
    if (name == "FIFO") {
      // A FIFO at the path; opening one for reading waits for a writer.
      ASSERT_EQ(mkfifo(files.folder.System(relative).c_str(), 0600), 0);
      return;
    }
    files.folder.Write(relative, GetParam().bytes);
  }

  IsolatedFiles files;
};

// After a whole run the unreadable entry has replaced the older '.damaged' file. A fresh, readable
// preferences file stands in its place and holds a 28-byte record with the id checked below.
TEST_P(UnreadablePrefsTest, IsKeptAsideAfterARunThatEndsNormally) {
  files.folder.Write("xdg/halvorine/tarvid.cfg.damaged", "an older one");
  MakePrefs("xdg/halvorine/tarvid.cfg");
  EXPECT_EQ(RunToTheEnd(), 0);
  // The radio stores its settings at every exit: fresh preferences with them take the
  // damaged file's place, which stays aside.
  PrefsFile saved;
  EXPECT_EQ(saved.Load(files.folder.Game("xdg/halvorine/tarvid.cfg")), PrefsFile::LoadResult::kRead);
  EXPECT_EQ(saved.GetSize(0x5245494F), 28u);
  std::string aside = files.folder.System("xdg/halvorine/tarvid.cfg.damaged");
  const std::string name = GetParam().name;
  // The moved entry keeps its kind: the folder still holds its content, the FIFO is still a FIFO
  // and a file keeps its bytes.
  if (name == "folder") {
    EXPECT_TRUE(std::filesystem::exists(aside + "/inside"));
  } else if (name == "FIFO") {
    EXPECT_TRUE(std::filesystem::is_fifo(aside));
  } else {
    EXPECT_EQ(files.folder.Read("xdg/halvorine/tarvid.cfg.damaged"), GetParam().bytes);
  }
}

// An unreadable preferences entry in the program folder is neither moved nor renamed. Saving
// writes a new file into the xdg preferences folder instead.
TEST_P(UnreadablePrefsTest, InTheProgramsFolderIsLeftAloneAndChangesGoToTheWrittenFolder) {
  MakePrefs("program/tarvid.cfg");
  CGameApp app;
  // The roots are set after construction and before LoadPreferences, so the load looks in the
  // test's program folder.
  gDataPaths.SetRoots(files.folder.Game("program"), files.folder.Game("data"));
  app.LoadPreferences();
  app.Settings().mPrefs.SetData(1, "x", 1);
  app.SavePreferences();
  EXPECT_TRUE(std::filesystem::exists(files.folder.System("program/tarvid.cfg")));
  EXPECT_FALSE(files.folder.Exists("program/tarvid.cfg.damaged"));
  EXPECT_EQ(files.folder.Read("xdg/halvorine/tarvid.cfg").substr(0, 4), "VIFF");
}

using namespace prefsbytes;

// The cases are a record cut off after 87 bytes, a type version one past PrefsFile::kTypeVersion,
// a whole file with extra bytes after it, the pseudo-random bytes, an empty file, a folder and a
// FIFO. The lambda turns spaces into underscores for the test names.
INSTANTIATE_TEST_SUITE_P(
    Files, UnreadablePrefsTest,
    testing::Values(UnreadablePrefs{"cut record", WithRecord(7, "abcdef").substr(0, 28 + 49 + 10)},
                    UnreadablePrefs{"newer version", WithRecord(7, "abcdef", PrefsFile::kTypeVersion + 1)},
                    UnreadablePrefs{"wrong length field", WithRecord(7, "abcdef") + "trailing"},
                    UnreadablePrefs{"random bytes", RandomBytes()}, UnreadablePrefs{"empty file", ""},
                    UnreadablePrefs{"folder", ""}, UnreadablePrefs{"FIFO", ""}),
    [](const testing::TestParamInfo<UnreadablePrefs>& info) {
      std::string name = info.param.name;
      std::replace(name.begin(), name.end(), ' ', '_');
      return name;
    });

// Startup creates both arenas with ids of 0 or more, registers the tweak message and makes the
// application's preferences the global ones. Destruction sets both ids back to −1 and clears the
// global. A record set after Startup is written when the application is destroyed, and the next
// Startup reads its 28 bytes back.
TEST_F(GameAppTest, PreferencesAndArenasLiveAsLongAsTheGame) {
  constexpr uint32_t kKeptRecord = 0x4B455054;
  files.folder.Write("xdg/halvorine/tarvid.cfg", "damaged");
  ASSERT_EQ(app->Startup(), 0u);
  EXPECT_GE(gScratchArena, 0);
  EXPECT_GE(gGeneralArena, 0);
  EXPECT_NE(TweakMessageId(), 0u);
  EXPECT_EQ(GetPrefsFile(), &app->Settings().mPrefs);
  EXPECT_EQ(app->Settings().mPrefs.GetSize(kKeptRecord), 0u);  // the damaged file reads as empty
  // 28 bytes: the text followed by zero padding, matching the size checked at the end.
  const char kept[28] = "kept settings";
  app->Settings().mPrefs.SetData(kKeptRecord, kept, sizeof kept);
  app.reset();
  EXPECT_EQ(gScratchArena, -1);
  EXPECT_EQ(gGeneralArena, -1);
  EXPECT_EQ(GetPrefsFile(), nullptr);

  app = std::make_unique<CGameApp>();  // ends before reading them: the file stays
  app.reset();
  app = std::make_unique<CGameApp>();
  app->Startup();
  ASSERT_EQ(app->Settings().mPrefs.GetSize(kKeptRecord), 28u);
  EXPECT_STREQ(static_cast<const char*>(app->Settings().mPrefs.GetData(kKeptRecord)), "kept settings");
}

class WindowlessGameApp : public CGameApp {
public:
  // Window creation always fails here, which drives PrepareGame into its failure path.
  MainWindow* CreateMainWindow(int32_t, int32_t, uint32_t, const char*) override { return nullptr; }
};

TEST_F(GameAppTest, FailedWindowSavesTheDebugLog) {
  app.reset();  // one application object at a time
  app = std::make_unique<WindowlessGameApp>();
  app->Startup();
  // A failed PrepareGame returns nonzero and writes the console log to debug.txt. The log begins
  // with the first start-up line and includes the failure.
  EXPECT_NE(app->PrepareGame(), 0u);
  std::string log = files.folder.Read("xdg/halvorine/debug.txt");
  EXPECT_EQ(log.rfind("Halvorine Startup...", 0), 0u);
  EXPECT_NE(log.find("Window creation failed."), std::string::npos);
}

// A prepared game with one tuning variable, speed, registered in the 'Test Parms' section. A
// tuning file sets that variable to 2.5 as fixed point.
class LiveTuningTest : public PreparedGame<CGameApp> {
protected:
  void SetUp() override {
    PreparedGame::SetUp();
    InstallUserSignalHandler();
    ASSERT_NO_FATAL_FAILURE(Prepare(false));
    TweakVariable variables[] = {TweakVar(speed)};
    ASSERT_EQ(TweakRegisterSection(variables, 1, "Test Parms"), 1);
    // The file is written with a capitalised name, but the reload reports the lower-case path, so
    // the reload finds the file whatever its case.
    files.folder.Write("data/tweak/PEL3D.TWK",
                       "[Test Parms]\nNumCtrl=1\nCtrl0_Value=2.5\nCtrl0_DataType=fxpt\n");
  }

  // One pass of the message loop's dispatching, without frames.
  void DispatchPending() {
    Message message;
    while (PeekMessage(message)) DispatchMessage(message);
  }

  // 2.5 in 16.16 fixed point is 2.5 × 65536 = 163840, which is 0x28000.
  int32_t speed = 0;
};

// Raising the signal alone reads nothing; the file is read when the queued messages are
// dispatched.
TEST_F(LiveTuningTest, UserSignalRereadsTheSections) {
  std::raise(SIGUSR1);
  DispatchPending();
  EXPECT_EQ(speed, 0x28000);
}

TEST_F(LiveTuningTest, ConsoleCommandRereadsTheSections) {
  gpDebugConsole->TypeInput("tweak\n");
  DispatchPending();
  EXPECT_EQ(speed, 0x28000);
}

// While the world-loading mutex is held, the reload is deferred and does not block dispatching.
// The first frame after the mutex is released reads the file once and logs its path and section
// count. With the file removed, a direct reload logs that nothing was read.
TEST_F(LiveTuningTest, ReloadDuringAWorldLoadRunsOnTheFirstFrameAfter) {
  std::unique_lock loading(WorldLoadingMutex());
  gpDebugConsole->TypeInput("tweak\n");
  DispatchPending();  // returns at once: the loop goes on
  EXPECT_EQ(speed, 0);
  app->RunFrame();
  EXPECT_EQ(speed, 0);  // still loading: nothing read
  loading.unlock();
  app->RunFrame();
  EXPECT_EQ(speed, 0x28000);
  EXPECT_EQ(gpDebugConsole->Log().back(),
            "Tuning read from " + files.folder.System("data/tweak/pel3d.twk") + ": 1 sections.\n");
  speed = 0;
  app->RunFrame();  // read once only
  EXPECT_EQ(speed, 0);
  std::filesystem::remove(files.folder.System("data/tweak/PEL3D.TWK"));
  TweakLiveReload();
  EXPECT_EQ(gpDebugConsole->Log().back(),
            "No tuning file " + files.folder.System("data/tweak/pel3d.twk") + ": nothing was read.\n");
}

}  // namespace
