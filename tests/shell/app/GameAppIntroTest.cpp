/*
 * Tests the intro video that starting the game plays: how it enters and leaves its modes, where it
 * draws, how it times its frames, how Esc skips it, how a missing or broken file is handled, and
 * how its sound plays. The fixture makes the application with the clock's counter at 1000000.
 * StartGame must run before any frame, because it runs Startup and PrepareGame, which push the
 * intro start mode. The first RunFrame then opens the video. Each later frame is shown only once
 * the clock has moved on by the clip's frame time, and the sound subclass adds a silent mixer to
 * check what plays.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Drovane/graphics/DirectDrawObject.h"
#include "Drovane/app/MainWindow.h"
#include "Drovane/video/SmackerPlayer.h"
#include "platform/system/Clock.h"
#include "platform/window/MessageQueue.h"
#include "platform/sound/SilentSoundOutput.h"
#include "platform/system/TimerService.h"
#include "platform/input/VirtualKeys.h"
#include "platform/window/Window.h"
#include "shell/app/GameAppDisplay.h"
#include "shell/app/GameAppModes.h"
#include "PreparedGameFixture.h"
#include "SilentGameSound.h"
#include "support/VideoClips.h"

using namespace platform;

namespace {

// The game made, and started as the program starts it: into the intro.
class GameAppIntroTest : public PreparedGame<CGameApp> {
protected:
  void SetUp() override {
    PreparedGame::SetUp();
    // The counter is set before MakeApp, so the application starts at a known time, and NextFrame
    // adds the clip's frameMicroseconds to it.
    clock.counter = 1000000;
    MakeApp();
  }

  void WriteIntro(const std::vector<uint8_t>& bytes) {
    files.folder.Write("data/smk/intro.smk", std::string(bytes.begin(), bytes.end()));
  }
  void StartGame() {
    ASSERT_EQ(app->Startup(), 0u);
    ASSERT_EQ(app->PrepareGame(), 0u);
  }
  void NextFrame(const TestClip& clip) {
    clock.counter += clip.frameMicroseconds;
    app->RunFrame();
  }
  WindowPicture Shown() const {
    WindowPicture picture;
    EXPECT_TRUE(GetWindowPicture(app->Display().mpMainWindow->mWindow, picture));
    return picture;
  }
  // Row 101 of the window, where the intro's band starts: the frame's first row at its
  // own width.
  void ExpectIntroFrameShown(const TestClip& clip, int32_t frame) {
    const WindowPicture shown = Shown();
    const std::vector<uint8_t> pixels = TestClipFrame(clip, frame);
    // The window picture is 640 pixels wide, so row 101 starts at offset 101 * 640.
    const auto row = shown.pixels.begin() + 101 * 640;
    EXPECT_TRUE(std::equal(pixels.begin(), pixels.begin() + clip.width, row)) << "frame " << frame;
  }
  void ExpectBlackScreen() const {
    const WindowPicture shown = Shown();
    // Every pixel is looked up in the picture's colour table and must come out black.
    for (uint8_t pixel : shown.pixels) ASSERT_EQ(shown.colours[pixel], (Rgb{0, 0, 0}));
  }

};

TEST_F(GameAppIntroTest, PreparingEntersTheIntroWhoseFirstFrameShowsAtOnce) {
  const TestClip clip{64, 48, 3};
  WriteIntro(TestClipBytes(clip));
  StartGame();
  // Preparing only pushes the intro start mode. The video is opened by the next RunFrame.
  EXPECT_EQ(app->Modes().mModeStack, (std::vector<int32_t>{kModeStartup, kModeIntroStart}));
  app->RunFrame();
  EXPECT_EQ(app->Modes().mModeStack, (std::vector<int32_t>{kModeStartup, kModeIntro}));
  // The first frame is drawn as part of that RunFrame, so no redraw is left waiting.
  EXPECT_EQ(app->Modes().mRedraw, 0);
  ASSERT_TRUE(app->Modes().mpIntroVideo);
  EXPECT_EQ(app->Modes().mpIntroVideo->mX, 0);
  EXPECT_EQ(app->Modes().mpIntroVideo->mY, 101);
  ExpectIntroFrameShown(clip, 0);
}

TEST_F(GameAppIntroTest, TheIntroPlaysToItsEndThenTheScreenWaitsBlackForTheMenu) {
  const TestClip clip{64, 48, 3};
  WriteIntro(TestClipBytes(clip));
  StartGame();
  app->RunFrame();
  for (int32_t frame = 1; frame < clip.frames; ++frame) {
    // The clock has not moved since the last frame, so this RunFrame must leave the intro and its
    // frame as they were.
    app->RunFrame();
    EXPECT_EQ(app->CurrentMode(), kModeIntro) << "a frame that is not due yet";
    NextFrame(clip);
    // The last NextFrame ends the clip and moves to the menu, so only the frames before it are
    // checked on screen.
    if (frame + 1 < clip.frames) ExpectIntroFrameShown(clip, frame);
  }
  EXPECT_EQ(app->Modes().mModeStack, (std::vector<int32_t>{kModeStartup, kModeMainMenu}));
  EXPECT_FALSE(app->Modes().mpIntroVideo);
  // Ending the intro releases the video and asks for a redraw, which the next RunFrame carries out
  // with a black screen.
  EXPECT_EQ(app->Modes().mRedraw, 1);
  app->RunFrame();
  ExpectBlackScreen();
}

// Between its frames the intro lets the message loop wait until the next is due, and an
// inactive window waits its own time whatever plays.
TEST_F(GameAppIntroTest, TheLoopMayWaitUntilTheIntrosNextFrameIsDue) {
  WriteIntro(TestClipBytes(TestClip{64, 48, 30, 250000}));
  StartGame();
  // IdleWaitMs reads the active flag, which StartGame does not set.
  app->mFlags |= kAppActive;  // as the program entry sets it
  app->RunFrame();
  ASSERT_EQ(app->CurrentMode(), kModeIntro);
  // The first check happens just after a frame, with the next one 250 ms away, and the wait is
  // capped at kInactiveWaitMs.
  EXPECT_EQ(app->IdleWaitMs(), kInactiveWaitMs) << "the next frame is 250 ms away: the wait is cut short";
  clock.counter += 190500;
  // 190500 of the 250000 microseconds have passed, leaving 59.5 ms, which is rounded up to 60.
  EXPECT_EQ(app->IdleWaitMs(), 60u) << "59.5 ms to go, rounded up";
  clock.counter += 59500;
  // 190500 plus 59500 makes the full 250000 microseconds, so the frame is due and the wait is
  // zero.
  EXPECT_EQ(app->IdleWaitMs(), 0u) << "due now";
  app->Modes().mActive = 0;
  EXPECT_EQ(app->IdleWaitMs(), kInactiveWaitMs);
  app->Modes().mActive = 1;
  app->OnKeyDown(VK_ESCAPE, 0);
  ASSERT_EQ(app->CurrentMode(), kModeMainMenu);
  // In the menu no frame is waiting to be shown, so the wait is zero.
  EXPECT_EQ(app->IdleWaitMs(), 0u);
}

TEST_F(GameAppIntroTest, EscSkipsTheIntro) {
  WriteIntro(TestClipBytes(TestClip{64, 48, 30}));
  StartGame();
  app->RunFrame();
  ASSERT_EQ(app->CurrentMode(), kModeIntro);
  app->OnKeyDown(VK_ESCAPE, 0);
  EXPECT_EQ(app->Modes().mModeStack, (std::vector<int32_t>{kModeStartup, kModeMainMenu}));
  EXPECT_FALSE(app->Modes().mpIntroVideo);
  app->RunFrame();
  ExpectBlackScreen();
}

TEST_F(GameAppIntroTest, OtherKeysAndEscWithoutTheIntroDoNothingInModeThree) {
  // Here the mode is entered before StartGame, so no video is open, and Esc leaves the mode as it
  // is.
  app->EnterMode(kModeIntro);
  app->OnKeyDown(VK_ESCAPE, 0);
  EXPECT_EQ(app->CurrentMode(), kModeIntro);
  WriteIntro(TestClipBytes(TestClip{64, 48, 30}));
  StartGame();
  app->LeaveMode(kModeIntro);
  app->RunFrame();
  // Only Esc skips the intro: space leaves both the mode and the video in place.
  app->OnKeyDown(VK_SPACE, 0);
  EXPECT_EQ(app->CurrentMode(), kModeIntro);
  EXPECT_TRUE(app->Modes().mpIntroVideo);
}

// Without its file, or with one that cannot be played, the intro ends at once: it never
// keeps the game waiting.
TEST_F(GameAppIntroTest, AMissingOrDamagedIntroGoesStraightToTheMenu) {
  std::vector<uint8_t> cut = TestClipBytes(TestClip{64, 48, 4});
  // The clip is cut to two thirds of its bytes, so it stops partway through.
  cut.resize(cut.size() * 2 / 3);
  // Three cases: no file at all (case 0 writes nothing), 400 bytes that are not a clip, and the
  // cut clip.
  const std::vector<std::vector<uint8_t>> intros = {{}, std::vector<uint8_t>(400, 'x'), cut};
  for (size_t i = 0; i < intros.size(); ++i) {
    SCOPED_TRACE(i);
    // Each case rebuilds the fixture, so every case starts with a new application and an empty
    // data folder.
    TearDown();
    SetUp();
    if (i > 0) WriteIntro(intros[i]);
    StartGame();
    // At most six frames are allowed for the intro to give way to the menu.
    for (int step = 0; step < 6 && app->CurrentMode() != kModeMainMenu; ++step) NextFrame(TestClip{});
    EXPECT_EQ(app->Modes().mModeStack, (std::vector<int32_t>{kModeStartup, kModeMainMenu}));
  }
}

// The intro's sound on the silent mixer, through the device the game makes: it starts with
// the first frame, and Esc stops it with the video.
class GameAppIntroSoundTest : public GameAppIntroTest {
protected:
  void SetUp() override {
    GameAppIntroTest::SetUp();
    clock.systemMs = 1000;
    // The sound is made after the base SetUp and destroyed after the base TearDown, so it outlives
    // the application that uses it.
    sound.emplace();
  }
  void TearDown() override {
    GameAppIntroTest::TearDown();
    sound.reset();
  }
  // Whether anything but silence played over the next 100 ms.
  bool SoundPlays() {
    SilentSoundOutput& silent = *sound->output;
    // Played samples are kept, and only the ones added during this 100 ms window are checked for
    // anything but silence.
    silent.KeepPlayed(true);
    const size_t before = silent.Played().size();
    AdvanceClock(clock, clock.systemMs + 100);
    const std::vector<int16_t> played = silent.Played();
    return std::any_of(played.begin() + static_cast<ptrdiff_t>(before), played.end(),
                       [](int16_t sample) { return sample != 0; });
  }

  std::optional<SilentGameSound> sound;
};

TEST_F(GameAppIntroSoundTest, TheSoundTrackStartsWithTheFirstFrameAndEscStopsIt) {
  // This test reads the data set's real intro file, so it plays a real sound track.
  std::ifstream file(HALVORINE_DATA_SET "/smk/intro.smk", std::ios::binary);
  WriteIntro(std::vector<uint8_t>(std::istreambuf_iterator<char>(file), {}));
  StartGame();
  EXPECT_FALSE(SoundPlays());
  app->RunFrame();
  EXPECT_TRUE(SoundPlays());
  app->OnKeyDown(VK_ESCAPE, 0);
  EXPECT_FALSE(SoundPlays());
}

}  // namespace
